/*
 * Describes how stage 3 is played: the passages between its rooms, the legs that lead from the
 * start to the all-clear, and the touches that lose the game. The legs form a chain, since a leg
 * may use an item or pass a door that an earlier one earned, so they can't be reordered freely.
 * The deaths name a moment of that chain by the flag a leg stores, and ninjas() puts the three
 * tables into one Route.
 */
#include "tests/playthrough/route.h"

namespace playthrough {
namespace {

// proc(4) gives "proc_Ex_4入力成功". The legs, the locked passages and the deaths all get the flag
// from here, so they agree on its spelling.
Name proc(int step) { return "proc_Ex_" + std::to_string(step) + "入力成功"; }

// The last leg stores no flag, as it ends on the all-clear spot. An example of the chain:
// itm_basket is used to get itm_basket_stone, that is used for proc(4), and proc(4) opens the way
// to ex_04 and the rooms behind it.
std::vector<Leg> legs() {
  // Two or more legs begin with each of these four, because a leg repeats the touches that open
  // its close-up and does not rely on the one before to have left it open.
  const Touch leftChest = tap("透明_ex02_mon", "透明_ex_02_room_1");
  const Touch rightChest = tap("透明_ex02_mon_2", "透明_ex_02_room_3");
  const Touch dojoBox = tap("透明_ex07_room", "透明_ex_07_room_box");
  const Touch larder = tap("透明_ex07_room", "透明_ex_07_room_box_2");
  // Where dials are turned, the range must match the answer in length: 1 to 5 for 13224, 1 to 4
  // for 4213. The ex_07 legs have to stay behind proc(7), which unlocks the passage to that room.
  return {
      {"ex_03", {tap("透明_ex03_手裏剣の木", "透明_ex03_tree")}, "itm_shuriken"},
      {"ex_02", {use("shuriken", "透明_ex02_木の上のつぼ")}, proc(1)},
      {"ex_02",
       {leftChest, tap("透明_lock_input_08_ex"),
        turn(numbered("透明_input_08_{}", 1, 5), spelled("input_08_{}_{}", "13224")), tap("btn_input_08")},
       proc(2)},
      {"ex_02", {leftChest, tap("透明_ex_02_room_tansu_left_itm")}, "itm_orikey01"},
      {"ex_03", {tap("透明_ex03_シーソー", "透明_ex_03_cannon_itm")}, "itm_basket"},
      {"ex_03", {tap("透明_ex03_右柵", "透明_ex03_right_2"), use("orikey01", "透明_ex03_up_key")}, proc(3)},
      {"ex_03", {tap("透明_ex03_右柵"), use("basket", "透明_ex03_right_4")}, "itm_basket_stone"},
      {"ex_03", {tap("透明_ex03_シーソー"), use("basket_stone", "透明_ex_03_cannon_itm_2")}, proc(4)},
      {"ex_01", {tap("透明_ex01_box", "透明_ex01_box_open")}, proc(5)},
      {"ex_01", {tap("透明_ex01_box", "透明_ex01_box_itm_1")}, "itm_shuriken2"},
      {"ex_01", {tap("透明_ex01_box", "透明_ex01_box_itm_2")}, "itm_koban"},
      {"ex_05", {tap("透明_ex05_影"), use("koban", "透明_ex_05_kage_置く")}, proc(6)},
      {"ex_05", {use("shuriken2", "透明_ex05_ツボ")}, proc(7)},
      {"ex_07",
       {dojoBox, tap("透明_lock_input_07_ex"),
        turn(numbered("透明_input_07_{}", 1, 4), spelled("input_07_{}_{}", "4213")), tap("btn_input_07")},
       proc(8)},
      {"ex_07", {dojoBox, tap("透明_ex_07_room_box_itm")}, "itm_kama"},
      {"ex_05", {tap("透明_ex05_子犬"), use("kama", "透明_ex_05_dog_s_ani02")}, proc(9)},
      {"ex_05", {tap("透明_ex05_子犬", "透明_ex_05_dog_s_ani03")}, "itm_orikey02"},
      {"ex_07", {larder, tap("透明_ex_07_room_box_3"), use("orikey02", "透明_ex_07_room_box_4")}, proc(10)},
      {"ex_07", {larder, tap("透明_ex_07_room_box_6")}, "itm_meat"},
      {"ex_05", {tap("透明_ex05_子犬"), use("meat", "透明_ex_05_dog_s_ani04")}, proc(11)},
      {"ex_04", {tap("透明_ex04_忍者_1_2", "透明_ex_04_bomb_1")}, "itm_bomb"},
      {"ex_04", {tap("透明_ex04_忍者_1_2", "透明_ex_04_bomb_2")}, "itm_boxkey"},
      {"ex_03", {tap("透明_ex03_シーソー"), use("bomb", "透明_ex_03_cannon_itm_3")}, proc(12)},
      {"ex_02",
       {rightChest, tap("透明_ex_02_room_tansu_right_1"), use("boxkey", "透明_ex_02_room_tansu_right_2")},
       proc(13)},
      {"ex_02", {rightChest, tap("透明_ex_02_room_tansu_right_3"), press("透明_input_12_{}", "221221121")}, proc(14)},
      {"ex_02", {rightChest, tap("透明_ex_02_room_tansu_right_4")}, "itm_carrot"},
      {"ex_06", {use("carrot", "透明_ex06_馬")}, proc(15)},
      {"ex_06", {tap("透明_ex06_馬_2", "透明_ex_06_uma_itm")}, "itm_lasthint"},
      {"ex_06", {tap("透明_ex06_門_2"), inspect("lasthint"), back(), walk("RRLRRLR"), tap("透明_オールクリア")}},
  };
}

// An empty flag means the death can be had from the start. The items are those picked up and not
// yet used at that moment, such as the bomb right after itm_bomb.
Death caught(int room, const Name& after, const Touches& touches, int spot, const Names& items = {}) {
  const Name name = "ex_0" + std::to_string(room);
  std::map<Name, bool> written;
  for (const int each : {1, 2, 4, 5, 6}) {
    // Room 1 gives ex1_err true and nothing else, room 2 adds ex1_err as false, and room 5 gives
    // ex5_err true with 1, 2, 4 and 6 false. There is no entry for 3, so a death in ex_03 would
    // need its flag added by hand.
    if (each <= room || room > 2) written["ex" + std::to_string(each) + "_err"] = each == room;
  }
  return {{after, name, touches}, "透明_ゲームオーバー_" + std::to_string(spot), written, name, items};
}

// The moment decides whether a spot kills: 透明_ex02_mon is fatal at the start, yet legs go through
// it after proc(1). The last death follows the winning walk RRLRRLR up to its final turn.
std::vector<Death> deaths() {
  // Both are still in hand after itm_koban. The koban is spent for proc(6), so the deaths after
  // that flag list shuriken2 alone.
  const Names fromTrunk = names("shuriken2", "koban");
  // For room 2 caught() lists just ex1_err and ex2_err. This death comes after the player has been
  // in ex_04, and it also expects ex3_err to ex6_err as false.
  Death bombInGarden = caught(2, "itm_bomb", {use("bomb", "透明_ex02_左のつぼ_2")}, 5, {"bomb"});
  for (const Name& key : numbered("ex{}_err", 3, 6)) bombInGarden.checkpoints[key] = false;
  return {
      caught(1, "", {tap("透明_ex01_box")}, 1),
      caught(1, "", {tap("透明_ex01_gate")}, 2),
      caught(1, "", {tap("透明_ex01_ninja")}, 2),
      caught(1, "itm_shuriken", {use("shuriken", "透明_ex01_ninja")}, 3, {"shuriken"}),
      caught(2, "", {tap("透明_ex02_mon")}, 4),
      caught(2, proc(4), {tap("透明_ex02_mon_2")}, 5),
      caught(2, "", {tap("透明_ex02_ninja")}, 4),
      caught(2, "itm_shuriken", {use("shuriken", "透明_ex02_ninja")}, 4, {"shuriken"}),
      caught(2, "", {tap("透明_ex02_左のつぼ")}, 4),
      caught(2, proc(4), {tap("透明_ex02_左のつぼ_2")}, 5),
      bombInGarden,
      caught(2, "", {tap("透明_ex02_木の上のつぼ")}, 4),
      caught(4, proc(4), {tap("透明_ex04_忍者_1")}, 7),
      caught(4, proc(4), {tap("透明_ex04_忍者_2")}, 6),
      caught(5, proc(4), {tap("透明_ex05_子犬")}, 9),
      caught(5, proc(4), {tap("透明_ex05_忍者")}, 9),
      caught(5, proc(4), {tap("透明_ex05_門")}, 9),
      caught(5, "itm_koban", {use("shuriken2", "透明_ex05_ツボ")}, 9, fromTrunk),
      caught(5, proc(6), {tap("透明_ex05_ツボ")}, 9, {"shuriken2"}),
      caught(5, proc(6), {tap("透明_ex05_影_2")}, 11, {"shuriken2"}),
      caught(6, proc(4), {tap("透明_ex06_忍者_1")}, 8),
      caught(6, "itm_bomb", {use("bomb", "透明_ex06_忍者_1")}, 8, {"bomb"}),
      caught(6, proc(4), {tap("透明_ex06_門")}, 8),
      caught(6, proc(4), {tap("透明_ex06_馬")}, 8),
      caught(6, proc(15), {tap("透明_ex06_門_2"), walk("RRLRRLL")}, 15),
  };
}

}  // namespace

// A fourth value in a passage is the flag it waits for. The gate in ex_01 and the door in ex_05
// need one because deaths() has the same taps as fatal at earlier moments.
Route ninjas() {
  return {.stage = 3,
          .map = {{"ex_01", "ex_02", {tap("移動_ex_01_左")}},
                  {"ex_01", "ex_03", {tap("移動_ex_01_右")}},
                  {"ex_01", "ex_04", {tap("透明_ex01_gate")}, proc(4)},
                  {"ex_02", "ex_01", {tap("移動_ex_02_右")}},
                  {"ex_03", "ex_01", {tap("移動_ex_03_左")}},
                  {"ex_04", "ex_01", {tap("移動_ex_04_下")}},
                  {"ex_04", "ex_05", {tap("移動_ex_04_右")}},
                  {"ex_04", "ex_06", {tap("移動_ex_04_左")}},
                  {"ex_05", "ex_04", {tap("移動_ex_05_左")}},
                  {"ex_05", "ex_07", {tap("透明_ex05_門")}, proc(7)},
                  {"ex_06", "ex_04", {tap("移動_ex_06_右")}},
                  {"ex_07", "ex_05", {tap("移動_ex_07_下")}}},
          .legs = legs(),
          .deaths = deaths()};
}

}  // namespace playthrough
