/*
 * Builds the route of stage 1: its passages, its legs and the deaths that can be met on the way.
 * Four touch lists are shared between legs() and deaths(), because the same touches store a step
 * when played in their turn and end the game when played too early. step() names the flags that
 * link the three parts: a leg stores one, a passage may need it, and a death may start after it or
 * skip the leg that stores it.
 */
#include "tests/playthrough/route.h"

namespace playthrough {
namespace {

// step(2) is "proc_Ex_2入力成功". The numbers belong to the flag names and do not give the order of
// play: the legs store 4 before 3, and 24 before 16.
Name step(int number) { return "proc_Ex_" + std::to_string(number) + "入力成功"; }

// Rooms 1 and 2 are open from the start, step 2 opens rooms 3 and 4, and step 7 opens rooms 5 to
// 8. The ways back need no flag.
std::vector<Passage> passages() {
  return {
      {"ex_01", "ex_02", {tap("移動_ex_01_左")}},
      {"ex_02", "ex_01", {tap("移動_ex_02_右")}},
      {"ex_01", "ex_03", {tap("透明_ex01_2", "透明_ex_01_gate")}, step(2)},
      {"ex_03", "ex_01", {tap("移動_ex_03_back")}},
      {"ex_03", "ex_04", {tap("移動_ex_03_右")}},
      {"ex_04", "ex_03", {tap("移動_ex_04_左")}},
      {"ex_03", "ex_05", {tap("透明_ex03_3", "透明_ex_03_gate")}, step(7)},
      {"ex_05", "ex_03", {tap("移動_ex_05_back")}},
      {"ex_05", "ex_07", {tap("移動_ex_05_左")}},
      {"ex_07", "ex_05", {tap("移動_ex_07_右")}},
      {"ex_07", "ex_06", {tap("移動_ex_07_左")}},
      {"ex_06", "ex_07", {tap("移動_ex_06_右")}},
      {"ex_05", "ex_08", {tap("移動_ex_05_右")}},
      {"ex_08", "ex_05", {tap("移動_ex_08_左")}},
  };
}

// The four steps that kill when they are tried too early.
const Touches kFirecrackers{tap("透明_ex04_3"), use("fire", "透明_ex_04_holl_bucket")};
// Like the list above, these are filled during static initialization, so compound() must not be
// called from a static initializer in another source file, where they might still be empty.
const Touches kFuseSwitch{tap("透明_ex06_5", "透明_ex_06_wall_1", "透明_ex_06_wall_fuse", "透明_ex_06_wall_fuse_up")};
const Touches kBroadcast{tap("透明_ex08_1", "透明_ex_08_radio_2", "透明_ex_08_radio_3", "透明_ex_08_radio_4_2")};
const Touches kBoomerang{tap("透明_ex05_3"), use("boomerang", "透明_ex_05_tower")};

std::vector<Leg> legs() {
  // hut and radio stop at the close-up that several legs share, and each leg then adds its own
  // taps or item.
  const Touch hut = tap("透明_ex02_2", "透明_ex_02_house"), radio = tap("透明_ex08_1", "透明_ex_08_radio_2");
  const Touch television = tap("透明_ex03_1", "透明_ex_03_case_2", "透明_ex_03_case_up_2");
  return {
      {"ex_02",
       {hut, tap("透明_lock_input_15"), turn(numbered("透明_input_15_{}", 1, 3), spelled("input_15_{}_{}", "512")),
        tap("透明_btn_input_15")},
       step(1)},
      {"ex_02", {hut, tap("透明_02_house_box_itm_01")}, "itm_fire"},
      {"ex_02", {hut, tap("透明_02_house_box_itm_02")}, "itm_chainsaw"},
      {"ex_01", {tap("透明_ex01_4"), use("chainsaw", "透明_ex_01_pole")}, step(2)},

      {"ex_04", {tap("透明_ex04_1", "透明_ex_04_wood")}, "itm_hasami"},
      {"ex_04", {tap("透明_ex04_4", "透明_ex_04_house_2"), use("hasami", "透明_ex_04_house_carpet")}, step(4)},
      {"ex_01", {tap("透明_ex01_1", "透明_lock_input_16"), press("透明_input_16_{}", "231424")}, step(3)},
      {"ex_01", {tap("透明_ex01_1", "透明_ex_01_box_itm")}, "itm_shovel"},
      {"ex_04", {tap("透明_ex04_2"), use("carpet", "透明_ex_04_holl_1")}, step(5)},
      {"ex_04", {tap("透明_ex04_2"), use("shovel", "透明_ex_04_holl_2")}, step(6)},
      {"ex_04", kFirecrackers, step(7)},

      {"ex_03", {tap("透明_ex03_1", "透明_ex_03_case_1")}, step(8)},
      {"ex_03",
       {tap("透明_ex03_1", "透明_ex_03_case_2", "透明_ex_03_case_up_1", "透明_ex_03_case_up_switch_1",
            "透明_ex_03_case_up_2", "透明_ex_03_case_up_ani01_1")},
       step(9)},
      {"ex_03", {television, tap("透明_ex_03_case_up_ani01_2")}, "itm_battery"},
      {"ex_08", {tap("透明_ex08_2", "透明_ex_08_wood_1", "透明_ex_08_wood_blue")}, "itm_blue"},
      {"ex_06",
       {tap("透明_ex06_5", "透明_ex_06_wall_1", "透明_lock_input_17"), press("透明_input_17_{}", "121112")},
       step(10)},
      {"ex_06", {tap("透明_ex06_3", "透明_lock_input_18"), press("透明_input_18_{}", "156324")}, step(11)},
      {"ex_06", {tap("透明_ex06_3", "透明_ex_06_box_itm")}, "itm_cigarset"},
      {"ex_06", {tap("透明_ex06_4"), use("cigarset", "透明_ex_06_drum_itm")}, step(12)},
      {"ex_06", {tap("透明_ex06_2", "透明_ex_06_gas", "透明_ex_06_gas_up")}, step(13)},
      {"ex_06", {tap("透明_ex06_2"), use("blue", "透明_ex_06_gas_2")}, step(14)},
      {"ex_06", kFuseSwitch, step(15)},

      {"ex_08", {tap("透明_ex08_1", "透明_ex_08_radio")}, "itm_boomerang"},
      {"ex_08", {tap("透明_ex08_3", "透明_ex_08_tank_1", "透明_ex_08_tank_choco")}, step(24)},
      {"ex_08",
       {tap("透明_ex08_4", "透明_lock_input_19"),
        turn(numbered("透明_input_19_{}", 1, 4), spelled("input_19_{}_{}", "2314")), tap("透明_btn_input_19")},
       step(16)},
      {"ex_08", {tap("透明_ex08_4", "透明_ex_08_box_itm")}, "itm_hexbar"},
      {"ex_07", {tap("透明_ex07_2", "透明_lock_input_20"), press("透明_input_20_{}", "25143")}, step(17)},
      {"ex_07", {tap("透明_ex07_2", "透明_ex_07_box_itm")}, "itm_money"},
      {"ex_08", {radio, tap("透明_ex_08_radio_3", "透明_ex_08_radio_4")}, step(18)},
      {"ex_08", {radio, tap("透明_ex_08_radio_3_2"), use("battery", "透明_ex_08_radio_5")}, step(19)},
      {"ex_08", {use("money", "透明_ex08_5")}, step(20)},
      {"ex_08", {tap("透明_ex08_3", "透明_ex_08_tank_2"), use("hexbar", "透明_ex_08_tank_bolt")}, step(21)},
      {"ex_08", kBroadcast, step(22)},

      {"ex_05", kBoomerang, step(23)},
      {"ex_05", {tap("透明_ex05_4", "透明_ex_05_gate", "透明_ex09_1", "透明_オールクリア")}},
  };
}

// Every death restarts in its own room. Those beyond the second gate also write the flag of room 9.
Death death(const Name& after, int room, const Touches& touches, int gameOver, const Names& items,
            const Names& skipping = {}) {
  const Name view = "ex_0" + std::to_string(room);
  std::map<Name, bool> checkpoints;
  // Rooms 5 to 8 lie beyond the step 7 gate and get nine entries, the others eight. A death in
  // room 3 thus lists ex1_err to ex8_err and has no entry for ex9_err.
  for (const Name& key : numbered("ex{}_err", 1, room >= 5 ? 9 : 8)) checkpoints[key] = false;
  // This must follow the loop, which would otherwise set the room's own flag back to false.
  checkpoints["ex" + std::to_string(room) + "_err"] = true;
  // The game-over number is passed in because it does not follow from the room: room 3 shows 2,
  // and room 5 shows 51 or 52.
  return {
      {after, view, touches, skipping}, "透明_ゲームオーバー_" + std::to_string(gameOver), checkpoints, view, items};
}

// The items follow from the legs played up to the flag. After step 19 the battery is spent, so
// boomerang, hexbar and money are left; after step 20 the money is gone too. The last death skips
// step 20 but plays step 21, so the hexbar is spent and the money is still held. When a leg that
// gains or spends an item is moved, these lists have to be checked again.
std::vector<Death> deaths() {
  return {
      death("", 1, {tap("透明_ex01_1")}, 1, {}),
      death("", 1, {tap("透明_ex01_2")}, 1, {}),
      death("itm_chainsaw", 1, {tap("透明_ex01_3")}, 1, names("fire", "chainsaw")),
      death(step(2), 3, {tap("透明_ex03_1")}, 2, {"fire"}),
      death(step(2), 3, {tap("透明_ex03_3")}, 2, {"fire"}),
      death(step(7), 3, {tap("透明_ex03_2")}, 2, {}),
      death(step(2), 4, kFirecrackers, 3, {"fire"}),
      death(step(5), 4, kFirecrackers, 3, names("fire", "shovel")),
      death(step(7), 5, {tap("透明_ex05_1")}, 51, {}),
      death(step(7), 5, {tap("透明_ex05_2")}, 52, {}),
      death(step(7), 5, {tap("透明_ex05_4")}, 51, {}),
      death("itm_boomerang", 5, kBoomerang, 52, names("battery", "boomerang")),
      death(step(7), 7, {tap("透明_ex07_1")}, 7, {}),
      death(step(7), 7, {tap("透明_ex07_2")}, 7, {}),
      death(step(10), 6, kFuseSwitch, 61, names("battery", "blue")),
      death(step(12), 6, kFuseSwitch, 61, names("battery", "blue")),
      death(step(13), 6, kFuseSwitch, 61, names("battery", "blue")),
      death(step(19), 8, kBroadcast, 81, names("boomerang", "hexbar", "money")),
      death(step(20), 8, kBroadcast, 83, names("boomerang", "hexbar")),
      death(step(21), 8, kBroadcast, 81, names("boomerang", "money"), {step(20)}),
  };
}

}  // namespace

// The fields not named here, detours and unreachable, stay empty.
Route compound() { return {.stage = 1, .map = passages(), .legs = legs(), .deaths = deaths()}; }

}  // namespace playthrough
