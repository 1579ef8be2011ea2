/*
 * Decides what the player gains from a spot and what the scene looks like afterwards. Simple finds
 * are table rows passed on to bindPickUps(); an exchange uses the same kind of row but also gives
 * up an older item and shows a chosen close-up. Both ways file the row in pickUps_ under its item.
 * Tying the magnet to the string stands apart, since it starts from an item's own close-up and
 * turns two items into one.
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindItems() {
  // The hint's name arrives by reference, often to a temporary, so the inner lambda keeps a copy
  // for when the item is taken.
  const auto advice = [this](const Name& hintName) -> Action { return [this, hintName] { advise(hintName); }; };

  // What lies about.
  bindFinds(
      {{.spot = "透明_lc2_locker_l_mago", .item = "mago", .hides = {"lc2_locker_l_mago"}, .then = advice("1002")},
       {.spot = "透明_ba4_taru_3", .item = "key_locker", .hides = {"ba4_taru_key"}, .then = advice("1007")},
       {.spot = "透明_lc2_locker_r_open", .item = "remocon", .hides = {"lc2_locker_r_open_remocon"}},
       {.spot = "透明_lb3_bench", .item = "map", .hides = names("lb3_bench_map", "obj_lobby_03_map")},
       {.spot = "透明_bo1_floor", .item = "key_3", .hides = names("bo1_floor_key", "obj_boiler_01_key")},
       {.spot = "透明_lb1_geta_3_2", .item = "driver", .hides = {"lb1_geta_3_driver"}, .then = advice("1011")},
       {.spot = "透明_bo2_box_ono", .item = "ono", .hides = names("bo2_r_ono", "bo2_box_ono"), .then = advice("1013")},
       {.spot = "透明_wash_awa_2", .item = "cock", .hides = names("ba2_wash_cock", "obj_bath_02_cock")},
       {.spot = "透明_lb3_floor_kyatatsu", .item = "kyatatsu", .hides = {"lb3_floor_kyatatsu"}, .then = advice("1017")},
       {.spot = "透明_stf_fridge_cheese", .item = "cheese", .hides = {"stf_fridge_cheese"}, .then = advice("1020")},
       {.spot = "透明_v1_plate",
        .item = "pick",
        .hides = names("v1_plate_pick", "v1_plate_pick_tub", "obj_view_01_pick"),
        .turnsOn = {"透明_v1_plate_2"}},
       {.spot = "透明_lb2_jiji_3", .item = "milk", .hides = {"lb2_jiji_milk"}},
       {.spot = "透明_stf_drawer_scissors",
        .item = "scissors",
        .hides = {"stf_drawer_scissors"},
        .then = advice("1024")},
       {.spot = "透明_lb2_counter_z_key", .item = "key_25", .hides = {"lb2_counter_z_key"}},
       {.spot = "透明_lb1_geta_25_2", .item = "penki", .hides = {"lb1_geta_25_penki"}, .then = advice("1028")}},
      First::Nothing);

  // What a cat holds out while it is still saying thank you.
  bindFinds({{.spot = "透明_lc1_massage_2", .item = "btn1", .hides = {"lc1_massage_neko_itm"}},
             {.spot = "透明_lc1_buru_2", .item = "knife", .hides = {"lc1_buru_neko_itm"}, .then = advice("1005")},
             {.spot = "透明_lc3_neko2_2",
              .item = "btn2",
              .hides = {"lc3_neko2_itm"},
              .shows = {"lc3_neko2_anm_03"},
              .then = advice("1009")},
             {.spot = "透明_bo1_neko_itm",
              .item = "coin_2",
              .hides = names("bo1_neko_itm", "bo1_neko_00", numbered("bo1_neko_anm_{:02}", 1, 4)),
              .then = [this] { adviseAfterStokersCoin(); }},
             {.spot = "透明_ba1_jiji_2",
              .item = "key",
              .hides = names("ba1_jiji_itm", "obj_bath_01_jiji"),
              .shows = names("ba1_jiji_penki", "obj_bath_01_jiji_penki", "ba1_pict_jiji_penki"),
              .then = advice("1029")}},
            First::CloseDialogue);

  bindExchange({.spot = "透明_v1_nezu_itm", .item = "cap2", .hides = {"v1_nezu_itm"}, .then = advice("1021")}, "cap1",
               "cap1", First::Nothing);
  // The item given up and the close-up shown differ here: coin_2 is consumed if it was taken,
  // coin_3 goes into the box, and the close-up is coin_1's. It is coin_3 that the capsule machine
  // then asks for.
  bindExchange({.spot = "透明_lc2_neko3_2",
                .item = "coin_3",
                .hides = {"lc2_neko3_itm"},
                .shows = {"lc2_neko3_milk"},
                .then = advice("1022")},
               "coin_2", "coin_1", First::CloseDialogue);

  bind("透明_z_itm_magnet1", [this] { tieMagnetWhileHolding("himo"); });
  bind("透明_z_itm_himo", [this] { tieMagnetWhileHolding("magnet1"); });
}

void st0::bindFinds(const std::vector<PickUp>& rows, First first) {
  bindPickUps(rows, first);
  // Rows are filed by item, so a second row for the same item would replace the first in this map.
  for (const PickUp& row : rows) pickUps_[row.item] = row;
}

// A second cap or coin: the close-up shows the one that is handed over, and the box holds the pair.
void st0::bindExchange(const PickUp& row, const Name& oldItem, const Name& closeUpItem, First first) {
  pickUps_[row.item] = row;
  // The row is copied into the handler, because the caller builds it as a temporary that is gone
  // by the time of the tap.
  bind(row.spot, [=, this] {
    if (first == First::CloseDialogue) closeDialogue();
    consumeIfTaken(oldItem);
    give(row.item);
    push(itemId(closeUpItem));
    showAsTaken(row);
  });
}

// The stoker's coin can be left in his paw, and then there is none to give up.
void st0::consumeIfTaken(const Name& item) {
  if (done(itemFlag(item))) consume(item);
}

void st0::showAsTaken(const PickUp& row) {
  off(row.spot);
  hide(row.hides);
  show(row.shows);
  on(row.turnsOn);
  // Not every row has to carry a follow-up, so an empty one is skipped.
  if (row.then) row.then();
}

void st0::tieMagnetWhileHolding(const Name& other) {
  // It works from either side: tapping the magnet while holding himo, or the string while holding
  // magnet1. Both parts are consumed whichever was held, and both spots go off so that the tie
  // cannot be made twice.
  if (!accepts(other)) return;
  consume("magnet1");
  consume("himo");
  off("透明_z_itm_magnet1", "透明_z_itm_himo");
  give("magnet2");
  // Replaces the close-up instead of adding one, since the part it showed has just been consumed.
  replace(itemId("magnet2"));
}

}  // namespace stages
