#pragma once

#include <functional>
#include <string>

#include "platform/core/object.h"

namespace com::quorbel {

// Where an embedded web view would be driven. None stands behind it: loading, showing and hiding do nothing, and the
// margins, in whole screen pixels from each edge, only go to the log.
class WebviewWithEasyMargin : public platform::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  void setCallFromJS(Callback a) { CallFromJS = std::move(a); }
  void setCallOnError(Callback a) { CallOnError = std::move(a); }
  void setCallOnLoaded(Callback a) { CallOnLoaded = std::move(a); }
  // Callbacks that are still empty become log lines.
  void init();

  // Covers the rectangle of the object `rt`.
  void setMarginByRect(const platform::Object& rt, platform::Vec2 設定キャンバスサイズ, platform::Vec2 実画面サイズ);
  void setMargin(int l, int t, int r, int b);
  void setMarginWith画面密度(int l, int t, int r, int b, int 画面密度);
  void setFrame(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  float getAndroid画面密度() const;

  void LoadUrl(const std::string& /*u*/) {}
  void show(const std::string& /*u*/) {}
  void show() {}
  void hide() {}

  std::string url;
  Callback CallFromJS, CallOnError, CallOnLoaded;
};

}  // namespace com::quorbel
