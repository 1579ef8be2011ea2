/*
 * Lays out the mansion as a straight line of rooms from ex_01 to ex_07, with side rooms off ex_03,
 * ex_05, ex_06 and ex_07, and connects hot-spots to their close-ups. These links are fixed;
 * progress shows in which spots are turned on. 透明_ex_06a_04 and 透明_ex_06a_05, for example, are
 * both bound here, but using gun_4 turns the first off and the second on.
 */
#include "stages/st2/st2.h"

namespace stages {

void st2::bindRooms() {
  // Each move has a way back except the one into ex_07a.
  bindMoves({
      {"移動_ex_01_go", "ex_02"},    {"移動_ex_02_back", "ex_01"}, {"移動_ex_02_go", "ex_03"},
      {"移動_ex_03_back", "ex_02"},  {"移動_ex_03_左", "ex_03a"},  {"移動_ex_03a_back", "ex_03"},
      {"移動_ex_03_go", "ex_04"},    {"移動_ex_04_back", "ex_03"}, {"移動_ex_04_go", "ex_05"},
      {"移動_ex_05_back", "ex_04"},  {"移動_ex_05_左", "ex_05a"},  {"移動_ex_05a_back", "ex_05"},
      {"移動_ex_05_go", "ex_06"},    {"移動_ex_06_back", "ex_05"}, {"移動_ex_06_右", "ex_06a"},
      {"移動_ex_06a_back", "ex_06"}, {"移動_ex_06_go", "ex_07"},   {"移動_ex_07_back", "ex_06"},
      {"移動_ex_07_左", "ex_07a"},
  });

  // The side rooms of the first two rooms are close-ups, although arrows lead to them.
  bindOpeners({
      {"移動_ex_01_左", "up_ex_01_room"},         {"透明_ex_01_room", "up_ex_01_room_candle"},
      {"透明_ex_01_1", "up_ex_01_box"},           {"透明_lock_input_20", "lock_input_20"},
      {"移動_ex_02_左", "up_ex_02_room"},         {"透明_ex_02_room_1", "up_ex_02_room_box2"},
      {"透明_ex_02_room_2", "up_ex_02_room_box"}, {"透明_ex_02_room_box2", "up_ex_02_room_box2_up"},
      {"透明_ex_02_box", "up_ex_02_box_up"},      {"透明_ex_04_1", "up_ex_04_tree"},
      {"透明_ex_04_2", "up_ex_04_box"},           {"透明_lock_input_22", "lock_input_22"},
      {"透明_ex_05a_box", "up_ex_05_a_box"},      {"透明_ex_05a_ward", "up_ex_05_a_ward"},
      {"透明_ex_05a_fire", "up_ex_05_a_fire"},    {"透明_lock_input_25", "lock_input_25"},
      {"透明_ex_06a_01", "up_ex_06_a_box"},       {"透明_ex_06a_02", "up_ex_06_a_bath"},
      {"透明_ex_06a_03", "up_ex_06_a_oil"},       {"透明_ex_06a_04", "up_ex_06_a_ue"},
      {"透明_ex_06a_05", "up_ex_06_a_tage"},      {"透明_lock_input_24", "lock_input_24"},
  });
}

}  // namespace stages
