/*
 * Sets up the picture locks: which combination opens each, what it reveals, and the longer scenes
 * that some of them play. bindLocks holds the answers and rewards, while bindLockDials holds the
 * pictures that the dials step through. The two halves meet in the picture names, so an answer can
 * be reached only if its names are among the states of the dials. A simple reward is a list of
 * things to hide, show and turn on; a lock with a longer scene hands over a coroutine through
 * instead.
 */
#include <algorithm>

#include "stages/st0/st0.h"

namespace stages {
namespace {

// The picture "lock_x" is opened by "透明_lock_x" and checked by "透明_btn_lock_x".
DialLock dialLock(const Name& closeUp, Names answer, Name flag, Reveal reveal, Names alsoOff = {}) {
  // restoreCupboard builds the same two hot-spot names to turn a solved lock off, so the prefixes
  // have to change in both places.
  return {.opener = "透明_" + closeUp,
          .button = "透明_btn_" + closeUp,
          .answer = std::move(answer),
          .flag = std::move(flag),
          .alsoOff = std::move(alsoOff),
          .reveal = std::move(reveal)};
}

// A door that opens on an item.
Reveal opens(double after, const Name& door, const Name& item) {
  return {.after = after, .hides = {door}, .shows = {item}, .turnsOn = {"透明_" + item}};
}

}  // namespace

// A digit string has one digit for each dial of its lock, such as 2413 for the four dials of
// lock_towel. Listed names may cover just some dials: lock_geta names 4 of its 16, and lock_mirror
// 3 of its 5.
void st0::bindLocks() {
  const std::vector<DialLock> locks{
      dialLock("lock_oke", spelled("lock_oke_{:02}_{}", "121321232132321"), "proc_1入力成功",
               opens(1.5, "lc2_locker_l_close", "lc2_locker_l_mago")),
      dialLock("lock_towel", spelled("lock_towel_{:02}_{}", "2413"), "proc_4_2入力成功",
               {.after = 1.5, .instead = [this] { return lobbyDoorOpens(); }},
               names("透明_lc3_door_1", "透明_lc3_door_2")),
      dialLock("lock_taru", names("lock_taru_a3", "lock_taru_b1", "lock_taru_c2", "lock_taru_d5"), "proc_8入力成功",
               {.after = 1.5, .instead = [this] { return barrelPops(); }}, names("透明_ba4_taru_1", "透明_ba4_taru_2")),
      dialLock("lock_geta", names("lock_geta_06_3", "lock_geta_07_4", "lock_geta_10_3", "lock_geta_11_4"),
               "proc_13_1入力成功",
               {.hides = {"ba4_wall_close"}, .turnsOn = {"透明_ba4_wall_1_2"}, .then = [this] { advise("1010"); }}),
      dialLock("lock_scale", spelled("lock_scale_{:02}_{}", "1325"), "proc_20入力成功",
               opens(1.5, "bo2_box_close", "bo2_box_ono")),
      dialLock("lock_ondo", spelled("lock_ondo_{:02}_{}", "7104"), "proc_24入力成功",
               {.after = 1.5, .instead = [this] { return fallsPour(); }}),
      dialLock("lock_poster", spelled("lock_poster_{}_{:02}", "2211111212112121"), "proc_27入力成功",
               {.hides = {"v2_door_close"}, .turnsOn = {"透明_v2_door_1"}, .then = [this] { advise("1019"); }}),
      dialLock("lock_mirror", names("lock_mirror_2_10", "lock_mirror_3_03", "lock_mirror_4_01"), "proc_29入力成功",
               opens(1.3, "stf_fridge_close", "stf_fridge_cheese")),
      dialLock("lock_puzzle", spelled("lock_puzzle_{}_{:02}", "38632584"), "proc_36入力成功",
               opens(1.3, "stf_drawer_close", "stf_drawer_scissors")),
      dialLock("lock_exit", spelled("lock_exit_{}_{}", "2625"), "",
               {.after = 1.8, .instead = [this] { return backDoorOpens(); }}),
  };
  bindDialLocks(locks);
  for (const DialLock& lock : locks) {
    // Cutting the prefix off the opener gives back the name of the close-up: 透明_lock_oke becomes
    // lock_oke.
    bindOpeners({{lock.opener, lock.opener.substr(Name("透明_").size())}}, First::CloseDialogue);
  }

  // The address of the returned lock is kept, so that lock has to outlive this call and stay in
  // place while utaseCode_ is used.
  utaseCode_ = &bindSequenceLock({.opener = "透明_lock_utase",
                                  .closeUp = "lock_utase",
                                  .keys = keys(3, "lock_utase_{}"),
                                  .answer = {1, 2, 3, 2, 3, 1, 2},
                                  .pressWait = 0.08,
                                  .errorPicture = "透明_err_red_utase",
                                  .flag = "proc_25_2入力成功",
                                  .lastKeyStaysOff = true,
                                  .reveal = {.hides = names("lb3_floor_btn", "lb3_floor_close"),
                                             .shows = {"lb3_floor_kyatatsu"},
                                             .turnsOn = {"透明_lb3_floor_kyatatsu"}}});
}

// The last two numbers of a dials call are the range of states, which has to take in the answer:
// lock_towel asks for a 4, so its dials run from 1 to 4.
void st0::bindLockDials() {
  bindDials(dials(15, "透明_lock_oke_{}", "lock_oke_{:02}_{}", 1, 3));
  bindDials(dials(4, "透明_lock_towel_{}", "lock_towel_{:02}_{}", 1, 4));
  bindDials({{{"透明_lock_tarul_1"}, numbered("lock_taru_a{}", 0, 5)},
             {{"透明_lock_tarul_2"}, numbered("lock_taru_b{}", 0, 5)},
             {{"透明_lock_tarul_3"}, numbered("lock_taru_c{}", 0, 5)},
             {{"透明_lock_tarul_4"}, numbered("lock_taru_d{}", 0, 5)}});
  bindDials(dials(16, "透明_lock_geta_{}", "lock_geta_{:02}_{}", 1, 5));
  bindDials(dials(4, "透明_lock_scale_{}", "lock_scale_{:02}_{}", 1, 5));
  // The thermometer dials run from 1 to 9 and then to 0.
  std::vector<Dial> thermometers = dials(4, "透明_lock_ondo_{}", "lock_ondo_{:02}_{}", 0, 9);
  // Moving the first state to the back changes the order of the turns but not the picture names,
  // so the answer 7104 is unaffected.
  for (Dial& dial : thermometers) std::ranges::rotate(dial.states, dial.states.begin() + 1);
  bindDials(thermometers);
  bindDials(dials(16, "透明_lock_poster_{}", "lock_poster_{}_{:02}", 1, 2));
  bindDials(dials(5, "透明_lock_mirror_{}", "lock_mirror_{}_{:02}", 1, 10));
  bindDials(dials(4, "透明_lock_exit_{}", "lock_exit_{}_{}", 0, 9));

  // Several hot-spots tile each piece of the picture.
  std::vector<Dial> pieces = dials(8, "透明_lock_puzzle_{}", "lock_puzzle_{}_{:02}", 1, 8);
  const int tiles[] = {4, 4, 3, 4, 4, 4, 4, 5};
  // The one spot name becomes a pattern: a piece with the spot 透明_lock_puzzle_3 and three tiles
  // gets 透明_lock_puzzle_31 to 透明_lock_puzzle_33. The array above is indexed by piece, so another
  // piece needs another count.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    pieces[i].spots = numbered(pieces[i].spots.front() + "{}", 1, tiles[i]);
  bindDials(pieces);
}

// restoreWayToLobby rebuilds the end of this scene from proc_4_2入力成功, so a change to what is
// hidden or turned on here belongs there too.
Routine st0::lobbyDoorOpens() {
  const Names sliding = numbered("lc3_door_anm_{:02}", 1, 3);
  co_await wait(1.3);
  co_await frames(0.5, sliding);
  hide(sliding, "lc3_door_neko", "obj_locker_03_neko1");
  co_await wait(0.5);
  on("閉じるボタン", "透明_lc3_door_3");
  advise("1004");
}

// The cat pops out of the barrel like the toy, and leaves a locker key behind.
Routine st0::barrelPops() {
  co_await frames(1.3, "ba4_taru_lock_anm_01");
  sound("unlock");
  co_await frames(1.3, "ba4_taru_lock_anm_02");

  closeHeld();
  co_await flip(0.8, "ba4_taru_anm_01", "ba4_taru_anm_02");
  hide("ba4_taru_neko");
  co_await flip(0.8, "ba4_taru_anm_03", "ba4_taru_anm_04");
  hide("ba4_taru_toy");
  co_await frames(0.5, "ba4_taru_key");

  // The cat moves from the bath to the locker room: one picture replaces the other, and
  // 透明_locker_02_4 comes on with it. restoreBarrel repeats the swap.
  show("obj_locker_02_neko3");
  hide("obj_bath_04_neko2");
  on("閉じるボタン", "透明_ba4_taru_3", "透明_locker_02_4");
}

Routine st0::fallsPour() {
  co_await wait(1.3);
  hide("ba4_uta_neko_00");
  show("ba4_uta_neko");
  co_await flip(1, "ba4_uta_neko_anm_01");
  co_await frames(1.5, "ba4_uta_neko_anm_02");

  push("up_ba4_neko1_00");
  show("ba4_neko1_00_itm", "ba4_uta_cock");
  on("透明_ba4_neko1_00");
  meow("bg_altar_f打たせ湯出たにゃ");
}

Routine st0::backDoorOpens() {
  co_await wait(1.3);
  co_await frames(1.3, "lb2_exit_anm_01", "lb2_exit_anm_02");
  co_await frames(0.5, "lb2_exit_anm_03");
  // Turned on last, so that this hot-spot cannot be used before the door pictures have run.
  on("透明_オールクリアー");
}

}  // namespace stages
