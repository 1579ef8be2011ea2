/*
 * Describes how stage 4 is won, from the first lock in bg16 to the all-clear in bg18. No passage
 * waits for a flag, so the map does not hold back a leg that comes too early: the order of the
 * legs has to be right by itself. It follows the items, as with the trump, which is taken in bg14
 * and then used in bg16.
 */
#include "tests/playthrough/route.h"

namespace playthrough {
namespace {

// The legs use 51 to 60 in rising order; step(51) gives "proc_51_入力成功".
Name step(int number) { return "proc_" + std::to_string(number) + "_入力成功"; }

// The length of the answer sets how many dials there are, so the two can't disagree: lock_09 with
// 710 turns 透明_lock_09_1 to 透明_lock_09_3.
Touch dial(const Name& lock, std::string_view answer) {
  return turn(numbered("透明_" + lock + "_{}", 1, static_cast<int>(answer.size())), spelled(lock + "_{}_{}", answer));
}

// A passage goes one way, so every link is listed twice. bg16 is a side room of bg15, and the
// others form a row.
std::vector<Passage> passages() {
  return {
      {"bg13", "bg14", {tap("移動_bg_13_右")}}, {"bg14", "bg13", {tap("移動_bg_14_左")}},
      {"bg14", "bg15", {tap("移動_bg_14_右")}}, {"bg15", "bg14", {tap("移動_bg_15_左")}},
      {"bg15", "bg16", {tap("移動_bg_15_奥")}}, {"bg16", "bg15", {tap("移動_bg_16_back")}},
      {"bg15", "bg17", {tap("移動_bg_15_右")}}, {"bg17", "bg15", {tap("移動_bg_17_左")}},
      {"bg17", "bg18", {tap("移動_bg_17_右")}}, {"bg18", "bg17", {tap("移動_bg_18_左")}},
  };
}

std::vector<Leg> legs() {
  const Touch showcase = tap("透明_16_room", "透明_16_cen_ショーケース");
  // getIn is kept apart because the leg that breaks into the car with the pick needs the outside
  // view; the legs after step(58) add it.
  const Touch parkedCar = tap("透明_15_room", "透明_15_room_car"), getIn = tap("透明_15_room_car_入る");
  return {
      {"bg16", {tap("透明_16_door", "透明_lock_08"), dial("lock_08", "132658"), tap("btn_input_08")}, step(51)},
      {"bg14", {tap("透明_14_door", "透明_lock_09"), dial("lock_09", "710"), tap("btn_input_09")}, step(52)},
      {"bg14", {tap("透明_14_room", "透明_14_cen_デスク", "透明_14_room_dai_itm")}, "itm_trump"},
      {"bg16",
       {tap("透明_16_room", "透明_16_cen_デスク", "透明_16_cen_デスク_up"), use("trump", "透明_16_トランプ合わせる")},
       step(53)},
      {"bg14",
       {tap("透明_14_room", "透明_14_cen_パイプ", "透明_lock_10"), press("透明_lock_10_{}", "22122211112221")},
       step(54)},
      {"bg16", {showcase, use("glasscut", "透明_16_ガラスを切る")}, step(55)},
      {"bg16", {showcase, tap("透明_16_room_box_itm")}, "itm_padlockkey"},
      {"bg15", {tap("透明_15_door", "透明_15_door_up"), use("padlockkey", "透明_15_南京錠_開ける")}, step(56)},

      {"bg15", {tap("透明_15_room", "透明_15_room_memo", "透明_15_room_memo_itm")}, "itm_alphabet"},
      {"bg13",
       {tap("透明_13_center", "透明_13_cen_ドアアップ", "透明_lock_11"), dial("lock_o", "3434111121156256"),
        tap("btn_input_11")},
       step(57)},
      {"bg13",
       {tap("透明_13_room", "透明_13_room_棚橋", "透明_13_room_box_open", "透明_13_room_box_item")},
       "itm_pick"},
      {"bg15", {parkedCar, use("pick", "透明_15_room_car_割る")}, step(58)},
      {"bg17",
       {tap("透明_17_center", "透明_17_cen_door", "透明_lock_12"), dial("lock_12", "3621"), tap("btn_input_12")},
       step(59)},
      {"bg17", {tap("透明_17_room", "透明_17_room_左", "透明_17_room_lef_open", "透明_17_room_lef_item")}, "itm_barl"},
      {"bg15", {parkedCar, getIn, use("barl", "透明_15_バールで開ける")}, step(60)},
      {"bg15",
       {parkedCar, getIn, tap("透明_15_バールで開ける_up", "透明_15_car_cord_火花", "透明_15_dai_up_neji_yes1")},
       "itm_car"},
      {"bg18", {tap("透明_18_gate"), use("car", "透明_gate88"), tap("透明_オールクリアー", Names(5, "btn_ed"))}},
  };
}

}  // namespace

// With no deaths given, a loop over them has nothing to play for this stage.
Route car() { return {.stage = 4, .map = passages(), .legs = legs()}; }

}  // namespace playthrough
