#pragma once

#include "framework/orientation.h"
#include "platform/core/object.h"
#include "platform/ui/controls.h"

namespace com::quorbel::adv {

// Lays a canvas out for its orientation and gives it the environment's camera.
class GameCanvas : public platform::Component {
 public:
  using 画面向き = adv::画面向き;

  void configure(const platform::Fields& fields) override;
  void onCreate() override { start(setup()); }

 private:
  platform::Canvas& canvas() const;
  platform::Routine setup();

  int 表示レイヤー順 = 0;
  画面向き 縦横 = 画面向き::縦;
};

}  // namespace com::quorbel::adv
