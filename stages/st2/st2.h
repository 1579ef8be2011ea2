/*
 * Declares a stage built around encounters in which the right weapon clears the way and anything
 * else can end the game. Zombie holds all that one encounter needs, and meet plays it. The other
 * handlers deal with boxes, locks and obstacles, and the restore methods rebuild their results
 * from stored flags.
 */
#pragma once

#include <map>

#include "stages/stage.h"

namespace stages {

// The haunted mansion: five encounters with zombies, each of which yields to one weapon only.
class st2 : public Stage {
 public:
  st2() : Stage(2, "02up_ex") {}

 private:
  struct Zombie {
    Name spot, closeUp;
    Name weapon;
    Name flag;  // May be empty.
    Sequel fight;
    Action aftermath;
    std::map<Name, Beats> wrongWeapons;  // Those with an animation of their own.
    Beats attack;
    Name gameOverSpot;
    Checkpoint checkpoint;
  };

  void setup() override;
  void 画面描画();
  void restoreMainHouse();
  void restoreGraveyardAndKitchen();
  void restoreAnnex();
  void restoreFireBottle();
  static void restoreOpened(const Name& opener, const Name& box);
  void restoreTaken(const Name& item, const Name& box);
  Name pictureName(const Name& item) const override;

  void bindRooms();
  void bindItems();
  void bindLocks();
  void bindZombies();
  void bindGuardedPlaces();
  void bindEvents();

  void bindCombination(const Name& first, const Name& second, const Name& step, const Name& result);
  void hintAfterCloth();

  // Taken by value, so that the coroutine has its own copy of the encounter to read after it has
  // been suspended.
  Routine meet(Zombie zombie);
  static Routine burnThePair();
  void clearTheHall();
  void clearTheDiningRoom();
  void clearTheKitchen();
  void clearTheGuardHall();
  static void openTheGate();
  Routine onTap透明_ex_02_棚();

  // The part after onTap repeats the hot-spot's name in bindEvents. Nothing checks the match, so
  // rename both together.
  Routine onTap透明_ex_01_room_candle();
  Routine onTap透明_ex_02_room_box2_up();
  Routine onTap透明_ex_05_a_fire();
  Routine onTap透明_ex_06_a_oil();
  Routine onTap透明_ex_06_a_ue();
  Routine liftLid(Name spot, Name box, Name step);
  Routine onTap透明_exp_clear();
};

}  // namespace stages
