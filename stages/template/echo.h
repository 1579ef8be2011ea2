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
  void onFrame() override {
    const auto shown = [](const std::string& name) { return SceneObject::Get(name).get表示可(); };
    const bool on = (with_.empty() || shown(with_)) && (without_.empty() || !shown(without_));
    SceneObject& self = *object().get<SceneObject>();
    self.set表示可(on);
    if (taps_) self.setタップ可(on);
  }

 private:
  std::string with_, without_;
  bool taps_ = false;
};

}  // namespace stages
