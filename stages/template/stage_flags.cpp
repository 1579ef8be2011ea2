/*
 * Sorts flags by a fixed list of shared names: a listed flag is stored twice, plain and per stage,
 * while the others go straight to GameStat under their own name.
 */
#include "stages/template/stage_flags.h"

#include <algorithm>

#include "framework/game_stat.h"
#include "stages/template/names.h"

namespace stages {
namespace {

using com::quorbel::adv::GameStat;

// Copies of stages above this number are not looked for, so it has to grow with any later stage
// that writes shared flags.
constexpr int kLastEscapeStage = 5;

bool isShared(const std::string& key) {
  static const Names shared = names(numbered("ex{}_err", 1, 7), numbered("proc_Ex_{}入力成功", 1, 15),
                                    numbered("proc{}_1入力成功", 61, 66), "itm_pick", "itm_map");
  return std::ranges::find(shared, key) != shared.end();
}

std::string copyOf(int stage, const std::string& key) { return "st" + std::to_string(stage) + "/" + key; }

bool anyStageHasCopy(const std::string& key) {
  for (int stage = 0; stage <= kLastEscapeStage; ++stage) {
    if (GameStat::has(copyOf(stage, key))) return true;
  }
  return false;
}

}  // namespace

bool readFlag(int stage, const std::string& key) {
  // If only st2/ex1_err exists, stage 5 asks for its own absent copy and gets false, even where
  // the plain ex1_err is true.
  return GameStat::get状態(isShared(key) && anyStageHasCopy(key) ? copyOf(stage, key) : key, false);
}

void writeFlag(int stage, const std::string& key, bool value) {
  if (!isShared(key)) return GameStat::set状態(key, value);
  const std::string text = value ? "true" : "false";
  GameStat::setAll({{key, text}, {copyOf(stage, key), text}});
}

}  // namespace stages
