/*
 * Declares a stage whose puzzles are driven by taps. setup() runs the bind methods, which attach
 * handlers to named spots, and calls 画面描画() last, when the handlers are in place. A handler that
 * returns Routine can pause between the steps of an animation, while a void one runs straight
 * through. Progress is mostly kept as named flags, so the members at the end hold little more than
 * page counters and lookups. The declarations are grouped by the source file that defines them.
 */
#pragma once

#include <map>

#include "stages/stage.h"

namespace stages {

// The bathhouse whose guests are cats. The hero helps each of them, brings on closing time and leaves by the back door.
class st0 : public Stage {
 public:
  st0() : Stage(0, "02_up") {}

 private:
  // What one tap changes in a picture story: the pictures that go and those that come. Either list
  // may be empty, as on a last page that shows nothing new.
  struct Page {
    Names hides, shows;
  };

  // st0.cpp
  void setup() override;
  // Turns "coin_1" into "coin1" by joining "coin" and the last character; a name without the
  // "coin_" prefix comes back as it is.
  Name pictureName(const Name& item) const override;
  // The first coin is the exception: "coin_1" gives "itm_coin", while "coin_2" gives "itm_coin2".
  // Code that asks done() about a coin must use these spellings.
  Name itemFlag(const Name& item) const override;
  // A caller must return at once on false. On true the item is already spent and the flag set, so
  // the caller has to see the use through. With an empty progress no flag is set.
  bool beginUse(const Name& item, const Name& progress = "");
  void refuse() override;
  // Gives the item first and then opens its close-up on top of the current screen.
  void giveAndShow(const Name& item);
  void meow(const Name& scriptKey, const Name& voice = "neko");

  // hints.cpp
  void advise(const Name& hintName);
  // The adviseAfter methods are called by the event that completes a step. The one for the string,
  // for instance, runs right after the string has been given.
  void adviseAfterStokersCoin();
  void adviseAfterValve();
  void adviseAfterMagnet();
  void adviseAfterString();

  // rooms.cpp
  void bindRooms();
  void bindDoors();
  // Attached to the moves that lead to bg_bath_01; it does nothing until the key's flag is set.
  void enterBath();
  void bindAreaMaps();
  // firstStage is the smallest map number drawn for the area; a later opening raises the number up
  // to 4.
  void openAreaMap(const Name& area, int firstStage);

  // close_ups.cpp
  void bindCloseUps();
  void bindCharacters();

  // story.cpp
  void bindStory();
  // Static, since all it needs comes in as arguments. The counter is passed by reference because
  // the call advances it, and the opening and the ending each have their own.
  static bool turnPage(const std::vector<Page>& pages, int& counter);
  void onTapbtn_op();
  Routine onTap透明_オールクリアー();
  void onTapbtn_ed();

  // locks.cpp
  void bindLocks();
  void bindLockDials();
  Routine lobbyDoorOpens();
  Routine barrelPops();
  Routine fallsPour();
  Routine backDoorOpens();

  // maze.cpp
  void bindMaze();
  void leaveJunction(const Names& letters);
  // The lists and names come by value on purpose. A coroutine goes on after its caller's
  // temporaries are gone, so a reference parameter could dangle after the first pause.
  Routine crawl(Names letters, Name way);
  Routine crawlOn(Names letters, Name way, Name nextScreen);
  Routine crawlIntoDeadEnd(Names letters, Name way);
  Routine crawlOut(Names letters);
  void learnWayToRoof();

  // items.cpp
  void bindItems();
  void bindFinds(const std::vector<PickUp>& rows, First first);
  void bindExchange(const PickUp& row, const Name& oldItem, const Name& closeUpItem, First first);
  void consumeIfTaken(const Name& item);
  void tieMagnetWhileHolding(const Name& other);
  static void showAsTaken(const PickUp& row);

