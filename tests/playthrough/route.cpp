/*
 * Gathers the routes into one list, six built by hand in their own files and one generated for
 * each quiz row. routeOf() searches that list by stage number, while press() and walk() turn short
 * strings into taps for the hand-written legs.
 */
#include "tests/playthrough/route.h"

#include <algorithm>
#include <stdexcept>

#include "stages/quiz/quiz.h"

namespace playthrough {

Route bathhouse();
Route compound();
Route zombies();
Route ninjas();
Route car();
Route patrolCar();

namespace {

Route quiz(const stages::QuizRow& row) {
  // Dials and pictures pair up by position, so a four-digit answer needs 透明_q_1 to 透明_q_4.
  const Names dials = numbered("透明_q_{}", 1, static_cast<int>(row.answer.size()));
  return {.stage = row.stage,
          .legs = {{"bg01",
                    {tap("透明_問題up"), back(), turn(dials, spelled("qest{}_{}", row.answer)),
                     tap("透明_ok", "透明_見る", "透明_閉じる3", "透明_オールクリア")}}}};
}

}  // namespace

Touch press(std::string_view keyPattern, std::string_view digits) {
  Names keys;
  for (const char digit : digits) keys = names(keys, numbered(keyPattern, digit - '0', digit - '0'));
  return tap(keys);
}

Touch walk(std::string_view turns) {
  Names spots;
  for (const char side : turns) spots.push_back(side == 'L' ? "透明_ex42_左" : "透明_ex42_右");
  return tap(spots);
}

const std::vector<Route>& routes() {
  // Built once, on the first call, and kept until the program ends, so a Player can hold a
  // reference into it.
  static const std::vector<Route> all = [] {
    std::vector<Route> made{bathhouse(), compound(), zombies(), ninjas(), car(), patrolCar()};
    for (const stages::QuizRow& row : stages::kQuizzes) made.push_back(quiz(row));
    return made;
  }();
  return all;
}

const Route& routeOf(int stage) {
  const auto found = std::ranges::find(routes(), stage, &Route::stage);
  if (found == routes().end()) throw std::out_of_range("there is no stage " + std::to_string(stage));
  return *found;
}

}  // namespace playthrough
