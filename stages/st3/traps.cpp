#include "stages/st3/st3.h"

namespace stages {

namespace {

Name gameOverSpot(int number) { return "透明_ゲームオーバー_" + std::to_string(number); }

Checkpoint innerRoom(int room) { return {room, {1, 2, 4, 5, 6}}; }

// Makes the traps of one room, which all write the same checkpoint.
struct TrapsOf {
  Checkpoint checkpoint;

  Trap operator()(const Name& spot, const std::vector<Cut>& cuts, int end, const Condition& safe = {},
                  const Action& whenSafe = {}) const {
    return {.spot = spot,
            .safe = safe,
            .whenSafe = whenSafe,
            .cuts = cuts,
            .gameOverSpot = gameOverSpot(end),
            .checkpoint = checkpoint};
  }
};

// The hero is seen at something that a guard watches.
Cut seenAt(const Name& thing, double seconds) { return {"up_" + thing, 1, {{thing + "_ani00", seconds}}}; }

// A guard's attack: each frame is drawn over the one before.
Cut attack(const Name& guard, double pause, int lastFrame = 3) {
  Cut cut{"up_" + guard, pause};
  for (const Name& frame : numbered(guard + "_ani{:02}", 0, lastFrame)) cut.beats.push_back({frame, 0.5});
  return cut;
}

// The guards of the outer grounds leave their first two poses behind when they strike.
Cut leap(const Name& guard, double pause) {
  Cut cut = attack(guard, pause);
  cut.beats[2].hides = numbered(guard + "_ani{:02}", 0, 1);
  return cut;
}

// A shuriken thrown at a guard takes two frames, which give way to his answer.
Cut parry(const Name& guard, const Name& windUp, const Name& flight, const Names& answer) {
  Cut cut{"up_" + guard, 1.5, {{windUp, 0.5}, {flight, 1}}};
  for (const Name& frame : answer) cut.beats.push_back({frame, 0.5});
  cut.beats[2].hides = names(windUp, flight);
  return cut;
}

// A bomb thrown at a guard comes straight back.
Cut rally(const Name& guard) {
  Cut cut = attack(guard, 1.5);
  cut.beats[0].picture = guard + "_b_ani00";
  cut.beats[1].picture = guard + "_b_ani01";
  cut.beats[1].hides = names(guard + "_b_ani00");
  return cut;
}

}  // namespace

void st3::bindGateTraps() {
  const TrapsOf trap{{.room = 1}};
  const auto unguarded = [] { return !shown("obj_ex_01_01ninja"); };

  bindTraps({trap("透明_ex01_gate", {seenAt("ex_01_gate", 1.5), leap("ex_01_ninja", 0.5)}, 2, unguarded,
                  [this] { room("ex_04"); })});

  Cut stuffedIn = attack("ex_01_box", 1, 4);
  stuffedIn.beats[0].wait = 1.5;
  Trap trunk = trap("透明_ex01_box", {stuffedIn}, 1, unguarded);
  trunk.disarms = {"透明_ex01_box_open"};
  bindTraps({trunk});

  const Cut decoy =
      parry("ex_01_ninja_s", "ex_01_ninja_s_ani00", "ex_01_ninja_s_ani01", numbered("ex_01_ninja_s_ani{:02}", 2, 5));
  bindArmedTrap("shuriken", trap("透明_ex01_ninja", {decoy}, 3),
                trap("透明_ex01_ninja", {leap("ex_01_ninja", 1.5)}, 2));
}

void st3::bindGardenTraps() {
  const TrapsOf trap{{.room = 2, .clears = {1}}};
  const auto firstGone = [] { return !shown("obj_ex_02_01ninja"); };
  const auto secondGone = [] { return !shown("obj_ex_02_03ninja"); };
  const auto enter = [this] { push("up_ex_02_room"); };
  const Cut seenBySecond{"up_ex_02_gate", 1, {{"ex_02_gate2_ani00", 1.5}}};

  bindTraps({
      trap("透明_ex02_mon", {seenAt("ex_02_gate", 1.5), leap("ex_02_ninja", 0.5)}, 4, firstGone, enter),
      trap("透明_ex02_mon_2", {seenBySecond, leap("ex_02_ninja2", 0.5)}, 5, secondGone, enter),
      trap("透明_ex02_左のつぼ", {seenAt("ex_02_vase", 1.5), leap("ex_02_ninja", 0.5)}, 4, firstGone),
  });
  opensCloseUpWhile("透明_ex02_mon", firstGone);
  opensCloseUpWhile("透明_ex02_mon_2", secondGone);

  const Cut parried = parry("ex_02_ninja", "ex_02_ninja_ani00", "ex_02_ninja_s_ani01",
                            names("ex_02_ninja_s_ani02", numbered("ex_02_ninja_ani{:02}", 1, 3)));
  bindArmedTrap("shuriken", trap("透明_ex02_ninja", {parried}, 4),
                trap("透明_ex02_ninja", {leap("ex_02_ninja", 1.5)}, 4));

  Trap bombed = trap("透明_ex02_左のつぼ_2", {rally("ex_02_ninja2")}, 5);
  bombed.checkpoint.clears = {1, 3, 4, 5, 6};
  bindArmedTrap("bomb", bombed, trap("透明_ex02_左のつぼ_2", {leap("ex_02_ninja2", 1.5)}, 5));

  const Trap pot = trap("透明_ex02_木の上のつぼ", {seenAt("ex_02_tree", 1.5), leap("ex_02_ninja", 1.5)}, 4);
  bind(pot.spot, [this, pot] { return holding("shuriken") ? dropPot() : spring(pot); });
}

void st3::bindCourtTraps() {
  const TrapsOf trap{innerRoom(4)};
  bindTraps({
      trap("透明_ex04_忍者_1", {attack("ex_04_ninja", 1.5)}, 7),
      trap("透明_ex04_忍者_2", {attack("ex_04_dog", 1.5)}, 6),
  });
}

void st3::bindLaneTraps() {
  const TrapsOf trap{innerRoom(5)};
  const auto miserGone = [this] { return done("proc_Ex_7入力成功"); };
  const Cut dart = attack("ex_05_ninja", 1);

  bindTraps({
      trap("透明_ex05_子犬", {seenAt("ex_05_dog", 1), dart}, 9, miserGone),
      trap("透明_ex05_門", {seenAt("ex_05_gate", 1), dart}, 9, miserGone, [this] { room("ex_07"); }),
      trap("透明_ex05_忍者", {attack("ex_05_ninja", 1.5)}, 9),
      trap("透明_ex05_影_2", {attack("ex_05_ninja2", 1.5, 4)}, 11),
  });

  const Trap vase = trap("透明_ex05_ツボ", {seenAt("ex_05_tubo", 1), dart}, 9);
  bind(vase.spot, [this, vase] {
    return holding("shuriken2") && shown("obj_ex_05_02vase_ninjadown") ? dropVase() : spring(vase);
  });
}

void st3::bindStableTraps() {
  const TrapsOf trap{innerRoom(6)};
  const Cut lasso = attack("ex_06_ninja", 1);

  bindTraps({trap("透明_ex06_門", {seenAt("ex_06_gate", 1), lasso}, 8)});
  bindArmedTrap("bomb", trap("透明_ex06_忍者_1", {rally("ex_06_ninja")}, 8),
                trap("透明_ex06_忍者_1", {attack("ex_06_ninja", 1.5)}, 8));

  const Trap horse = trap("透明_ex06_馬", {seenAt("ex_06_uma", 1), lasso}, 8);
  bind(horse.spot, [this, horse] { return holding("carrot") ? feedHorse() : spring(horse); });
}

// Attacking a guard with a weapon is just another way to be caught; the weapon is kept.
void st3::bindArmedTrap(const Name& weapon, const Trap& armed, const Trap& bare) {
  bind(bare.spot, [this, weapon, armed, bare] { return spring(holding(weapon) ? armed : bare); });
}

// A wrong turn at any fork ends at a wall. The player starts again by the stable, where the map was.
Routine st3::reachDeadEnd() {
  co_await wait(1);
  room("ex_09");
  co_await frames(1.5, "ex_09_ani00");
  co_await frames(0.5, numbered("obj_ex_09_ani{:02}", 1, 4));
  gameOver(gameOverSpot(15), innerRoom(6));
}

}  // namespace stages
