#pragma once

#include <array>
#include <string_view>

#include "stages/stage.h"

namespace stages {

struct QuizRow {
  int stage;
  std::string_view states;  // Each dial's digits, in the order of turning.
  std::string_view answer;  // One digit for each dial.
};

inline constexpr std::array<QuizRow, 10> kQuizzes{{
    {6, "1234567", "6"},
    {7, "0123456789", "13"},
    {8, "1234567890", "630"},
    {9, "1234567890", "75"},
    {10, "1234567890", "04"},
    {11, "1234567890", "3895"},
    {12, "1234567890", "307"},
    {13, "1234567890", "2698"},
    {14, "1234567890", "57"},
    {15, "1234567890", "777"},
}};

// The script of the stages st6 to st15: one room, one riddle, and a number to set.
class Quiz : public Stage {
 public:
  explicit Quiz(const QuizRow& row) : Stage(row.stage), row_(row) {}

 private:
  void setup() override;
  void 画面描画();

  void onTap透明_見る();
  Routine onTap透明_見ない();
  void onTap透明_オールクリア();
  Routine onTap透明_ok();

  Names dialSpots() const { return numbered("透明_q_{}", 1, static_cast<int>(row_.answer.size())); }

  QuizRow row_;
};

}  // namespace stages
