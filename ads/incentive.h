#pragma once

#include <string>

#include "ads/frames.h"
#include "ads/webview.h"
#include "platform/core/per_run.h"

namespace com::quorbel::ad {

// A full-screen web page whose advertisement earns a reward when it is clicked.
class AAAIncentiveAttach : public Frame {
 public:
  AAAIncentiveAttach() : Frame({"url"}) {}

  void build() override;
  void show() override { start(reloadAndShow()); }
  void hide();

  // Runs with false after a click on the advertisement, and with true when the page was closed.
  void setOnFinish(FinishCallback a) { *onfinish = std::move(a); }
  // The page reports neither a start nor an error.
  void setOnStart(const Callback&) {}
  void setOnError(const Callback&) {}

  std::string ToString() const;
  void dump() const;

  platform::Handle<WebviewWithEasyMargin> webview;
  std::string url;
  bool 表示中 = false;

 private:
  platform::Routine reloadAndShow();
  void onPageMessage(const std::string& message);

  static inline platform::PerRun<FinishCallback> onfinish;
};

}  // namespace com::quorbel::ad
