/*
 * Wires up movement between the rooms and the map of each area. bindRooms() and bindDoors() tie
 * tap spots to target rooms, and the moves into the first bath screen also run enterBath(), which
 * redraws it once the key is gone. bindAreaMaps() gives the map spots of an area one shared
 * handler, openAreaMap(), which may show an ad and then picks the map picture from the progress
 * flags. The bind methods are called once each from setup().
 */
#include <fmt/core.h>

#include "ads/ad.h"
#include "framework/integers.h"
#include "stages/st0/st0.h"

namespace stages {

void st0::bindRooms() {
  // The three moves in this table that end in bg_bath_01 all carry this action. A new way into
  // that room needs it too, or the old picture of the keeper stays up.
  const Action intoBath = [this] { enterBath(); };
  // 右 and 左 go round a ring in opposite directions: from locker 01, 右 leads to 02, 03 and back to
  // 01, while 左 leads to 03, 02 and 01.
  bindMoves({{"移動_locker_01_右", "bg_locker_02"},
             {"移動_locker_01_左", "bg_locker_03"},
             {"移動_locker_02_右", "bg_locker_03"},
             {"移動_locker_02_左", "bg_locker_01"},
             {"移動_locker_03_右", "bg_locker_01"},
             {"移動_locker_03_左", "bg_locker_02"},
             {"透明_locker_01_3", "bg_bath_01", intoBath},
             {"透明_bath_03_0", "bg_locker_01"},
             {"移動_bath_01_右", "bg_bath_02"},
             {"移動_bath_01_左", "bg_bath_04"},
             {"移動_bath_02_右", "bg_bath_03"},
             {"移動_bath_02_左", "bg_bath_01", intoBath},
             {"移動_bath_03_右", "bg_bath_04"},
             {"移動_bath_03_左", "bg_bath_02"},
             {"移動_bath_04_右", "bg_bath_01", intoBath},
             {"移動_bath_04_左", "bg_bath_03"},
             {"移動_lobby_01_右", "bg_lobby_02"},
             {"移動_lobby_01_左", "bg_lobby_03"},
             {"移動_lobby_02_右", "bg_lobby_03"},
             {"移動_lobby_02_左", "bg_lobby_01"},
             {"移動_lobby_03_右", "bg_lobby_01"},
             {"移動_lobby_03_左", "bg_lobby_02"},
             {"移動_lobby_01_back", "bg_locker_03"}},
            First::CloseDialogue);
  // The view is no ring: 右 leads from 01 to 02, and only 左 leads back.
  bindMoves({{"移動_boiler_01_tum", "bg_boiler_02"},
             {"移動_boiler_02_tum", "bg_boiler_01"},
             {"透明_boiler_02_4", "bg_bath_04"},
             {"移動_view_01_右", "bg_view_02"},
             {"移動_view_02_左", "bg_view_01"},
             {"移動_view_01_back", "bg_boiler_02"},
             {"移動_staff_back", "bg_view_02"}});
}

// These doors are passed from inside a close-up.
void st0::bindDoors() {
  bindMoves({{"透明_ba4_wall_1_2", "bg_boiler_01"}, {"透明_bo2_duct_2", "bg_view_01"}}, First::CloseCloseUp);
  bind("透明_lc3_door_3", [this] {
    closeDialogue();
    close();
    room("bg_lobby_01");
  });
  // Two close() calls, because this door is reached two close-ups deep; the room changes only
  // after both.
  bind("透明_v2_door_z", [this] {
    close();
    close();
    room("bg_staff");
  });
}

// Once he has given away the key, the keeper finishes the mural while the hero is not looking.
void st0::enterBath() {
  // This runs again on each later entry. It sets the same pictures every time, so repeating it
  // changes nothing.
  if (!done("itm_key")) return;
  hide("obj_bath_01_jiji_penki", "obj_locker_01_jiji", "obj_locker_01_pict");
  show("obj_bath_01_pict", "ba1_pict");
  off("透明_ba1_pict_00");
}

void st0::bindAreaMaps() {
  const struct {
    Name name;
    Names spots;
    // The lowest map number this area can have, used as the floor of the search in openAreaMap().
    int firstStage;
  } areas[] = {
      {"locker", numbered("透明_locker_{:02}_map", 1, 3), 0}, {"bath", numbered("透明_bath_{:02}_map", 1, 4), 0},
      {"lobby", numbered("透明_lobby_{:02}_map", 1, 3), 1},   {"boiler", numbered("透明_boiler_{:02}_map", 1, 2), 2},
      {"view", numbered("透明_view_{:02}_map", 1, 2), 3},     {"staff", names("透明_staff_map"), 4}};
  for (const auto& area : areas) {
    for (const Name& spot : area.spots) {
      opensCloseUpWhile(spot, [] { return true; });
      // The area is captured by value: the array is local to this method, and a reference would
      // dangle by the time of a tap.
      bind(spot, [this, area] { openAreaMap(area.name, area.firstStage); });
    }
  }
}

void st0::openAreaMap(const Name& area, int firstStage) {
  // A higher setting makes the ad more frequent, and 0 rules it out, since no draw lies below 0.
  // The map opens whether or not an ad was found.
  if (com::quorbel::integerSetting("mapインターステイシャル比率", 100) > platform::engine().randomRange(0, 100)) {
    platform::log::info("hit");
    if (const auto frame = com::quorbel::ad::Ad::getインターステシャル("起動後インターステシャル")) frame->show();
  }
  // The lobby, the boiler room, the roof and the staff room come on the map as these open them.
  const Names openings{"proc_4_2入力成功", "proc_13_1入力成功", "proc_26_3入力成功", "proc_27入力成功"};
  // Counts down from the last opening to the latest one done, but not below firstStage. For the
  // bath with only the first two flags set, stage goes 4, 3, 2 and the map is "map_02_bath". The
  // staff room starts at its floor of 4 and always gets "map_04_staff".
  auto stage = std::ssize(openings);
  while (stage > firstStage && !done(openings[stage - 1])) --stage;
  push(fmt::format("map_{:02}_{}", stage, area));
}

}  // namespace stages
