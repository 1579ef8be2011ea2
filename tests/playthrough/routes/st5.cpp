/*
 * Describes how stage 5 is played: its rooms in a row, the legs that solve it, and the touches
 * that lose it. The flag kSmoked divides the stage, since the way from ex01 to ex03 and on to the
 * rooms behind it waits for it. Several spots are fatal at one moment and part of the solution at
 * another, so the flag given with a death matters as much as its touch.
 */
#include "tests/playthrough/route.h"

namespace playthrough {
namespace {

// The second leg stores this. It is also the moment from which four of the deaths start.
const Name kSmoked = "proc61_1入力成功";

std::vector<Leg> legs() {
  const Touch computerRoomBox = tap("透明_ex5_pcroom", "透明_ex05_pcroom_box");
  const Touch locker = tap("透明_ex2_door", "透明_ex02_room_2");
  Names windows;
  // These are tapped one after another between opening the lock and pressing its button. Their
  // names contain lock_c, but the flag with lock_c in its name is stored by the dials lock_o in
  // ex01; this leg stores proc65_1.
  for (const int lit : {1, 2, 4, 7, 8, 9, 10, 13, 15, 16}) windows.push_back("透明_lock_c_" + std::to_string(lit));
  return {
      {"ex02",
       {tap("透明_ex2_door", "透明_ex02_room_1", "透明_ex02_room_lef", "透明_ex02_room_lef_box_open",
            "透明_ex02_room_lef_box_item")},
       "itm_smoke"},
      {"ex02", {tap("透明_ex2_gomi", "透明_ex02_gomi_開ける"), use("smoke", "透明_ex02_gomi_入れる")}, kSmoked},
      {"ex01",
       {tap("透明_ex1_box", "透明_input_ex03"),
        turn(numbered("透明_lock_o_{}", 1, 16), spelled("lock_o_{}_{}", "6256311461163524")), tap("btn_input_ex3")},
       "proc_lock_c_入力成功"},
      {"ex01", {tap("透明_ex1_box", "透明_ex01_box_取る")}, "itm_ex_mes"},
      {"ex06", {tap("透明_ex6_パトカー", "透明_ex06_car"), use("ex_mes", "透明_ex06_car_パンク")}, "proc62_1入力成功"},
      {"ex05", {tap("透明_ex5_ball", "透明_ex05_ball_itm")}, "itm_ball"},
      {"ex04", {tap("透明_ex4_goal"), use("ball", "透明_ex04_goal_ue")}, "proc63_1入力成功"},
      {"ex04", {tap("透明_ex4_frisbee", "透明_ex04_frisbee_itm")}, "itm_frisbee"},
      {"ex03", {use("frisbee", "透明_ex3_フリスビー")}, "proc64_1入力成功"},
      {"ex05", {computerRoomBox, tap("透明_input_ex01", windows, "btn_input_ex1")}, "proc65_1入力成功"},
      {"ex05", {computerRoomBox, tap("透明_ex05_pcroom_box_itm")}, "itm_cash"},
      {"ex01", {tap("透明_ex1_bucket"), use("cash", "透明_バケツにお金入れる")}, "proc66_1入力成功"},
      {"ex02",
       {locker, tap("透明_input_ex02"), turn(numbered("透明_lock_l_{}", 1, 3), spelled("lock_l_{}_{}", "268")),
        tap("btn_input_ex2")},
       "proc_lock_l_入力成功"},
      {"ex02", {locker, tap("透明_ex02_room_rig_itm")}, "itm_map"},
      {"ex03",
       {tap("透明_ex3_hole", "透明_ex03_hole_開ける", "透明_ex03_hole_入る"), inspect("map"), back(), walk("RRLRLLLR"),
        tap("透明_オールクリア")}},
  };
}

// The spot is text because its digits are full-width and follow the name without an underscore:
// "１２" gives "透明_ゲームオーバー１２".
Death caught(const Detour& detour, const Name& spot, const std::map<Name, bool>& written) {
  return {detour, "透明_ゲームオーバー" + spot, written, detour.room};
}

std::vector<Death> deaths() {
  const std::map<Name, bool> inYard{{"ex1_err", true}};
  // Shared by the two deaths in ex05. The rooms are called ex05 but the flags ex5_err, without the
  // zero.
  const std::map<Name, bool> atOffice{{"ex1_err", false}, {"ex2_err", false}, {"ex3_err", false}, {"ex5_err", true}};
  // 透明_ex2_door is harmless in the first leg, fatal right after kSmoked, and used again after
  // proc66_1. The last death differs from the winning walk RRLRLLLR in its final turn.
  return {
      caught({"", "ex01", {tap("透明_ex1_door")}}, "１", inYard),
      caught({"", "ex01", {tap("透明_ex1_box")}}, "１２", inYard),
      caught({"", "ex01", {tap("透明_ex1_bucket")}}, "１３", inYard),
      caught({kSmoked, "ex02", {tap("透明_ex2_door")}}, "２", {{"ex2_err", true}}),
      caught({kSmoked, "ex03", {tap("透明_ex3_hole")}}, "３",
             {{"ex1_err", false}, {"ex2_err", false}, {"ex3_err", true}}),
      caught({kSmoked, "ex05", {tap("透明_ex5_ball")}}, "５１", atOffice),
      caught({kSmoked, "ex05", {tap("透明_ex5_pcroom")}}, "５２", atOffice),
      caught({"proc64_1入力成功",
              "ex03",
              {tap("透明_ex3_hole", "透明_ex03_hole_開ける", "透明_ex03_hole_入る"), walk("RRLRLLLL")}},
             "８", {{"ex1_err", false}, {"ex2_err", false}, {"ex3_err", true}, {"ex5_err", false}}),
  };
}

}  // namespace

// The door in ex01 is fatal at the start, so its passage must wait for kSmoked. Without that flag
// a walk to ex03 could tap it too early.
Route patrolCar() {
  return {.stage = 5,
          .map = {{"ex01", "ex02", {tap("移動_ex_01_左")}},
                  {"ex01", "ex03", {tap("透明_ex1_door")}, kSmoked},
                  {"ex02", "ex01", {tap("移動_ex_02_右")}},
                  {"ex03", "ex01", {tap("移動_ex_03_左")}},
                  {"ex03", "ex04", {tap("移動_ex_03_右")}},
                  {"ex04", "ex03", {tap("移動_ex_04_左")}},
                  {"ex04", "ex05", {tap("移動_ex_04_右")}},
                  {"ex05", "ex04", {tap("移動_ex_05_左")}},
                  {"ex05", "ex06", {tap("移動_ex_05_右")}},
                  {"ex06", "ex05", {tap("移動_ex_06_左")}}},
          .legs = legs(),
          .deaths = deaths()};
}

}  // namespace playthrough
