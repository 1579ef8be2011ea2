/*
 * Lets the player get past the zombies that block the rooms, and punishes a search of the places
 * they guard. bindZombies turns a table into taps that all run through meet, where the held item
 * decides between the fight with its aftermath and a death that ends in gameOver.
 * bindGuardedPlaces and the shelf's routine then read the flags that meet sets, so a place becomes
 * searchable once its zombie is beaten. The flag names are therefore shared between the two halves
 * and must be changed together.
 */
#include "stages/st2/st2.h"

namespace stages {

namespace {

// Only the room differs from one death to the next; the list after it is the same for all the
// checkpoints made here.
Checkpoint diedIn(int room) { return {room, {3, 4, 5}}; }
const Checkpoint kFromTheStart = diedIn(0);

// Each animation below is given the name of its frames without their two digits.
Beats shot(const Name& frame) { return {{frame + "00", 1}, {frame + "01", 1, "gun"}, {frame + "02", 1}}; }

Beats smashed(const Name& frame) {
  return {{frame + "00", 1}, {frame + "01", 1, "hammer"}, {frame + "02", 1}, {frame + "03", 1.5}};
}

// Also serves the guarded places below, where it follows a first cut of the thing being searched.
Beats bitten(const Name& frame) { return {{frame + "00", 0.5}, {frame + "01", 0.5}, {frame + "02", 0.5}}; }

// The sound, if one is given, goes with the first frame; the attempts on the pair in room 7 pass
// none.
Beats inVain(const Name& frame, const Name& sound = "") {
  return {{frame + "00", 1, sound}, {frame + "01", 0.5}, {frame + "02", 0.5}, {frame + "03", 0.5}};
}

}  // namespace

void st2::bindZombies() {
  const std::vector<Zombie> zombies = {
      {.spot = "透明_ex_02_ゾンビ",
       .closeUp = "up_ex_02_z",
       .weapon = "gun_1",
       .flag = "proc51_1入力成功",
       .fight = [] { return play(shot("02_z_ani")); },
       .aftermath = [this] { clearTheHall(); },
       .attack = bitten("02_z_er_ani"),
       .gameOverSpot = "透明_ゲームオーバー_1",
       .checkpoint = kFromTheStart},
      {.spot = "透明_ex_03_ゾンビ",
       .closeUp = "up_ex_03_s",
       .weapon = "hammer_1",
       .flag = "proc54_1入力成功",
       .fight = [] { return play(smashed("ex_03_s_ani")); },
       .aftermath = [this] { clearTheDiningRoom(); },
       .wrongWeapons = {{"gun_2", inVain("ex_03_s_er_gun_ani", "gun_miss")}},
       .attack = bitten("ex_03_s_er_ani"),
       .gameOverSpot = "透明_ゲームオーバー_2",
       .checkpoint = diedIn(3)},
      {.spot = "透明_ex_03a_ゾンビ",
       .closeUp = "up_ex_03_a_z",
       .weapon = "gun_3",
       .flag = "proc56_1入力成功",
       .fight = [] { return play(shot("ex_03_a_z_ani")); },
       .aftermath = [this] { clearTheKitchen(); },
       .attack = bitten("ex_03_a_z_er_ani"),
       .gameOverSpot = "透明_ゲームオーバー_3",
       .checkpoint = diedIn(3)},
      {.spot = "透明_ex_05_ゾンビ",
       .closeUp = "up_ex_05_s",
       .weapon = "hammer_2",
       .flag = "proc58_1入力成功",
       .fight = [] { return play(smashed("ex_05_s_ani")); },
       .aftermath = [this] { clearTheGuardHall(); },
       .wrongWeapons = {{"gun_3", inVain("ex_05_s_er_gun_ani", "gun_miss")}},
       .attack = bitten("ex_05_s_er_ani"),
       .gameOverSpot = "透明_ゲームオーバー_5",
       .checkpoint = diedIn(5)},
      // This victory is not stored: after a reload the pair is back, and so is the burning bottle.
      {.spot = "透明_ex_07_ゾンビ",
       .closeUp = "up_ex_07_zs",
       .weapon = "bin_oil_fire",
       .fight = burnThePair,
       .aftermath = openTheGate,
       .wrongWeapons = {{"hammer_3", inVain("ex_07_zs_s_ani")}, {"gun_4", inVain("ex_07_zs_z_ani")}},
       .attack = beats(0.5, numbered("ex_07_zs_s_ani{:02}", 1, 3)),
       .gameOverSpot = "透明_ゲームオーバー_7",
       .checkpoint = diedIn(7)},
  };
  // The zombie is captured by value because the table dies when this function returns, while the
  // taps come later.
  for (const Zombie& zombie : zombies) bind(zombie.spot, [this, zombie] { return meet(zombie); });
  // These are the five gameOverSpot values of the table. The guarded places reuse numbers 1 to 3,
  // so they need no binding of their own.
  bindGameOverSpots({"透明_ゲームオーバー_1", "透明_ゲームオーバー_2", "透明_ゲームオーバー_3", "透明_ゲームオーバー_5",
                     "透明_ゲームオーバー_7"});
}

// The zombie is taken by value so that the coroutine owns its copy across every wait.
Routine st2::meet(Zombie zombie) {
  // Switched off before the first wait, so that a second tap can't start the meeting again.
  off(zombie.spot);
  if (!holding(zombie.weapon)) {
    Cut death{zombie.closeUp, 1.2, zombie.attack};
    // Empty hands or an unlisted item leave the plain attack in place. Holding gun_2 before the
    // zombie of ex_03, for example, replaces the bite and its 1.2 pause with the missed shot and a
    // pause of 1.5.
    for (const auto& [weapon, attempt] : zombie.wrongWeapons) {
      if (holding(weapon)) death = {zombie.closeUp, 1.5, attempt};
    }
    co_await play(death);
    gameOver(zombie.gameOverSpot, zombie.checkpoint);
    co_return;
  }

  // The weapon is spent and the flag set before the first wait, so the two belong together even if
  // the animation is cut short.
  consume(zombie.weapon);
  replaceHeld(zombie.closeUp);
  if (!zombie.flag.empty()) flag(zombie.flag);
  co_await wait(1);
  co_await zombie.fight();
  // The aftermath runs last: the arrows and hints that lead onward appear only when the fight is
  // over and its close-up closed.
  close();
  zombie.aftermath();
}

// The bang falls between the second and third frames. The table names this function without
// capturing an object, so it has to stay callable without one.
Routine st2::burnThePair() {
  co_await frames(1, "ex_07_zs_ani00", "ex_07_zs_ani01");
  sound("bomb");
  co_await frames(1, "ex_07_zs_ani02");
  hide("ex_07_zs_ani02");
  co_await frames(1.5, "ex_07_zs_ani03");
}

void st2::clearTheHall() {
  show("ex_02_obj");
  on("移動_ex_02_go", "移動_ex_02_左");
  hint("3003");
}

void st2::clearTheDiningRoom() {
  show("ex_03_obj_01");
  on("移動_ex_03_go", "移動_ex_03_左");
  hint("3006");
}

// Unlike the clearing of the hall, dining room and guard hall, this turns on no arrows.
void st2::clearTheKitchen() {
  show("ex_03_a_obj");
  hint("3008");
}

void st2::clearTheGuardHall() {
  show("ex_05_obj");
  on("移動_ex_05_go", "移動_ex_05_左");
  hint("3010");
}

// Swaps the way back for the way left, and gives no new hint.
void st2::openTheGate() {
  show("ex_07_obj");
  on("移動_ex_07_左");
  off("移動_ex_07_back");
}

void st2::bindGuardedPlaces() {
  bind("透明_ex_02_棚", &st2::onTap透明_ex_02_棚);
  opensCloseUpWhile("透明_ex_02_棚", [this] { return done("proc51_1入力成功"); });

  // One PickUp supplies both the trap's spot and the item taken when it is safe, so the two can't
  // drift apart. The lambda copies it because it outlives this function.
  const PickUp lighter{.spot = "透明_ex_03_ライター", .item = "lighter", .shows = {"ex_03_obj_02"}};
  bindTraps({
      {.spot = lighter.spot,
       .safe = [this] { return done("proc54_1入力成功"); },
       .whenSafe = [this, lighter] { pickUp(lighter); },
       .cuts = {{"up_ex_03_tana", 1.5, beats(0.7, "ex_03_tana_er_ani00")},
                {"up_ex_03_s", 0.7, bitten("ex_03_s_er_ani")}},
       .gameOverSpot = "透明_ゲームオーバー_2",
       .checkpoint = kFromTheStart},
      {.spot = "透明_ex_03a_箱",
       .safe = [this] { return done("proc56_1入力成功"); },
       .cuts = {{"up_ex_03_a_box", 1, beats(1, "ex_03_a_box_er_ani00")},
                {"up_ex_03_a_z", 0.7, bitten("ex_03_a_z_er_ani")}},
       .gameOverSpot = "透明_ゲームオーバー_3",
       .checkpoint = diedIn(3),
       .disarms = {"透明_lock_input_23"}},
  });
}

// Both outcomes begin with the same close-up, and the flag of the hall's zombie picks between
// them. In the safe case the box's spot goes on only after 0.7 + 0.2 seconds, when ex_02_box_cl
// has gone.
Routine st2::onTap透明_ex_02_棚() {
  replace("up_ex_02_box");
  if (done("proc51_1入力成功")) {
    on("ex_02_box_cl");
    co_await wait(0.7);
    hide("ex_02_box_cl");
    co_await wait(0.2);
    on("透明_ex_02_box");
    co_return;
  }

  // From here the death is certain, so the player may neither close the view nor tap the shelf
  // again.
  off("閉じるボタン", "透明_ex_02_棚");
  co_await wait(0.7);
  // The first frame is in the zombie's own close-up, which thus opens with him already lunging.
  co_await frames(0.7, "02_z_er_ani00", "ex_02_box_er_ani00");
  replaceHeld("up_ex_02_z");
  co_await wait(0.7);
  co_await frames(0.5, "02_z_er_ani01", "02_z_er_ani02");
  gameOver("透明_ゲームオーバー_1", kFromTheStart);
}

}  // namespace stages
