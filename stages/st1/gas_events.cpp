/*
 * Runs the gas trap: opening the gas, sounding the alarm at the fuse, and what the paymaster then
 * does. The alarm reads which pictures are shown to learn what the player has prepared, plays the
 * siren, and goes on to either gasExplodes() or caughtAtTheFuse(). Both play the visit through
 * oneAtATime(). Success opens the way on, and failure ends the game.
 */
#include "stages/st1/st1.h"

namespace stages {

void st1::bindGasEvents() {
  bind("透明_ex_06_gas_up", &st1::onTap透明_ex_06_gas_up);
  bind("透明_ex_06_wall_fuse_up", &st1::onTap透明_ex_06_wall_fuse_up);
}

Routine st1::onTap透明_ex_06_gas_up() {
  off("透明_ex_06_gas_up", "透明_ex_06_gas", "閉じるボタン");
  flag("proc_Ex_13入力成功");
  co_await wait(1);
  co_await frames(1, "ex_06_gas_up_ani00");

  sound("gas_more");
  // The first picture is what the alarm later reads as the open gas.
  show("ex_06_gas_up_ani01", "ex_06_gas_obj");
  co_await wait(0.5);
  // Only now can the item "blue" be laid over the gas, as the spot for it stays off until the gas
  // is open.
  on("閉じるボタン", "透明_ex_06_gas_2");
}

// The alarm fetches the paymaster. He lights up only if there are cigars and he cannot see the leak.
Routine st1::onTap透明_ex_06_wall_fuse_up() {
  // Read before the siren, so that the outcome rests on the state at the moment of the tap. The
  // pictures come from the gas routine and from the items laid down in items.cpp.
  const bool cigars = shown("ex_06_drum_itm"), gas = shown("ex_06_gas_up_ani01");
  const bool ready = cigars && gas && shown("ex_06_gas_itm");
  off("移動_ex_06_右", numbered("透明_ex06_{}", 1, 5), "透明_ex_06_wall_fuse_up");
  // Set before the long animation and only on success; a failed try leaves no flag.
  if (ready) flag("proc_Ex_15入力成功");
  co_await soundTheAlarm();

  if (ready) {
    co_await gasExplodes();
  } else {
    co_await caughtAtTheFuse(cigars, gas);
  }
}

Routine st1::soundTheAlarm() {
  co_await wait(0.5);
  sound("switch_kachi");
  co_await frames(1.3, "ex_06_wall_fuse_up_ani00");

  // Shown, hidden and shown again below, so the siren flashes twice.
  const Names siren = names("ex_06_wall_fuse_up_ani02", "ex_06_wall_fuse_up_ani02_onoff");
  replaceHeld("up_ex_06_wall_fuse_up_ani01");
  co_await wait(0.5);
  sound("alarm");
  show(siren);
  co_await wait(0.7);
  hide(siren);
  co_await wait(0.7);
  show(siren);
  co_await wait(1.3);

  const Cut leavesHisPost{"up_ex_07_mib_ani02", 0.7, {{"ex_07_mib_ani03", 0.7}, {"ex_07_mib_ani04", 1.3}}};
  co_await play(leavesHisPost);
  closeHeld();
  co_await frames(1.2, "ex_06_wall_fuse_up_ani_all");
}

// Each frame takes the place of the one before, so that the yard shows through as the player has arranged it.
Routine st1::oneAtATime(Beats beats) {
  // Empty at first, so the first hide() has nothing to remove. The last picture stays up, and the
  // caller has to clear it.
  Names previous;
  for (const Beat& beat : beats) {
    hide(previous);
    previous = names(beat.picture);
    co_await frames(beat.wait, beat.picture);
  }
}

Routine st1::gasExplodes() {
  Beats lightsUp = beats(0.7, numbered("ex_06_wall_up_ani{:02}", 3, 8));
  // Six pictures, 03 to 08: five at 0.7 and the last held for 2, which makes 5.5 in all. back()
  // needs at least one beat.
  lightsUp.back().wait = 2;
  co_await oneAtATime(lightsUp);

  room("ex_07");
  show("ex_07_obj_01");
  // Keeps the player on this screen until the blast is over; the arrows come back at the end.
  off("移動_ex_07_右", "移動_ex_07_左", "透明_ex07_1", "透明_ex07_2");
  co_await wait(2);
  sound("gas_bomb");
  co_await frames(1.2, "ex_06_wall_fuse_up_ani09");

  // The second picture is the one oneAtATime() left standing.
  hide("ex_06_wall_fuse_up_ani09", "ex_06_wall_up_ani08");
  show("ex_06_obj_01");
  on("移動_ex_06_右", "透明_ex06_1", "移動_ex_07_右", "移動_ex_07_左", "透明_ex07_2");
  hint("2007");
}

Routine st1::caughtAtTheFuse(bool cigars, bool gas) {
  const Beats findsNothing{
      {"ex_06_wall_up_er00_ani03", 0.7}, {"ex_06_wall_up_er00_ani04", 0.7}, {"ex_06_wall_up_er00_ani05", 2}};
  const Beats smokesInPeace{{"ex_06_wall_up_er01_ani03", 0.7},
                            {"ex_06_wall_up_er01_ani04", 0.7},
                            {"ex_06_wall_up_er01_ani05", 1.3},
                            {"ex_06_wall_up_er01_ani06", 2}};
  const Beats seesTheLeak{{"ex_06_wall_up_er02_ani03", 0.7},
                          {"ex_06_wall_up_er02_ani04", 1.3},
                          {"ex_06_wall_up_er02_ani05", 1.3},
                          {"ex_06_wall_up_er02_ani06", 2}};
  // Without cigars he finds nothing, whether or not there is gas. Cigars without gas let him
  // smoke. With both, the cover must be missing, since the caller has already taken the case where
  // all three are there.
  const Beats& visit = !cigars ? findsNothing : !gas ? smokesInPeace : seesTheLeak;
  co_await oneAtATime(visit);

  replaceHeld("up_ex_06_wall_fuse_up_er00_ani06");
  // Only the smoker gets this extra part; the shot that follows is the same in all three cases.
  if (cigars && !gas) {
    co_await frames(2, "ex_06_wall_fuse_up_er01_ani07");
    show("ex_06_wall_fuse_up_er01_ani08");
  }
  co_await wait(0.7);
  sound("gun_gameover");
  co_await frames(0.5, "ex_06_wall_fuse_up_er01_ani09");
  gameOver("透明_ゲームオーバー_61", checkpoint(6));
}

}  // namespace stages
