#pragma once

#include <string>

#include "flow/framework.h"

namespace stages {

// Keeps a picture in step with an object of another view, so that a room shows what was done in its close-up.
// With "taps", it also takes taps only while shown: a cover over a figure that comes and goes.
class Echo : public platform::Component {
 public:
  void configure(const platform::Fields& fields) override {
    with_ = platform::field(fields, "with");
    without_ = platform::field(fields, "without");
    taps_ = platform::field(fields, "taps") == "true";
  }
  void onFrame() override { follow(); }
  // Again after the routines, so that a frame never draws a change of theirs without its echo.
  void onLateFrame() override { follow(); }

  // Whether the picture should be shown now. An echo that follows another asks that one, whichever comes first.
  bool wanted() const { return (with_.empty() || shown(with_)) && (without_.empty() || !shown(without_)); }

 private:
  static bool shown(const std::string& name) {
    const SceneObject& followed = SceneObject::Get(name);
    const Echo* echo = followed.object().get<Echo>();
    return echo ? echo->wanted() : followed.get表示可();
  }
  void follow() {
    const bool on = wanted();
    SceneObject& self = *object().get<SceneObject>();
    self.set表示可(on);
    if (taps_) self.setタップ可(on);
  }

  std::string with_, without_;
  bool taps_ = false;
};

}  // namespace stages
