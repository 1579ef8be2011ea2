/*
 * Brings up the mediation SDK for one ad unit and gives the mediation log lines their common
 * prefix.
 */
#include "ads/mediation_setup.h"

#include "framework/constans.h"
#include "platform/log/log.h"

namespace com::quorbel::ad {

using namespace platform;
using adsdk::Mediation;

bool setUpMediation(bool& setuped, const std::string& appKey, const std::string& adUnit,
                    const std::function<void(Mediation&)>& subscribe) {
  if (setuped) {
    log::info("Ironのセットアップはすでに行われています。buildはキャンセルされました");
    return false;
  }
  log::info("Iron Build Start");
  Mediation& sdk = Mediation::instance();
  logMediation("the game is starting");
  sdk.setClientSideCallbacks(true);
  if (adUnit == Mediation::kInterstitialUnit) logMediation("advertiser id " + sdk.advertiserId());
  logMediation("checking the integration");
  sdk.validateIntegration();
  logMediation(std::string("engine version ") + Constans::バンドルバージョン);
  // The handlers go in before init, so that events it raises are not missed.
  subscribe(sdk);
  logMediation("initialising " + adUnit);
  sdk.init(appKey, {adUnit});
  // Set last, so a Fault on the way leaves the flag false and a later build tries again.
  setuped = true;
  return true;
}

void logMediation(const std::string& line) { log::info("Iron: " + line); }

void logMediation(const std::string& event, const Mediation::Error& error) {
  logMediation(event + " code=" + std::to_string(error.code) + " description=" + error.description);
}

}  // namespace com::quorbel::ad