  // locker_events.cpp
  void bindLockerEvents();
  Routine onTap透明_lc1_concent();
  Routine onTap透明_lc1_neko1_00();
  Routine onTap透明_lc2_neko2_1();
  Routine onTap透明_lc2_neko2_2();
  Routine onTap透明_lc2_neko3();
  Routine onTap透明_lc2_scale_ura_1();
  Routine onTap透明_lc2_scale_ura_2();
  Routine onTap透明_lc2_sukima();
  Routine onTap透明_locker_02_1_2();
  Routine onTap透明_lc3_door_lock();
  Routine onTap透明_lc3_fan_plane();
  Routine onTap透明_lc3_pipe();
  Routine scaleShow();
  static Routine unscrew(Names turns, Name gauge);
  static void startBeltShaker();
  static void startMassageChair();
  static void sendCoupleHome();
  static void takeHygrometerOffScale();
  void gatherAtScale();

  // lobby_events.cpp
  void bindLobbyEvents();
  Routine openShoeLocker(Name number, Name progress, Name content);
  Routine onTap透明_lb2_counter_door();
  Routine onTap透明_lb2_gacha_z();
  Routine onTap透明_lb2_gacha_2();
  Routine onTap透明_lb2_jiji();
  Routine onTap透明_lb2_jiji_2();
  Routine onTap透明_lb3_clock_z();
  Routine onTap透明_lb3_concent();
  Routine onTap透明_lb3_floor_lock_1();
  Routine onTap透明_lb3_toy();
  static void wakeKeeper();
  static Routine windSpring(Names turn, double lastRest);
  void closeForTheNight();

  // bath_events.cpp
  void bindBathEvents();
  Routine onTap透明_ba1_jiji();
  Routine fitCheckButton(Name item, Name progress, Name panel, Name panelOpener, Name lock);
  Routine onTap透明_ba4_neko1_00();
  Routine onTap透明_ba4_taru_lock();
  Routine onTap透明_ba4_uta_3();
  Routine onTap透明_ba4_wall_neji();
  Routine onTap透明_ba4_wall_z_2();
  Routine song();

  // boiler_events.cpp
  void bindBoilerEvents();
  Routine onTap透明_bo1_boiler();
  Routine onTap透明_bo2_duct_z();
  Routine onTap透明_bo2_floor_hole();
  Routine onTap透明_bo2_floor_z();
  Routine onTap透明_bo2_kabu();
  void onTap透明_boiler_02_5();
  Routine fireBoiler();
  static void warmTubsAndOfferCoin();
  void sendRinsedCatToTub();

  // upstairs_events.cpp
  void bindUpstairsEvents();
  Routine onTap透明_stf_himo();
  Routine onTap透明_stf_lever();
  Routine onTap透明_v1_plate_2();
  // Makes all its changes in one go, without a pause, so the lever's routine can call it before
  // its animation starts.
  static void clearMirrors();

  // restore.cpp
  void 画面描画();
  void restoreWayToLobby();
  void restoreBarrel();
  void restoreWayToBoiler();
  void restoreScale();
  void restoreHotWater();
  void restoreWayToRoof();
  void restoreMilk();
  void restoreClockKey();
  void restoreWayOut();
  bool restoreUse(const Name& progress, const Name& item);
  bool restoreItem(const Name& item, const Name& usedUp = "");
  void restorePickUp(const Name& item, const Name& usedUp = "");
  void restoreCupboard(const Name& progress, const Name& lock, const Name& door, const Name& content);

  // Counts from 1, because turnPage() reads entry counter - 1; a start at 0 would index before the
  // first page.
  int 選択中のST0入力1 = 1;   // The page of the opening.
  int 選択中のST00入力1 = 1;  // The page of the ending.
  // A plain pointer, null until it is set. The class has no destructor of its own that would
  // delete the target.
  PressCode* utaseCode_ = nullptr;
  // A map keeps one entry per key, so an item has a single PickUp here.
  std::map<Name, PickUp> pickUps_;  // By item.
};

}  // namespace stages
