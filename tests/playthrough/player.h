#pragma once

#include <functional>
#include <optional>
#include <set>

#include "tests/playthrough/route.h"
#include "tools/drive/driver.h"

namespace playthrough {

enum class Restart {
  Never,
  AfterEachStep,  // Once the step has played out.
  AtEachSave,     // In the very frame that stores anything, so in the middle of its animation.
};

// Plays a route on the driver by real touches. Whatever goes wrong, an error or warning line included, is thrown as a
// drive::Failure.
class Player {
 public:
  Player(drive::Driver& driver, const Route& route) : driver_(driver), route_(route) {}

  // Launches the game anew in the route's stage, on the same save.
  void restart();
  // Plays every leg that is still to do, from wherever the game stands.
  void finish(Restart restarts = Restart::Never);
  // The same, but stops once `flag` is stored; at once for the empty one.
  void playUntil(const Name& flag, const Names& skipping = {});
  void take(const Detour& detour);

  // Closes dialogue and close-ups, and walks there by the open passages.
  void walkTo(const Name& room);
  void perform(const Touches& touches);
  void settle();
  // Visits every room, close-up and held item that can be reached without changing anything.
  void lookAround(const std::function<void(const Name& view)>& seen = {});

  bool stored(const Name& flag) const;
  bool ended() const;

  std::function<void()> afterFrame;
  std::function<void(const Leg&)> beforeLeg;
  // Every button that was within reach whenever the game was at rest, and every hint name that it had.
  std::set<Name> reached, hints;

 private:
  struct Saved {};

  bool isDone(std::size_t leg) const;
  void play(const Leg& leg);
  void make(const Touch& touch);
  void tapOut(const Name& spot);
  void select(const Name& item);
  void turnUntil(const Name& spot, const Name& picture, bool shown);
  void closeEverything();
  std::optional<std::vector<const Passage*>> way(const Name& from, const Name& to) const;
  void lookInto(const Names& path, std::set<Name>& visited, const std::function<void(const Name&)>& seen);
  std::map<Name, Name> progress() const;
  void checkLog();

  drive::Driver& driver_;
  const Route& route_;
  // Set while any change from it is to end the touch with `Saved`.
  std::optional<std::map<Name, Name>> watched_;
  std::size_t eventsRead_ = 0;
};

// A new game, opened in the route's stage.
struct Game {
  explicit Game(const Route& route, drive::Options options = {});

  drive::Driver driver;
  Player player;
};

}  // namespace playthrough
