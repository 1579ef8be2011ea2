/*
 * Builds the route of stage 0: a map of rooms joined by passages, and the ordered legs that lead
 * from the opening to the ending. building() writes out the single passages and adds three rings
 * of rooms. The legs use solve() for locks with dials and a check button, and shared approaches
 * for close-ups that are opened more than once. Their order matters, because a leg may need an
 * item or a passage that an earlier one has brought within reach.
 */
#include "tests/playthrough/route.h"

namespace playthrough {
namespace {

// The arrows lead round an area both ways.
void addRing(std::vector<Passage>& map, const Name& area, int size) {
  // The area becomes part of the pattern, so "locker" with size 3 gives locker_01, locker_02 and
  // locker_03. Both the room views and the arrows are named from these, with bg_ or 移動_ in front.
  const Names rooms = numbered(area + "_{:02}", 1, size);
  for (int i = 0; i < size; ++i) {
    // The remainder closes the ring: with size 3 and i = 2, next is rooms[0], so the right arrow
    // of locker_03 leads to locker_01 and the left arrow of locker_01 leads to locker_03. Each
    // turn of the loop adds both directions of one neighbouring pair, six passages for three
    // rooms.
    const Name &here = rooms[i], &next = rooms[(i + 1) % size];
    map.push_back({"bg_" + here, "bg_" + next, {tap("移動_" + here + "_右")}});
    map.push_back({"bg_" + next, "bg_" + here, {tap("移動_" + next + "_左")}});
  }
}

// Some ways out and back use different rooms: locker_01 leads to bath_01, but the way back starts
// in bath_03, and bath_04 leads to boiler_01 while boiler_02 leads back. Four passages need a
// flag, each stored by a leg of this route, and the ways back need none. No passage here has a
// closing flag, so one that is open stays open.
std::vector<Passage> building() {
  std::vector<Passage> map{
      {"bg_locker_01", "bg_bath_01", {tap("透明_locker_01_3")}},
      {"bg_bath_03", "bg_locker_01", {tap("透明_bath_03_0")}},
      {"bg_locker_03", "bg_lobby_01", {tap("透明_locker_03_1", "透明_lc3_door_3")}, "proc_4_2入力成功"},
      {"bg_lobby_01", "bg_locker_03", {tap("移動_lobby_01_back")}},
      {"bg_bath_04", "bg_boiler_01", {tap("透明_bath_04_3", "透明_ba4_wall_1_2")}, "proc_13_1入力成功"},
      {"bg_boiler_01", "bg_boiler_02", {tap("移動_boiler_01_tum")}},
      {"bg_boiler_02", "bg_boiler_01", {tap("移動_boiler_02_tum")}},
      {"bg_boiler_02", "bg_bath_04", {tap("透明_boiler_02_4")}},
      {"bg_boiler_02", "bg_view_01", {tap("透明_boiler_02_1", "透明_bo2_duct_2")}, "proc_26_3入力成功"},
      {"bg_view_01", "bg_boiler_02", {tap("移動_view_01_back")}},
      {"bg_view_01", "bg_view_02", {tap("移動_view_01_右")}},
      {"bg_view_02", "bg_view_01", {tap("移動_view_02_左")}},
      {"bg_view_02", "bg_staff", {tap("透明_view_02_1", "透明_v2_door_1", "透明_v2_door_z")}, "proc_27入力成功"},
      {"bg_staff", "bg_view_02", {tap("移動_staff_back")}}};
  // The passages above rely on these rings: no other passage enters bath_03, for example, so
  // without its ring there would be no way from the baths back to the lockers.
  addRing(map, "locker", 3);
  addRing(map, "bath", 4);
  addRing(map, "lobby", 3);
  return map;
}

// Opens the lock from the close-up that the taps lead to, turns each dial to its picture and checks.
Touches solve(Touch approach, const Name& lock, Names dials, Names answer) {
  // The order is fixed: reach the close-up, open the lock, set the dials, then tap the check
  // button. Dials and pictures pair up by position, so both lists need the same length and order.
  // The approach is a single touch, so a longer way in must be joined into one tap, as the exit
  // lock does with behindCounter.spots.
  return {std::move(approach), tap("透明_" + lock), turn(std::move(dials), std::move(answer)), tap("透明_btn_" + lock)};
}

// For locks whose dials count up from 1 and whose pictures end in a single digit. The answer's
// length sets the number of dials: lock_scale with "1325" turns 透明_lock_scale_1 to
// 透明_lock_scale_4. A lock with other names, or with a picture such as lock_mirror_2_10 that one
// digit cannot spell, passes both lists to the overload above.
Touches solve(Touch approach, const Name& lock, const Name& statePattern, std::string_view digits) {
  return solve(std::move(approach), lock, numbered("透明_" + lock + "_{}", 1, std::ssize(digits)),
               spelled(lock + statePattern, digits));
}

}  // namespace

// A stored flag and the item name that a later leg selects can differ: itm_coin is followed by
// use("coin_1"), and itm_coin3 by use("coin_3"). An item can also serve more than once, as driver
// does in four legs, so moving a leg means checking every later use of its item.
Route bathhouse() {
  // Each constant holds the whole way from a room view to a close-up, since even two legs in a row
  // at the same place both start from the room. leftLockers is tapped once to solve lock_oke and
  // again to take itm_mago.
  const Touch leftLockers = tap("透明_locker_02_2"), tabby = tap("透明_locker_02_3", "透明_lc2_locker_r_2");
  const Touch scaleBack = tap("透明_locker_02_1", "透明_lc2_scale_1", "透明_lc2_scale_dial_1");
  const Touch barrelLock = tap("透明_bath_04_2", "透明_ba4_taru_2"), gauge = tap("透明_bath_04_3", "透明_ba4_wall_2");
  const Touch shoeLocker3 = tap("透明_lobby_01_2", "透明_lb1_geta_3");
  const Touch shoeLocker25 = tap("透明_lobby_01_2", "透明_lb1_geta_25");
  const Touch axeBox = tap("透明_boiler_02_2", "透明_bo2_r_1"), duct = tap("透明_boiler_02_1", "透明_bo2_duct_1");
  const Touch plate = tap("透明_view_01_1", "透明_v1_tub_2");
  const Touch keeper = tap("透明_lobby_02_11", "透明_lb2_counter_3"),
              painter = tap("透明_bath_01_5", "透明_ba1_pict_00");
  // Three legs start from here: the one that takes itm_key_25, the one that uses key, and the one
  // that solves lock_exit, which adds one more spot to these.
  const Touch behindCounter = tap("透明_lobby_02_11", "透明_lb2_counter_4");
  // No passage leads to bg_op, so the first leg can be played only while the game stands there;
  // its Names(7, "btn_op") is seven taps on the same button. Each flag that opens a passage is
  // stored before the first leg beyond it: lock_towel comes before the lobby legs and lock_poster
  // before the staff legs. The last three legs store nothing, and the final one names no room so
  // that its taps follow straight on from the exit lock.
  return {
      .stage = 0,
      .map = building(),
      .legs = {
          {"bg_op", {tap(Names(7, "btn_op"))}, "オープニング終了"},
          {"bg_locker_02", solve(leftLockers, "lock_oke", "_{:02}_{}", "121321232132321"), "proc_1入力成功"},
          {"bg_locker_02", {leftLockers, tap("透明_lc2_locker_l_mago")}, "itm_mago"},
          {"bg_locker_02",
           {tap("透明_locker_02_3", "透明_lc2_locker_r_1"), use("mago", "透明_lc2_sukima")},
           "itm_coin"},
          {"bg_locker_01",
           {tap("透明_locker_01_1", "透明_lc1_left_4", "透明_lc1_massage"), use("coin_1", "透明_lc1_neko1_00")},
           "proc_3入力成功"},
          {"bg_locker_01", {tap("透明_locker_01_1", "透明_lc1_left_4", "透明_lc1_massage_2")}, "itm_btn1"},
          {"bg_locker_03",
           {tap("透明_locker_03_1", "透明_lc3_door_2"), use("btn1", "透明_lc3_door_lock")},
           "proc_4入力成功"},
          {"bg_locker_03", solve(tap("透明_locker_03_1"), "lock_towel", "_{:02}_{}", "2413"), "proc_4_2入力成功"},

          {"bg_lobby_03", {tap("透明_lobby_03_3", "透明_lb3_kota_1", "透明_lb3_concent")}, "itm_cord"},
          {"bg_locker_01",
           {tap("透明_locker_01_1", "透明_lc1_left_3"), use("cord", "透明_lc1_concent")},
           "proc_5入力成功"},
          {"bg_locker_01", {tap("透明_locker_01_1", "透明_lc1_left_5", "透明_lc1_buru_2")}, "itm_knife"},
          {"bg_lobby_03", {tap("透明_lobby_03_3", "透明_lb3_kota_2"), use("knife", "透明_lb3_toy")}, "itm_toy"},
          {"bg_bath_04", {barrelLock, use("toy", "透明_ba4_taru_lock")}, "proc_6入力成功"},
          {"bg_bath_04",
           solve(barrelLock, "lock_taru", numbered("透明_lock_tarul_{}", 1, 4),
                 names("lock_taru_a3", "lock_taru_b1", "lock_taru_c2", "lock_taru_d5")),
           "proc_8入力成功"},
          {"bg_bath_04", {tap("透明_bath_04_2", "透明_ba4_taru_3")}, "itm_key_locker"},
          {"bg_locker_02", {tabby, use("key_locker", "透明_lc2_neko2_1")}, "proc_9入力成功"},
          {"bg_locker_02", {tabby, tap("透明_lc2_neko2_2")}, "itm_cap1"},
          {"bg_locker_02", {tap("透明_locker_02_32", "透明_lc2_locker_r_open")}, "itm_remocon"},
          {"bg_lobby_03", {tap("透明_lobby_03_4_2", "透明_lb3_bench")}, "itm_map"},
          {"bg_locker_03", {tap("透明_locker_03_3"), use("remocon", "透明_lc3_fan_plane")}, "proc_12入力成功"},
          {"bg_locker_03", {tap("透明_locker_03_2", "透明_lc3_neko2_2")}, "itm_btn2"},
          {"bg_bath_04",
           {tap("透明_bath_04_3", "透明_ba4_wall_1"), use("btn2", "透明_ba4_door_lock")},
           "proc_13入力成功"},
          {"bg_bath_04",
           solve(tap("透明_bath_04_3"), "lock_geta",
                 names("透明_lock_geta_6", "透明_lock_geta_7", "透明_lock_geta_10", "透明_lock_geta_11"),
                 names("lock_geta_06_3", "lock_geta_07_4", "lock_geta_10_3", "lock_geta_11_4")),
           "proc_13_1入力成功"},

          {"bg_boiler_01", {tap("透明_boiler_01_3", "透明_bo1_floor")}, "itm_key_3"},
          {"bg_lobby_01", {shoeLocker3, use("key_3", "透明_lb1_geta_3_1")}, "proc_14入力成功"},
          {"bg_lobby_01", {shoeLocker3, tap("透明_lb1_geta_3_2")}, "itm_driver"},
          {"bg_bath_04", {gauge, tap("透明_ba4_wall_z"), use("driver", "透明_ba4_wall_neji")}, "itm_scale"},
          {"bg_locker_02", {scaleBack, use("driver", "透明_lc2_scale_ura_1")}, "itm_hygro"},
          {"bg_locker_02", {scaleBack, use("scale", "透明_lc2_scale_ura_2")}, "proc_16入力成功"},
          {"bg_bath_04", {gauge, use("hygro", "透明_ba4_wall_z_2")}, "proc_18入力成功"},
          {"bg_boiler_02", solve(axeBox, "lock_scale", "_{:02}_{}", "1325"), "proc_20入力成功"},
          {"bg_boiler_02", {axeBox, tap("透明_bo2_box_ono")}, "itm_ono"},
          {"bg_boiler_02", {tap("透明_boiler_02_2", "透明_bo2_r_2"), use("ono", "透明_bo2_kabu")}, "proc_21入力成功"},
          {"bg_boiler_01", {tap("透明_boiler_01_1", "透明_bo1_neko_itm")}, "itm_coin2"},
          {"bg_boiler_02",
           {tap("透明_boiler_02_3", "透明_bo2_floor_1"), use("driver", "透明_bo2_floor_hole")},
           "proc_22入力成功"},
          {"bg_boiler_02", {tap("透明_boiler_02_3", "透明_bo2_floor_2", "透明_bo2_floor_z")}, "proc_22_2入力成功"},
          {"bg_bath_02", {tap("透明_bath_02_1", "透明_wash_awa_2")}, "itm_cock"},
          {"bg_bath_04",
           {tap("透明_bath_04_1", "透明_ba4_uta_1"), use("cock", "透明_ba4_uta_lock")},
           "proc_23入力成功"},
          {"bg_bath_04", solve(tap("透明_bath_04_1"), "lock_ondo", "_{:02}_{}", "7104"), "proc_24入力成功"},
          {"bg_bath_04", {tap("透明_bath_04_1", "透明_ba4_uta_2", "透明_ba4_neko1_00")}, "itm_btn3"},
          {"bg_lobby_03",
           {tap("透明_lobby_03_2", "透明_lb3_floor_1"), use("btn3", "透明_lb3_floor_lock_1")},
           "proc_25入力成功"},
          {"bg_lobby_03",
           {tap("透明_lobby_03_2", "透明_lock_utase"), press("透明_lock_utase_{}", "1232312")},
           "proc_25_2入力成功"},
          {"bg_lobby_03", {tap("透明_lobby_03_2", "透明_lb3_floor_kyatatsu")}, "itm_kyatatsu"},
          {"bg_boiler_02", {use("kyatatsu", "透明_boiler_02_5")}, "proc_26_1入力成功"},
          {"bg_boiler_02", {duct, use("driver", "透明_bo2_duct_z")}, "proc_26_2入力成功"},
          {"bg_boiler_02",
           {duct, tap("透明_lock_duct_01", "透明_lock_duct_01_A", "透明_lock_duct_02_L", "透明_lock_duct_03_L",
                      "透明_lock_duct_04_F", "透明_lock_duct_05_O", "透明_lock_duct_06_R", "透明_lock_duct_07_C",
                      "透明_lock_duct_08_A", "透明_lock_duct_09_T", "透明_lock_duct_10_S")},
           "proc_26_3入力成功"},

          {"bg_view_02", solve(tap("透明_view_02_1"), "lock_poster", "_{}_{:02}", "2211111212112121"),
           "proc_27入力成功"},
          {"bg_staff", {tap("透明_staff_31", "透明_stf_wall_1", "透明_stf_lever")}, "proc_28入力成功"},
          {"bg_staff",
           solve(tap("透明_staff_1"), "lock_mirror", numbered("透明_lock_mirror_{}", 1, 5),
                 names("lock_mirror_1_09", "lock_mirror_2_10", "lock_mirror_3_03", "lock_mirror_4_01",
                       "lock_mirror_5_04")),
           "proc_29入力成功"},
          {"bg_staff", {tap("透明_staff_1", "透明_stf_fridge_cheese")}, "itm_cheese"},
          {"bg_view_01", {plate, tap("透明_v1_plate")}, "itm_pick"},
          {"bg_view_01", {plate, use("cheese", "透明_v1_plate_2")}, "proc_31入力成功"},
          {"bg_view_01", {tap("透明_view_01_1", "透明_v1_tub_1", "透明_v1_nezu_itm")}, "itm_cap2"},
          {"bg_lobby_02", {keeper, use("pick", "透明_lb2_jiji")}, "proc_32入力成功"},
          {"bg_lobby_02", {keeper, use("cap2", "透明_lb2_jiji_2")}, "proc_33入力成功"},
          {"bg_lobby_02", {keeper, tap("透明_lb2_jiji_3")}, "itm_milk"},
          {"bg_locker_02", {tap("透明_locker_02_4"), use("milk", "透明_lc2_neko3")}, "proc_34入力成功"},
          {"bg_locker_02", {tap("透明_locker_02_4", "透明_lc2_neko3_2")}, "itm_coin3"},
          {"bg_lobby_02",
           {tap("透明_lobby_02_2", "透明_lb2_gacha"), use("coin_3", "透明_lb2_gacha_z")},
           "proc_35入力成功"},
          {"bg_lobby_02", {tap("透明_lobby_02_2", "透明_lb2_gacha_2")}, "itm_magnet1"},
          {"bg_staff",
           solve(tap("透明_staff_4"), "lock_puzzle", numbered("透明_lock_puzzle_{}1", 1, 8),
                 spelled("lock_puzzle_{}_{:02}", "38632584")),
           "proc_36入力成功"},
          {"bg_staff", {tap("透明_staff_4", "透明_stf_drawer_scissors")}, "itm_scissors"},
          {"bg_staff", {tap("透明_staff_2"), use("scissors", "透明_stf_himo")}, "itm_himo"},
          {"bg_staff", {inspect("magnet1"), use("himo", "透明_z_itm_magnet1")}, "itm_magnet2"},
          {"bg_locker_03",
           {tap("透明_locker_03_41", "透明_lc3_wash_1", "透明_lc3_basin"), use("magnet2", "透明_lc3_pipe")},
           "itm_wind"},
          {"bg_lobby_03",
           {tap("透明_lobby_03_1", "透明_lb3_clock"), use("wind", "透明_lb3_clock_z")},
           "proc_39入力成功"},

          {"bg_lobby_02", {behindCounter, tap("透明_lb2_counter_z_key")}, "itm_key_25"},
          {"bg_lobby_01", {shoeLocker25, use("key_25", "透明_lb1_geta_25_1")}, "proc_41入力成功"},
          {"bg_lobby_01", {shoeLocker25, tap("透明_lb1_geta_25_2")}, "itm_penki"},
          {"bg_bath_01", {painter, use("penki", "透明_ba1_jiji")}, "proc_42入力成功"},
          {"bg_bath_01", {painter, tap("透明_ba1_jiji_2")}, "itm_key"},
          {"bg_lobby_02",
           {behindCounter, tap("透明_lb2_counter_z"), use("key", "透明_lb2_counter_door")},
           "proc_43入力成功"},
          {"bg_bath_01", {tap("透明_bath_01_5")}},
          {"bg_lobby_02", solve(tap(behindCounter.spots, "透明_lb2_counter_z_2"), "lock_exit", "_{}_{}", "2625")},
          {"", {tap("透明_オールクリアー", Names(8, "btn_ed"))}}}};
}

}  // namespace playthrough
