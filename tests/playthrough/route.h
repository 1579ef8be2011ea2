#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "stages/template/names.h"

// How a stage is played, written once as plain lists of touches.
namespace playthrough {

using stages::Name;
using stages::Names;
using stages::names;
using stages::numbered;
using stages::spelled;

struct Touch {
  enum class Kind { Tap, Use, Inspect, Turn, Clear };
  Kind kind;
  Names spots;
  Names subjects;  // The item, or the picture of each spot.
};
using Touches = std::vector<Touch>;

// Each tap is played out to its end, and any dialogue that it starts is read and closed.
Touch tap(const auto&... spots) { return {Touch::Kind::Tap, names(spots...)}; }
inline Touch back() { return tap("閉じるボタン"); }
// Selects the item, by its name without "z_itm_", and taps the hot-spot.
inline Touch use(const Name& item, const Name& spot) { return {Touch::Kind::Use, {spot}, {item}}; }
// Opens the item's close-up from the item box.
inline Touch inspect(const Name& item) { return {Touch::Kind::Inspect, {}, {item}}; }
// Taps each dial or toggle cell until its picture is shown.
inline Touch turn(Names spots, Names pictures) { return {Touch::Kind::Turn, std::move(spots), std::move(pictures)}; }
// Taps each toggle cell until its picture is hidden.
inline Touch clear(Names spots, Names pictures) { return {Touch::Kind::Clear, std::move(spots), std::move(pictures)}; }
// press("透明_input_16_{}", "231424") taps the key of each digit.
Touch press(std::string_view keyPattern, std::string_view digits);
// The way through the forks, such as "RRL".
Touch walk(std::string_view turns);

// One way between two rooms. It starts with every close-up closed.
struct Passage {
  Name from, to;
  Touches touches;
  Name needs;  // The flag that opens it, if any.
  Name until;  // The flag that closes it, if any.
};

// One stored step. It starts in its room with every close-up closed, so it can be played from a reload.
struct Leg {
  Name room;  // Empty: wherever the leg before left off, close-ups and all.
  Touches touches;
  // The first flag that the touches store. A leg without one is played while the next leg that has one is still to do.
  Name stores;
};

// Something off the route, done once the route has stored `after` (or at the start), leaving out the legs of
// `skipping`.
struct Detour {
  Name after;
  Name room;
  Touches touches;
  Names skipping;
};

struct Death {
  Detour detour;
  Name gameOverSpot;
  std::map<Name, bool> checkpoints;  // Every "exN_err" that it writes.
  Name restartRoom;
  Names items;  // Held after the retry, in any order, without "z_itm_".
};

struct Route {
  int stage;
  std::vector<Passage> map;  // Without the ways that cannot be walked back.
  std::vector<Leg> legs;
  std::vector<Death> deaths;
  std::vector<Detour> detours;  // To the hot-spots that neither the route, a death nor a look around brings in reach.
  Names unreachable;            // Bound hot-spots that no touch can ever reach.
};

// The routes of stages 0 to 15, in that order.
const std::vector<Route>& routes();
const Route& routeOf(int stage);

}  // namespace playthrough
