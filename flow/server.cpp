/*
 * Builds server addresses from templates and sends requests whose answers are not used.
 */
#include "flow/server.h"

#include "flow/framework.h"
#include "framework/util.h"

namespace flow {

std::string serverUrl(const std::string& urlTemplate, const std::string& stage) {
  using com::quorbel::Util;
  // Asking for the device id creates it.
  const bool withId = urlTemplate.find("#固有ID#") != std::string::npos;
  return Util::replaceUrl(urlTemplate,
                          Util::appPlaceholders({{"固有ID", withId ? GameEnv::get固有ID() : ""}, {"ステージ", stage}}));
}

// Takes the address by value, so the routine owns it across its wait. A failed request is only
// logged.
platform::Routine notifyServer(std::string url) {
  const auto request = platform::engine().web().get(url);
  co_await platform::finished(request);
  if (!request->done) platform::log::info("cannt load confstring");
}

}  // namespace flow
