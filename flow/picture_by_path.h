#pragma once

#include <string>

#include "flow/framework.h"

namespace flow {

// Fills an image with a picture that another scene draws, such as a stage's tile on the stage select.
class PictureByPath : public platform::Component {
 public:
  void configure(const platform::Fields& fields) override { path_ = platform::field(fields, "path"); }
  void onCreate() override { object().get<SceneObject>()->set画像(path_); }

 private:
  std::string path_;
};

}  // namespace flow
