#pragma once

#include <string>

#include "flow/framework.h"

namespace stages {

// Keeps a picture in step with an object of another view, so that a room shows what was done in its close-up.
class Echo : public platform::Component {
 public:
  void configure(const platform::Fields& fields) override {
    with_ = platform::field(fields, "with");
    without_ = platform::field(fields, "without");
  }
  void onFrame() override {
    const auto shown = [](const std::string& name) { return SceneObject::Get(name).get表示可(); };
    object().get<SceneObject>()->set表示可((with_.empty() || shown(with_)) && (without_.empty() || !shown(without_)));
  }

 private:
  std::string with_, without_;
};

}  // namespace stages
