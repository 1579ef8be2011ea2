#pragma once

#include <string>

#include "platform/core/object.h"

// In a namespace because the C library has a `select` of its own.
namespace flow {

// Lists the stages, and opens any up to one past the last that was cleared.
class StageSelect : public platform::Component {
 public:
  // Before the first frame, in which every stage would still look open and no button would answer.
  void onCreate() override;

 protected:
  StageSelect(int stages, std::string clearedKey) : stages_(stages), clearedKey_(std::move(clearedKey)) {}

 private:
  static void onTapst(const std::string& number);
  static void onTap戻る();

  int stages_;
  std::string clearedKey_;
};

struct select : StageSelect {
  select() : StageSelect(15, "最終クリア") {}
};

struct select2 : StageSelect {
  select2() : StageSelect(10, "クリアステージ") {}
};

}  // namespace flow
