/*
 * Runs a crawl through ten junction screens, where one letter of each leads on and the others end
 * in a dead end. bindMaze turns the table of junctions into taps: a right letter opens the next
 * screen, a wrong one plays its scene and gives the letters back, and the last right one leads out
 * and records the way. Each tap turns off the letters of its junction before the first wait, so a
 * second tap cannot start another crawl.
 */
#include "stages/st0/st0.h"

namespace stages {
namespace {

struct Turning {
  char letter;
  Name way;  // Up, left or right.
};

// The right letter of each junction spells the soap's motto.
constexpr std::string_view kMotto = "ALLFORCATS";

// Rows, screens and letters of kMotto share one index, so each row has to contain its own letter:
// the third holds L, the third letter of ALLFORCATS.
std::vector<std::vector<Turning>> junctions() {
  return {{{'A', "u"}, {'B', "l"}},
          {{'F', "u"}, {'L', "l"}},
          {{'M', "r"}, {'I', "l"}, {'L', "u"}},
          {{'F', "u"}, {'I', "l"}, {'T', "r"}},
          {{'A', "l"}, {'O', "r"}},
          {{'C', "u"}, {'R', "r"}},
          {{'C', "u"}, {'T', "r"}, {'G', "l"}},
          {{'E', "u"}, {'M', "r"}, {'A', "l"}},
          {{'N', "r"}, {'T', "l"}},
          {{'S', "r"}, {'G', "l"}, {'C', "u"}}};
}

}  // namespace

void st0::bindMaze() {
  const Names screens = numbered("lock_duct_{:02}", 1, std::ssize(kMotto));
  Names allLetters;
  for (std::size_t at = 0; const std::vector<Turning>& junction : junctions()) {
    const auto spotOf = [&](const Turning& turning) { return "透明_" + screens[at] + "_" + turning.letter; };
    Names letters;
    for (const Turning& turning : junction) letters.push_back(spotOf(turning));
    for (const Turning& turning : junction) {
      const Name& way = turning.way;
      if (turning.letter != kMotto[at]) {
        bind(spotOf(turning), [this, letters, way] { return crawlIntoDeadEnd(letters, way); });
      } else if (at + 1 < screens.size()) {
        bind(spotOf(turning), [this, letters, way, next = screens[at + 1]] { return crawlOn(letters, way, next); });
      } else {
        bind(spotOf(turning), [this, letters] { return crawlOut(letters); });
      }
    }
    allLetters = names(allLetters, letters);
    ++at;
  }
  // Crawling on leaves the letters behind it off, so opening the maze turns those of all junctions
  // on again for a new try from the first screen.
  bindOpeners({{.spot = "透明_lock_duct_01", .closeUp = screens.front(), .then = [allLetters] { on(allLetters); }}},
              First::CloseDialogue);
}

void st0::leaveJunction(const Names& letters) {
  closeDialogue();
  sound("push");
  off(letters, "閉じるボタン");
}

Routine st0::crawl(Names letters, Name way) {
  leaveJunction(letters);
  co_await wait(0.3);
  replaceHeld("lock_duct_anm_" + way);
  // A dead end leaves this picture showing, so it is cleared before the same way is crawled again.
  hide("lock_duct_anm_false_" + way);
  co_await wait(1.3);
}

Routine st0::crawlOn(Names letters, Name way, Name nextScreen) {
  co_await crawl(letters, way);
  replace(nextScreen);
}

Routine st0::crawlIntoDeadEnd(Names letters, Name way) {
  co_await crawl(letters, way);
  sound("duct_false");
  show("lock_duct_anm_false_" + way);
  co_await wait(1.3);
  push("up_bo2_duct_z");
  on(letters);
}

Routine st0::crawlOut(Names letters) {
  leaveJunction(letters);
  // Set before the first wait, so the way out is recorded before the closing pictures run.
  flag("proc_26_3入力成功");
  co_await wait(1);
  co_await frames(1, "lock_duct_anm_goal_01");
  co_await frames(2, "lock_duct_anm_goal_02");

  sound("progress");
  close();
  room("bg_view_01");
  learnWayToRoof();
}

// The maze need not be crawled twice.
void st0::learnWayToRoof() {
  off("透明_bo2_duct_1");
  on("透明_bo2_duct_2");
  advise("1018");
}

}  // namespace stages
