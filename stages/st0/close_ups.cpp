/*
 * Connects spots with the close-ups they open, and with what is heard or said on the way in. Plain
 * connections are rows in tables, one for each area, that go through a single loop; spots whose
 * result depends on progress get a condition or an action of their own. The characters are bound
 * separately, because opening their close-ups also starts a complaint or a sound. The actions test
 * progress when they run, not when they are bound, so a flag set by an event handler changes the
 * next visit without any rebinding.
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindCloseUps() {
  // A row is a spot and the close-up it opens, and close-ups nest: 透明_locker_02_1 opens
  // up_lc2_scale, 透明_lc2_scale_1 goes on to up_lc2_scale_dial, and 透明_lc2_scale_dial_1 to
  // up_lc2_scale_ura. Event handlers switch some of these spots on and off by the same names, so a
  // renamed spot must be changed there too.
  const std::vector<Opener> lockerRooms{{"透明_locker_01_1", "up_lc1_left"},
                                        {"透明_locker_01_2", "up_lc1_towel"},
                                        {"透明_lc1_left_1", "up_lc1_pos_r"},
                                        {"透明_lc1_left_2", "up_lc1_pos_l"},
                                        {"透明_lc1_left_3", "up_lc1_concent"},
                                        {"透明_lc1_left_4", "up_lc1_massage"},
                                        {"透明_lc1_left_5", "up_lc1_buru"},
                                        {"透明_lc1_towel_1", "up_lc1_towel_red"},
                                        {"透明_lc1_towel_2", "up_lc1_towel_blue"},
                                        {"透明_locker_02_1", "up_lc2_scale"},
                                        {"透明_locker_02_2", "up_lc2_locker_l"},
                                        {"透明_locker_02_3", "up_lc2_locker_r"},
                                        {"透明_locker_02_32", "up_lc2_locker_r_open"},
                                        {"透明_lc2_locker_r_1", "up_lc2_sukima"},
                                        {"透明_lc2_scale_1", "up_lc2_scale_dial"},
                                        {"透明_lc2_scale_dial_1", "up_lc2_scale_ura"},
                                        {"透明_locker_03_1", "up_lc3_door"},
                                        {"透明_locker_03_3", "up_lc3_fan"},
                                        {"透明_locker_03_41", "up_lc3_wash"},
                                        {"透明_locker_03_42", "up_lc3_wash"},
                                        {"透明_lc3_basin", "up_lc3_pipe"},
                                        {"透明_lc3_door_2", "up_lc3_door_lock"},
                                        {"透明_lc3_towel_1", "up_lc3_towel_black"},
                                        {"透明_lc3_towel_2", "up_lc3_towel_green"},
                                        {"透明_lc3_wash_1", "up_lc3_basin"},
                                        {"透明_lc3_wash_2", "up_lc3_towel"}};
  // Different spots may lead to one close-up. 透明_bath_01_1 and 透明_bath_01_5 both open
  // up_ba1_pict_00, and closeForTheNight() turns on the second; 透明_ba2_oke and 透明_bath_03_1 both
  // reach up_ba2_tile. 透明_wash_awa_1 goes off when the valve is opened.
  const std::vector<Opener> bath{{"透明_bath_01_1", "up_ba1_pict_00"},
                                 {"透明_bath_01_2", "up_ba1_tub1"},
                                 {"透明_bath_01_3", "up_ba1_tub2"},
                                 {"透明_bath_01_4", "up_ba1_tub3"},
                                 {"透明_bath_01_5", "up_ba1_pict_00"},
                                 {"透明_ba1_tub1", "up_ba1_thermo1"},
                                 {"透明_ba1_tub2_1", "up_ba1_thermo2"},
                                 {"透明_ba1_tub3_1", "up_ba1_thermo3"},
                                 {"透明_bath_02_1", "up_ba2_wash"},
                                 {"透明_bath_02_2", "up_ba2_oke"},
                                 {"透明_ba2_oke", "up_ba2_tile"},
                                 {"透明_wash_awa_1", "up_ba2_shower"},
                                 {"透明_bath_03_1", "up_ba2_tile"},
                                 {"透明_bath_03_2", "up_ba3_wash_l"},
                                 {"透明_bath_03_3", "up_ba3_wash_r"},
                                 {"透明_ba3_mirror_l1", "up_ba3_mirror_l1_z"},
                                 {"透明_ba3_mirror_l2", "up_ba3_mirror_l2_z_00"},
                                 {"透明_ba3_mirror_l2_z", "up_ba3_mirror_l2_z"},
                                 {"透明_ba3_mirror_l3", "up_ba3_mirror_l3_z_00"},
                                 {"透明_ba3_mirror_l3_z", "up_ba3_mirror_l3_z"},
                                 {"透明_ba3_mirror_r1", "up_ba3_mirror_r1_z"},
                                 {"透明_ba3_mirror_r2", "up_ba3_mirror_r2_z"},
                                 {"透明_ba3_mirror_r3", "up_ba3_mirror_r3_z"},
                                 {"透明_ba3_wash_l_1", "up_ba3_mirror_l1"},
                                 {"透明_ba3_wash_l_2", "up_ba3_mirror_l2"},
                                 {"透明_ba3_wash_l_3", "up_ba3_mirror_l3"},
                                 {"透明_ba3_wash_r_1", "up_ba3_mirror_r1"},
                                 {"透明_ba3_wash_r_2", "up_ba3_mirror_r2"},
                                 {"透明_ba3_wash_r_3", "up_ba3_mirror_r3"},
                                 {"透明_bath_04_1", "up_ba4_uta"},
                                 {"透明_bath_04_2", "up_ba4_taru"},
                                 {"透明_bath_04_3", "up_ba4_wall"},
                                 {"透明_ba4_taru_2", "up_ba4_taru_lock"},
                                 {"透明_ba4_uta_1", "up_ba4_uta_lock"},
                                 {"透明_ba4_wall_1", "up_ba4_door_lock"},
                                 {"透明_ba4_wall_2", "up_ba4_wall_z"},
                                 {"透明_ba4_wall_z", "up_ba4_wall_neji"}};
  // 透明_lb2_counter_z leads to the locked door behind the counter. Once the key has turned,
  // onTap透明_lb2_counter_door() swaps that spot for 透明_lb2_counter_z_2, which leads to up_lb2_exit.
  const std::vector<Opener> lobby{{"透明_lobby_01_1", "up_lb1_door"},
                                  {"透明_lobby_01_2", "up_lb1_geta"},
                                  {"透明_lb1_geta_25", "up_lb1_geta_25"},
                                  {"透明_lb1_geta_3", "up_lb1_geta_3"},
                                  {"透明_lobby_02_11", "up_lb2_counter"},
                                  {"透明_lobby_02_2", "up_lb2_gacha"},
                                  {"透明_lobby_02_21", "up_lb2_counter"},
                                  {"透明_lobby_02_3", "up_lb2_pos1"},
                                  {"透明_lobby_02_4", "up_lb2_pos2"},
                                  {"透明_lb2_counter_1", "up_lb2_milk"},
                                  {"透明_lb2_counter_2", "up_lb2_soap"},
                                  {"透明_lb2_counter_4", "up_lb2_counter_z"},
                                  {"透明_lb2_counter_z", "up_lb2_counter_door"},
                                  {"透明_lb2_counter_z_2", "up_lb2_exit"},
                                  {"透明_lb2_gacha", "up_lb2_gacha_z"},
                                  {"透明_lobby_03_1", "up_lb3_clock"},
                                  {"透明_lobby_03_2", "up_lb3_floor"},
                                  {"透明_lobby_03_3", "up_lb3_kota"},
                                  {"透明_lobby_03_4", "up_lb3_bench"},
                                  {"透明_lobby_03_4_2", "up_lb3_bench2"},
                                  {"透明_lobby_03_5", "up_lb3_play_z"},
                                  {"透明_lb3_clock", "up_lb3_clock_z"},
                                  {"透明_lb3_floor_1", "up_lb3_floor_lock"},
                                  {"透明_lb3_kota_1", "up_lb3_concent"},
                                  {"透明_lb3_kota_2", "up_lb3_toy"}};
  // The floor works in two stages: 透明_bo2_floor_1 leads to the hatch, and when that has been
  // prised up 透明_bo2_floor_2 takes over and leads to the valve in up_bo2_floor_z.
  const std::vector<Opener> boilerRoom{{"透明_boiler_01_3", "up_bo1_floor"},
                                       {"透明_boiler_02_1", "up_bo2_duct"},
                                       {"透明_boiler_02_2", "up_bo2_r"},
                                       {"透明_boiler_02_3", "up_bo2_floor"},
                                       {"透明_bo2_floor_1", "up_bo2_floor_hole"},
                                       {"透明_bo2_floor_2", "up_bo2_floor_z"},
                                       {"透明_bo2_r_1", "up_bo2_box"},
                                       {"透明_bo2_r_2", "up_bo2_kabu"}};
  const std::vector<Opener> upstairs{{"透明_view_01_1", "up_v1_tub"},   {"透明_v1_tub_2", "up_v1_plate"},
                                     {"透明_view_02_1", "up_v2_door"},  {"透明_v2_door_1", "up_v2_door_z"},
                                     {"透明_staff_1", "up_stf_fridge"}, {"透明_staff_2", "up_stf_himo"},
                                     {"透明_staff_31", "up_stf_wall"},  {"透明_staff_32", "up_stf_wall"},
                                     {"透明_staff_4", "up_stf_drawer"}, {"透明_stf_wall_1", "up_stf_lever"}};
  // The braces form a std::initializer_list, so the areas must share one type. A new area has to
  // be a std::vector<Opener> and be named here, or its spots stay unbound.
  for (const auto& area : {lockerRooms, bath, lobby, boilerRoom, upstairs}) bindOpeners(area, First::CloseDialogue);

  // The fridge's sign asks for caps, so a player offers them there; it takes nothing, and says so.
  bind("透明_lb2_milk", [this] {
    // An empty-handed tap passes without a refusal.
    if (holdingAny()) refuse();
  });

  // The furnace door swings shut whenever the hero looks away.
  bindOpeners({{.spot = "透明_boiler_01_2", .closeUp = "up_bo1_boiler", .then = [] { show("bo1_boiler_close"); }}},
              First::CloseDialogue);

  // This condition and the one in the tap handler below must agree. Placing the kyatatsu records
  // proc_26_1入力成功: until then a tap brings only a remark, and afterwards it opens up_bo2_duct_z.
  opensCloseUpWhile("透明_bo2_duct_1", [this] { return done("proc_26_1入力成功"); });
  bind("透明_bo2_duct_1", [this] { done("proc_26_1入力成功") ? push("up_bo2_duct_z") : say("bg_altar_f高くて"); });

  bind("透明_lb1_door", [this] { say("bg_altar_fビクともしない"); });
  // Opening the valve switches this spot off, so the remark belongs to the time before the shower
  // runs.
  bind("透明_ba2_shower", [this] { say("bg_altar_fシャワー"); });
  bind("透明_lc1_plug", [this] { say("bg_altar_fこれ以上"); });
}

// Binds the close-ups that have someone in them. Cats with a plain complaint share one table and
// one action; the keeper and the others whose sounds follow rules of their own get separate
// actions below it.
void st0::bindCharacters() {
  const struct {
    Name spot, closeUp, scriptKey;
    Name helped;  // The flag that ends the complaint, where the cat can still be visited afterwards.
    // The voice comes after the flag in a row, so a row that needs another voice must fill in
    // helped as well. Only 透明_locker_03_2 does so, with "koneko".
    Name voice = "neko";
  } complaints[] = {
      {"透明_lb3_bench_neko", "up_lb3_neko", "bg_altar_f連れを"},
      {"透明_ba4_taru_1", "up_ba4_neko2", "bg_altar_f出られないにゃ"},
      {"透明_lc3_door_1", "up_lc3_neko1", "bg_altar_fドアが"},
      {"透明_lc2_scale_2", "up_lc2_neko1_00", "bg_altar_f体重計"},
      {"透明_lc1_massage", "up_lc1_neko1_00", "bg_altar_fコイン落とし"},
      {"透明_lc1_buru", "up_lc1_neko2_00", "bg_altar_fブルブル動かない"},
      {"透明_locker_02_4", "up_lc2_neko3", "bg_altar_fのぼせたにゃ", "proc_34入力成功"},
      {"透明_ba4_uta_2", "up_ba4_neko1_00", "bg_altar_f今日は", "proc_24入力成功"},
      {"透明_boiler_01_1", "up_bo1_neko", "bg_altar_f骨折したけど", "proc_21入力成功"},
      {"透明_locker_03_2", "up_lc3_neko2", "bg_altar_f紙飛行機", "proc_12入力成功", "koneko"},
      {"透明_lc2_locker_r_2", "up_lc2_neko2", "bg_altar_fロッカーの鍵", "proc_9入力成功"},
  };
  for (const auto& cat : complaints) {
    // The row is captured by copy. The action runs on a later tap, when the table, a local of this
    // function, no longer exists.
    const Action complain = [this, cat] {
      // An empty flag means the complaint never ends. With a flag it stops once that progress is
      // made: 透明_boiler_01_1 complains until proc_21入力成功 is recorded by splitting the wood, and
      // then opens its close-up in silence.
      if (cat.helped.empty() || !done(cat.helped)) meow(cat.scriptKey, cat.voice);
    };
    bindOpeners({{.spot = cat.spot, .closeUp = cat.closeUp, .then = complain}});
  }

  // The pick sets proc_32入力成功 by waking the keeper. From then on this returns at once, neither
  // snoring nor closing the dialogue.
  const Action snore = [this] {
    if (done("proc_32入力成功")) return;
    sound("ibiki");
    closeDialogue();
  };
  // Only the sound depends on progress: it stops when the wood has been split, while the line is
  // spoken on every visit.
  const Action boast = [this] {
    if (!done("proc_21入力成功")) sound("kata");
    say("bg_altar_fこれくらいで熱いなんて");
  };
  // These two are bound without First::CloseDialogue, unlike the pair below: snore closes the
  // dialogue itself, and only while the keeper sleeps, and boast goes straight on to its own line.
  bindOpeners({{.spot = "透明_lb2_counter_3", .closeUp = "up_lb2_jiji", .then = snore},
               {.spot = "透明_ba1_tub2_2", .closeUp = "up_ba1_neko1", .then = boast}});

  // Handing over the paint sets proc_42入力成功, so the keeper sighs only until he has it.
  const Action sigh = [this] {
    if (!done("proc_42入力成功")) sound("jiji");
  };
  bindOpeners({{.spot = "透明_v1_tub_1", .closeUp = "up_v1_nezu", .then = [] { sound("nezu"); }},
               {.spot = "透明_ba1_pict_00", .closeUp = "up_ba1_jiji", .then = sigh}},
              First::CloseDialogue);
}

}  // namespace stages
