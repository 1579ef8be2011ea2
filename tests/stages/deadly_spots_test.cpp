// A hot-spot that ends the game lies on its figure, and on nothing else that is drawn, and its warning lies on that
// figure too.
//
// The figure of the spot "透明_T" is the picture "T" of the same view; a group may hold its parts. Its warning is a
// picture "warn_T", "mark_T" or "aim_T"; one that warns of several figures lists them all, parted by "-", as in
// "warn_A-B".

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/scene_object.h"
#include "platform/ui/controls.h"
#include "stages/stage.h"
#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using com::quorbel::adv::SceneObject;

// How far a spot may reach past the ink of its figure.
constexpr float kSlack = 4;

float area(const platform::Rect& rect) { return std::max(rect.w, 0.0f) * std::max(rect.h, 0.0f); }

float overlap(const platform::Rect& a, const platform::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool within(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string print(const platform::Rect& rect) {
  return "(" + std::to_string(int(rect.x)) + ", " + std::to_string(int(rect.y)) + ", " + std::to_string(int(rect.w)) +
         " × " + std::to_string(int(rect.h)) + ")";
}

const platform::Object& objectOf(const Name& name) { return SceneObject::Get(name).object(); }

// Whether the object and everything that holds it are shown.
bool drawn(const Name& name) {
  for (const platform::Object* each = &objectOf(name); each; each = each->parent()) {
    const SceneObject* picture = each->get<SceneObject>();
    if (picture && !picture->get表示可()) return false;
  }
  return true;
}

// Whether the first holds the second, or is it.
bool holds(const Name& outer, const Name& inner) {
  for (const platform::Object* each = &objectOf(inner); each; each = each->parent()) {
    if (each == &objectOf(outer)) return true;
  }
  return false;
}

// Hot-spots, arrows and covers, which take or swallow taps.
bool isControl(const Name& name) {
  const auto* graphic = objectOf(name).get<platform::Graphic>();
  return name.starts_with("透明_") || name.starts_with("移動_") || (graphic && graphic->hasTapArea());
}

// The figures that a warning or mark names.
Names warned(const Name& name) {
  Names figures;
  for (const char* prefix : {"warn_", "mark_", "aim_"}) {
    if (!name.starts_with(prefix)) continue;
    std::string_view rest = std::string_view(name).substr(std::string_view(prefix).size());
    for (std::size_t dash; (dash = rest.find('-')) != rest.npos; rest.remove_prefix(dash + 1))
      figures.emplace_back(rest.substr(0, dash));
    figures.emplace_back(rest);
  }
  return figures;
}

bool caught(const drive::Driver& driver) {
  return std::ranges::any_of(driver.situation().tappable,
                             [](const Name& each) { return each.starts_with("透明_ゲームオーバー"); });
}

// A view, and how to open it: its room, and the spots that lead from there to the close-up.
struct View {
  Name name, room;
  Names path;
  auto operator<=>(const View&) const = default;
};

// A deadly touch: the spot, and the item held (empty for a bare hand).
struct Deadly {
  View view;
  Name spot, item;
  auto operator<=>(const Deadly&) const = default;
};

// Spots that end the game when a plan is carried out before it is ready, not because someone watches: nothing in the
// picture can warn of them.
const std::map<int, std::set<Name>> kUnwarned = {
    {1, {"透明_ex_04_holl_bucket", "透明_ex_05_tower", "透明_ex_06_wall_fuse_up", "透明_ex_08_radio_4_2"}}};

struct DeadlySpots : testing::TestWithParam<int> {
  Names rooms() const {
    std::set<Name> found;
    for (const Passage& passage : route.map) found.insert({passage.from, passage.to});
    for (const Leg& leg : route.legs) {
      if (!leg.room.empty()) found.insert(leg.room);
    }
    return {found.begin(), found.end()};
  }

  bool open(const View& view) {
    try {
      player.walkTo(view.room);
      for (const Name& spot : view.path) player.perform({tap(spot)});
      const drive::Situation now = driver.situation();
      return (now.closeup.empty() ? now.room : now.closeup) == view.name;
    } catch (const drive::Failure&) {
      return false;
    }
  }

  const stages::Stage& stage() { return *driver.engine().all<stages::Stage>().front(); }

  // Every room within reach, and every close-up that a spot of it opens, however deep.
  std::vector<View> views() {
    std::vector<View> found;
    for (const Name& room : rooms()) {
      if (open({room, room, {}})) found.push_back({room, room, {}});
    }
    for (std::size_t next = 0; next < found.size(); ++next) {
      const View from = found[next];
      open(from);
      for (const Name& spot : driver.situation().tappable) {
        if (!stage().onlyOpensCloseUp(spot) || driver.object(spot).view != from.name) continue;
        open(from);
        player.perform({tap(spot)});
        const Name closeup = driver.situation().closeup;
        if (closeup.empty() || std::ranges::any_of(found, [&](const View& each) { return each.name == closeup; }))
          continue;
        Names path = from.path;
        path.push_back(spot);
        found.push_back({closeup, from.room, path});
      }
    }
    return found;
  }

  // Whether the touch catches the player. It puts the game back as it was.
  bool catches(const View& view, const Name& spot, const Name& item) {
    const auto before = driver.state();
    open(view);
    if (!driver.canTap(spot)) return false;
    if (!item.empty()) {
      driver.item(item);
      player.settle();
    }
    driver.tap(spot);
    driver.settle();
    const bool fatal = caught(driver);
    const auto after = driver.state();
    if (after == before && driver.situation().selected.empty() && !fatal) return false;
    for (const auto& [key, value] : after) {
      const auto old = before.find(key);
      if (old == before.end() || old->second != value) driver.set(key, old == before.end() ? "false" : old->second);
    }
    player.restart();
    return fatal;
  }

  // The spots of each view within reach that may do more than open a close-up.
  std::map<View, Names> spots() {
    std::map<View, Names> found;
    for (const View& view : views()) {
      open(view);
      for (const Name& spot : driver.situation().tappable) {
        if (spot.starts_with("透明_") && !spot.starts_with("透明_ゲームオーバー") && !stage().onlyOpensCloseUp(spot) &&
            driver.object(spot).view == view.name)
          found[view].push_back(spot);
      }
    }
    return found;
  }

  // Every deadly touch among them.
  std::set<Deadly> deadly(const std::map<View, Names>& spots) {
    std::set<Deadly> found;
    const Names items = driver.situation().items;
    for (const auto& [view, each] : spots) {
      for (const Name& spot : each) {
        for (const Name& item : names("", items)) {
          if (catches(view, spot, item)) found.insert({view, spot, item});
        }
      }
    }
    return found;
  }

  // Whether the warning lies on the figure, or is a picture of it inside a warning that lies on a figure of its own:
  // the bubble of a guard that shows what he guards.
  static bool liesOn(const drive::ObjectInfo& warning, const platform::Rect& box,
                     const std::vector<drive::ObjectInfo>& shown) {
    if (overlap(warning.rect, box) > 0) return true;
    for (const drive::ObjectInfo& outer : shown) {
      if (outer.name == warning.name || !holds(outer.name, warning.name)) continue;
      for (const Name& figure : warned(outer.name)) {
        const auto found = std::ranges::find(shown, figure, &drive::ObjectInfo::name);
        if (found != shown.end() && overlap(outer.rect, found->rect) > 0) return true;
      }
    }
    return false;
  }

  // What is wrong with the spot, in its view as it is shown.
  std::vector<std::string> faultsOf(const Name& spot, const std::vector<drive::ObjectInfo>& shown) {
    const platform::Rect reach = driver.object(spot).rect;
    const Name figure = spot.substr(std::string_view("透明_").size());
    const auto found = std::ranges::find(shown, figure, &drive::ObjectInfo::name);
    if (found == shown.end()) return {"its figure " + figure + " is not shown"};
    const platform::Rect box = found->rect;

    std::vector<std::string> faults;
    if (!within(reach, box)) faults.push_back(print(reach) + " reaches past its figure " + figure + " " + print(box));
    bool warns = false;
    for (const drive::ObjectInfo& picture : shown) {
      const Names figures = warned(picture.name);
      const bool warning = std::ranges::find(figures, figure) != figures.end();
      if (warning) {
        warns = true;
        if (!liesOn(picture, box, shown))
          faults.push_back(picture.name + " " + print(picture.rect) + " lies off its figure " + print(box));
      }
      if (warning || area(picture.rect) <= 0 || holds(picture.name, figure) || holds(figure, picture.name)) continue;
      if (overlap(picture.rect, reach) >= 0.5f * area(picture.rect))
        faults.push_back(picture.name + " " + print(picture.rect) + " lies inside it " + print(reach));
    }
    const auto unwarned = kUnwarned.find(GetParam());
    if (!warns && (unwarned == kUnwarned.end() || !unwarned->second.contains(spot)))
      faults.push_back("nothing warns of it");
    return faults;
  }

  // What is wrong with each spot within reach, in the game as it stands, by view and spot.
  std::map<std::pair<Name, Name>, std::vector<std::string>> survey(const std::map<View, Names>& spots) {
    std::map<std::pair<Name, Name>, std::vector<std::string>> found;
    for (const auto& [view, each] : spots) {
      if (!open(view)) continue;
      std::vector<drive::ObjectInfo> shown;
      for (drive::ObjectInfo& object : driver.objects()) {
        if (object.view == view.name && !isControl(object.name) && drawn(object.name))
          shown.push_back(std::move(object));
      }
      for (const Name& spot : each) {
        if (driver.canTap(spot)) found[{view.name, spot}] = faultsOf(spot, shown);
      }
    }
    return found;
  }

  const Route& route = routeOf(GetParam());
  Game game{route};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST_P(DeadlySpots, LieOnTheirWarnedFigureAloneInEveryStoredState) {
  Names states{""};
  for (const Leg& leg : route.legs) {
    if (!leg.stores.empty()) states.push_back(leg.stores);
  }
  std::set<Name> checked;
  for (const Name& state : states) {
    player.playUntil(state);
    const std::map<View, Names> inReach = spots();
    const auto played = survey(inReach);
    const std::set<Deadly> touches = deadly(inReach);
    player.restart();
    const auto reloaded = survey(inReach);
    // A touch found deadly after a reload may be out of reach as played, and the other way round.
    for (const auto& [how, faults] : {std::pair{"played", &played}, std::pair{"reloaded", &reloaded}}) {
      for (const Deadly& touch : touches) {
        const auto found = faults->find({touch.view.name, touch.spot});
        if (found == faults->end()) continue;
        checked.insert(touch.spot);
        EXPECT_THAT(found->second, testing::IsEmpty())
            << touch.spot << " in " << touch.view.name << (touch.item.empty() ? "" : " with " + touch.item) << " after "
            << (state.empty() ? std::string("the start") : state) << ", " << how;
      }
    }
  }
  // Every spot that a fatal path of the route ends on with one touch was found, and checked. A walk through the forks
  // is a lock, not a thing, and has no figure.
  for (const Death& death : route.deaths) {
    const Touch& last = death.detour.touches.back();
    if ((last.kind != Touch::Kind::Tap && last.kind != Touch::Kind::Use) || last.spots.size() != 1) continue;
    EXPECT_TRUE(checked.contains(last.spots.back())) << last.spots.back() << " was never found deadly";
  }
}

INSTANTIATE_TEST_SUITE_P(, DeadlySpots, testing::Values(1, 2, 3, 5),
                         [](const auto& stage) { return "st" + std::to_string(stage.param); });

}  // namespace
}  // namespace playthrough
