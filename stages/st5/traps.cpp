/*
 * Makes a tap on a watched spot go through while its guard is away and otherwise play a death that
 * ends on a game-over hot-spot. bindGuards passes its rows to Stage::bindTraps, some of them by
 * way of bindWatchedCloseUp. The safe conditions are read anew at the tap from which pictures are
 * shown, so nothing about the guards is remembered here.
 */
#include "stages/st5/st5.h"

namespace stages {
namespace {

// The hero sneaks up, is noticed and is caught, all without a sound.
std::vector<Cut> ambush(const Name& closeUp, const Name& thing) {
  // A second on the close-up and then 0.9 + 1.2 + 0.5 s of pictures, so the game-over spot comes
  // on about 3.6 s after the tap.
  return {{closeUp, 1, {{thing + "_er_ani00", 0.9}, {thing + "_er_ani01", 1.2}, {thing + "_er_ani02", 0.5}}}};
}

}  // namespace

void st5::bindGuards() {
  const Condition yardIsFree = [] { return shown("ex_01_obj"); };
  // Reads the other way round from its neighbours: free once the picture is hidden.
  const Condition guardhouseIsFree = [] { return !shown("ex_02_obj01"); };
  const Condition officeIsFree = [] { return shown("ex_05_obj1"); };
  // A death here sets ex5_err and clears ex1_err to ex3_err; ex4_err is left as it was.
  const Checkpoint atOffice{5, {1, 2, 3}};

  bindTraps({
      {.spot = "透明_ex1_door",
       .safe = yardIsFree,
       .whenSafe = [this] { room("ex03"); },
       .cuts = ambush("up_ex1_door", "ex1_door"),
       .gameOverSpot = "透明_ゲームオーバー１",
       .checkpoint = {1}},
      {.spot = "透明_ex1_box",
       .safe = yardIsFree,
       .cuts = ambush("up_ex01_box", "ex1_ex01_box"),
       .gameOverSpot = "透明_ゲームオーバー１２",
       .checkpoint = {1}},
      {.spot = "透明_ex2_door",
       .safe = guardhouseIsFree,
       .whenSafe = [this] { push("up_ex02_room"); },
       .cuts = ambush("up_ex2_door", "ex2_door"),
       .gameOverSpot = "透明_ゲームオーバー２",
       .checkpoint = {2}},
      {.spot = "透明_ex5_pcroom",
       .safe = officeIsFree,
       .whenSafe =
           [this] {
             closeDialogue();
             push("up_ex05_pcroom");
           },
       .cuts = ambush("up_ex5_door", "ex05_door"),
       .gameOverSpot = "透明_ゲームオーバー５２",
       .checkpoint = atOffice},
  });
  // bindTraps does not declare traps that have a whenSafe of their own, so these two, which end in
  // a pushed close-up, are declared here. 透明_ex1_door changes the room and is left out.
  opensCloseUpWhile("透明_ex2_door", guardhouseIsFree);
  opensCloseUpWhile("透明_ex5_pcroom", officeIsFree);

  bindWatchedCloseUp({.spot = "透明_ex1_bucket",
                      .safe = yardIsFree,
                      .cuts = ambush("up_ex01_bucket", "ex01_bucket"),
                      .gameOverSpot = "透明_ゲームオーバー１３",
                      .checkpoint = {1}});
  bindWatchedCloseUp({.spot = "透明_ex3_hole",
                      .safe = [] { return shown("ex_03_obj"); },
                      .cuts = ambush("up_ex03_hole", "ex03_hole"),
                      .gameOverSpot = "透明_ゲームオーバー３",
                      .checkpoint = {3, {1, 2}}});
  bindWatchedCloseUp({.spot = "透明_ex5_ball",
                      .safe = officeIsFree,
                      .cuts = ambush("up_ex05_ball", "ex05_ball"),
                      .gameOverSpot = "透明_ゲームオーバー５１",
                      .checkpoint = atOffice},
                     [this] { return offerBall(); });

  // The digits are full-width and part of the object names.
  for (const char* number : {"１", "１２", "１３", "２", "３", "５１", "５２", "８"}) {
    bindGameOverSpots({Name("透明_ゲームオーバー") + number});
  }
}

// The close-up replaces the stack whether or not a guard is looking.
void st5::bindWatchedCloseUp(Trap trap, const Sequel& whenSafe) {
  // The name is copied out of the first cut, so a trap bound here needs at least one.
  trap.whenSafe = [this, closeUp = trap.cuts.front().closeUp, whenSafe] {
    replace(closeUp);
    if (whenSafe) start(whenSafe());
  };
  opensCloseUpWhile(trap.spot, trap.safe);
  bindTraps({trap});
}

Routine st5::offerBall() {
  co_await wait(0.1);
  on("透明_ex05_ball_itm");
}

}  // namespace stages
