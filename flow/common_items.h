#pragma once

#include <string>

#include "flow/gamebase.h"

// The twelve pick-ups of the diner. No stage binds them.
class commonItems : public platform::Component {
 public:
  static inline platform::Handle<commonItems> instance;

  void onCreate() override { instance = this; }
  void アイテム初期設定(gamebase& base);

 private:
  void pickUp(const std::string& item);

  platform::Handle<gamebase> 基礎;
};
