/*
 * Shows the reward page in a web view without margins and passes the page's own messages on to the
 * finish callback; build must run before show or hide, because it creates the view.
 */
#include "ads/incentive.h"

#include "platform/log/log.h"

namespace com::quorbel::ad {

using namespace platform;

void AAAIncentiveAttach::build() {
  webview = &object().add<WebviewWithEasyMargin>();
  webview->CallFromJS = [this](const std::string& message) { onPageMessage(message); };
  webview->init();
  webview->setMarginWith画面密度(0, 0, 0, 0, 1);
  url = plist["url"];
  log::info("ADINCENTIVE URL=" + url);
  webview->LoadUrl(url);
}

void AAAIncentiveAttach::hide() {
  webview->hide();
  表示中 = false;
}

std::string AAAIncentiveAttach::ToString() const {
  std::string text;
  for (const auto& [key, value] : plist) text += key + "=" + value + "/";
  return text;
}

void AAAIncentiveAttach::dump() const { log::info(ToString()); }

Routine AAAIncentiveAttach::reloadAndShow() {
  // The blank page clears the old one, so each show starts the advertisement afresh.
  webview->LoadUrl("about:blank");
  co_await wait(0.5);
  webview->LoadUrl(url);
  webview->show();
  表示中 = true;
}

void AAAIncentiveAttach::onPageMessage(const std::string& message) {
  const bool closed = message == "action=tovesaad_close";
  if (!closed && message != "action=tovesaad_clicked") return;
  // A copy, so the callback may replace itself while it runs.
  if (const FinishCallback finish = *onfinish) finish(closed);
  webview->hide();
}

}  // namespace com::quorbel::ad
