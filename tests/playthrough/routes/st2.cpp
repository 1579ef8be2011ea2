/*
 * Builds the route of stage 2 from its passages, its legs and its deaths. The rooms form one line
 * from ex_01 to ex_07 with three side rooms, and using the right item on the figure in ex_02,
 * ex_03 or ex_05 stores the flag that opens the way on. The deaths leave the same line early, with
 * a wrong item, no item or a tap made too soon, and list the checkpoint flags, room and items that
 * the retry must show.
 */
#include "tests/playthrough/route.h"

namespace playthrough {
namespace {

// proc54_1入力成功 opens both ex_03a and ex_04, and proc58_1入力成功 both ex_05a and ex_06. The ways into
// ex_05 and ex_07 need no flag of their own, so a death can walk in there before the item that
// succeeds is held.
std::vector<Passage> mansion() {
  return {{"ex_01", "ex_02", {tap("移動_ex_01_go")}},
          {"ex_02", "ex_01", {tap("移動_ex_02_back")}},
          {"ex_02", "ex_03", {tap("移動_ex_02_go")}, "proc51_1入力成功"},
          {"ex_03", "ex_02", {tap("移動_ex_03_back")}},
          {"ex_03", "ex_03a", {tap("移動_ex_03_左")}, "proc54_1入力成功"},
          {"ex_03a", "ex_03", {tap("移動_ex_03a_back")}},
          {"ex_03", "ex_04", {tap("移動_ex_03_go")}, "proc54_1入力成功"},
          {"ex_04", "ex_03", {tap("移動_ex_04_back")}},
          {"ex_04", "ex_05", {tap("移動_ex_04_go")}},
          {"ex_05", "ex_04", {tap("移動_ex_05_back")}},
          {"ex_05", "ex_05a", {tap("移動_ex_05_左")}, "proc58_1入力成功"},
          {"ex_05a", "ex_05", {tap("移動_ex_05a_back")}},
          {"ex_05", "ex_06", {tap("移動_ex_05_go")}, "proc58_1入力成功"},
          {"ex_06", "ex_05", {tap("移動_ex_06_back")}},
          {"ex_06", "ex_06a", {tap("移動_ex_06_右")}},
          {"ex_06a", "ex_06", {tap("移動_ex_06a_back")}},
          {"ex_06", "ex_07", {tap("移動_ex_06_go")}},
          {"ex_07", "ex_06", {tap("移動_ex_07_back")}}};
}

Touches dialled(const Name& closeUpSpot, const Name& lock, std::string_view answer) {
  // The answer's length sets the number of dials: lock "24" with "37746" turns 透明_input_24_1 to
  // 透明_input_24_5, then taps 透明_btn_input_24. Locks 21 and 23 are entered with press() instead and
  // have no such last tap.
  return {tap(closeUpSpot, "透明_lock_input_" + lock),
          turn(numbered("透明_input_" + lock + "_{}", 1, static_cast<int>(answer.size())),
               spelled("input_" + lock + "_{}_{}", answer)),
          tap("透明_btn_input_" + lock)};
}

// Taps such as 移動_ex_02_左 are part of the legs because the views they lead to are not rooms of the
// map. An item can change its name on the way: cloth is later selected as cloth_oil, and bin as
// bin_oil and then bin_oil_fire, so the legs from proc64_1入力成功 to the end must keep their order.
// Two legs store nothing, the visit to the shelf in ex_02 and the final one.
std::vector<Leg> legs() {
  return {
      {"ex_01", dialled("透明_ex_01_1", "20", "213132"), "proc50_1入力成功"},
      {"ex_01", {tap("透明_ex_01_1", "透明_ex_01_box_itm")}, "itm_gun_1"},
      {"ex_02", {use("gun_1", "透明_ex_02_ゾンビ")}, "proc51_1入力成功"},
      {"ex_02", {tap("透明_ex_02_棚", "透明_ex_02_box")}},
      {"ex_02",
       {tap("移動_ex_02_左", "透明_ex_02_room_2", "透明_lock_input_21"), press("透明_input_21_{}", "154236")},
       "proc52_1入力成功"},
      {"ex_02", {tap("移動_ex_02_左", "透明_ex_02_room_2", "透明_ex_02_room_box_itm")}, "itm_gun_2"},
      {"ex_02",
       {tap("移動_ex_02_左", "透明_ex_02_room_1", "透明_ex_02_room_box2"), use("gun_2", "透明_ex_02_room_box2_up")},
       "proc53_1入力成功"},
      {"ex_02", {tap("移動_ex_02_左", "透明_ex_02_room_1", "透明_ex_02_room_box2_itm")}, "itm_hammer_1"},
      {"ex_03", {use("hammer_1", "透明_ex_03_ゾンビ")}, "proc54_1入力成功"},
      {"ex_03", {tap("透明_ex_03_ライター")}, "itm_lighter"},
      {"ex_01",
       {tap("移動_ex_01_左", "透明_ex_01_room"), use("lighter", "透明_ex_01_room_candle")},
       "proc70_1入力成功"},
      {"ex_04", dialled("透明_ex_04_2", "22", "521346"), "proc55_1入力成功"},
      {"ex_04", {tap("透明_ex_04_2", "透明_ex_04_box_itm")}, "itm_gun_3"},
      {"ex_03a", {use("gun_3", "透明_ex_03a_ゾンビ")}, "proc56_1入力成功"},
      {"ex_03a",
       {tap("透明_ex_03a_箱", "透明_lock_input_23"), press("透明_input_23_{}", "1212122")},
       "proc57_1入力成功"},
      {"ex_03a", {tap("透明_ex_03a_箱", "透明_ex_03_a_box_itm")}, "itm_hammer_2"},
      {"ex_05", {use("hammer_2", "透明_ex_05_ゾンビ")}, "proc58_1入力成功"},
      {"ex_05a", {tap("透明_ex_05a_box", "透明_ex_05_a_box_open")}, "proc59_1入力成功"},
      {"ex_05a", {tap("透明_ex_05a_box", "透明_ex_05_a_box_itm")}, "itm_gun_4"},
      {"ex_06a", {tap("透明_ex_06a_01", "透明_ex_06_a_box")}, "proc60_1入力成功"},
      {"ex_06a", {tap("透明_ex_06a_01", "透明_ex_06_a_box_itm")}, "itm_hammer_3"},
      {"ex_05a", {tap("透明_ex_05a_fire"), use("hammer_3", "透明_ex_05_a_fire")}, "proc63_1入力成功"},
      {"ex_06a", dialled("透明_ex_06a_02", "24", "37746"), "proc61_1入力成功"},
      {"ex_06a", {tap("透明_ex_06a_02", "透明_ex_06_a_bath_itm")}, "itm_bin"},
      {"ex_06a", {tap("透明_ex_06a_04"), use("gun_4", "透明_ex_06_a_ue")}, "proc65_1入力成功"},
      {"ex_05a", dialled("透明_ex_05a_ward", "25", "8977"), "proc62_1入力成功"},
      {"ex_05a", {tap("透明_ex_05a_ward", "透明_ex_05_a_ward_itm")}, "itm_cloth"},
      {"ex_06a", {tap("透明_ex_06a_03"), use("cloth", "透明_ex_06_a_oil")}, "proc64_1入力成功"},
      {"ex_06", {inspect("bin"), use("cloth_oil", "透明_z_itm_bin")}, "proc66_1入力成功"},
      {"ex_06", {inspect("bin_oil"), use("lighter", "透明_z_itm_bin_oil")}, "proc67_1入力成功"},
      {"ex_07", {use("bin_oil_fire", "透明_ex_07_ゾンビ"), tap("移動_ex_07_左", "透明_exp_clear")}},
  };
}

std::vector<Death> deaths() {
  using Flags = std::map<Name, bool>;
  // Each set goes with one restart room in the list below: none with ex_01, third with ex_02,
  // fifth with ex_04 and seventh with ex_06. Only seventh has an entry for ex7_err, as the map
  // holds just the flags that the death writes.
  const Flags none{{"ex3_err", false}, {"ex4_err", false}, {"ex5_err", false}};
  const Flags third{{"ex3_err", true}, {"ex4_err", false}, {"ex5_err", false}};
  const Flags fifth{{"ex3_err", false}, {"ex4_err", false}, {"ex5_err", true}};
  const Flags seventh{{"ex3_err", false}, {"ex4_err", false}, {"ex5_err", false}, {"ex7_err", true}};
  // Held once itm_hammer_3 is stored. The two deaths that use it try hammer_3 and gun_4 in ex_07,
  // and the item tried is still there after the retry.
  const Names armed = names("lighter", "gun_4", "hammer_3");
  // Unlike in stage 1, the retry starts in an earlier room than the fatal one: a death in ex_03a
  // restarts in ex_02. The fatal room does not settle the checkpoint either, since tapping the
  // lighter in ex_03 right after proc51_1入力成功 goes back to ex_01 with no items.
  return {
      {{"", "ex_02", {tap("透明_ex_02_ゾンビ")}}, "透明_ゲームオーバー_1", none, "ex_01", {}},
      {{"itm_gun_1", "ex_02", {tap("透明_ex_02_棚")}}, "透明_ゲームオーバー_1", none, "ex_01", {"gun_1"}},
      {{"itm_gun_2", "ex_03", {use("gun_2", "透明_ex_03_ゾンビ")}}, "透明_ゲームオーバー_2", third, "ex_02", {"gun_2"}},
      {{"itm_hammer_1", "ex_03", {tap("透明_ex_03_ゾンビ")}}, "透明_ゲームオーバー_2", third, "ex_02", {"hammer_1"}},
      {{"proc51_1入力成功", "ex_03", {tap("透明_ex_03_ライター")}}, "透明_ゲームオーバー_2", none, "ex_01", {}},
      {{"itm_lighter", "ex_03a", {use("lighter", "透明_ex_03a_ゾンビ")}},
       "透明_ゲームオーバー_3",
       third,
       "ex_02",
       {"lighter"}},
      {{"itm_lighter", "ex_03a", {tap("透明_ex_03a_箱")}}, "透明_ゲームオーバー_3", third, "ex_02", {"lighter"}},
      {{"itm_gun_3", "ex_05", {use("gun_3", "透明_ex_05_ゾンビ")}},
       "透明_ゲームオーバー_5",
       fifth,
       "ex_04",
       names("lighter", "gun_3")},
      {{"proc54_1入力成功", "ex_05", {tap("透明_ex_05_ゾンビ")}}, "透明_ゲームオーバー_5", fifth, "ex_04", {}},
      {{"itm_hammer_3", "ex_07", {use("hammer_3", "透明_ex_07_ゾンビ")}},
       "透明_ゲームオーバー_7",
       seventh,
       "ex_06",
       armed},
      {{"itm_hammer_3", "ex_07", {use("gun_4", "透明_ex_07_ゾンビ")}},
       "透明_ゲームオーバー_7",
       seventh,
       "ex_06",
       armed},
      {{"proc66_1入力成功", "ex_07", {use("bin_oil", "透明_ex_07_ゾンビ")}},
       "透明_ゲームオーバー_7",
       seventh,
       "ex_06",
       names("lighter", "bin_oil")},
  };
}

}  // namespace

Route zombies() { return {.stage = 2, .map = mansion(), .legs = legs(), .deaths = deaths()}; }

}  // namespace playthrough
