// A hot-spot that ends the game lies on the thing that bears the warning, and on nothing else that is drawn.

#include <gmock/gmock.h>

#include <algorithm>

#include "framework/scene_object.h"
#include "platform/ui/controls.h"
#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using com::quorbel::adv::SceneObject;

float area(const platform::Rect& rect) { return std::max(rect.w, 0.0f) * std::max(rect.h, 0.0f); }

float overlap(const platform::Rect& a, const platform::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool contains(const platform::Rect& rect, platform::Vec2 point) {
  return point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y && point.y <= rect.y + rect.h;
}

// Whether the object and everything that holds it are shown.
bool drawn(const Name& name) {
  for (const platform::Object* each = &SceneObject::Get(name).object(); each; each = each->parent()) {
    const SceneObject* picture = each->get<SceneObject>();
    if (picture && !picture->get表示可()) return false;
  }
  return true;
}

// Hot-spots, arrows and covers, which take or swallow taps.
bool isControl(const Name& name) {
  const auto* graphic = SceneObject::Get(name).object().get<platform::Graphic>();
  return name.starts_with("透明_") || name.starts_with("移動_") || (graphic && graphic->hasTapArea());
}
bool isMark(const Name& name) { return name.starts_with("mark_") || name.starts_with("aim_"); }

struct DeadlySpots : testing::TestWithParam<int> {
  // Every room of the route.
  Names rooms() const {
    std::set<Name> found;
    for (const Passage& passage : route.map) found.insert({passage.from, passage.to});
    for (const Leg& leg : route.legs) {
      if (!leg.room.empty()) found.insert(leg.room);
    }
    return {found.begin(), found.end()};
  }

  bool reachable(const Name& room) {
    try {
      player.walkTo(room);
      return true;
    } catch (const drive::Failure&) {
      return false;
    }
  }

  Names spotsOf(const Name& room) {
    Names spots;
    for (const Name& spot : driver.situation().tappable) {
      if (spot.starts_with("透明_") && !spot.starts_with("透明_ゲームオーバー") && driver.object(spot).view == room)
        spots.push_back(spot);
    }
    return spots;
  }

  // Touches the spot by hand, and puts the save back as it was.
  bool catches(const Name& room, const Name& spot) {
    const auto before = driver.state();
    player.walkTo(room);
    driver.tap(spot);
    driver.settle();
    bool caught = false;
    for (const Name& each : driver.situation().tappable) caught = caught || each.starts_with("透明_ゲームオーバー");
    for (const auto& [key, value] : driver.state()) {
      const auto old = before.find(key);
      if (old == before.end() || old->second != value) driver.set(key, old == before.end() ? "false" : old->second);
    }
    player.restart();
    return caught;
  }

  // What is wrong with the spot, in its room as it is shown. Pictures that the spot covers for the most part are its
  // figure, or what holds it; so are those on which its mark lies. Any other picture mostly inside it is something else
  // that a tap would meet.
  std::vector<std::string> faultsOf(const Name& room, const Name& spot) {
    const platform::Rect reach = driver.object(spot).rect;
    const Name thing = spot.substr(std::string_view("透明_").size());
    std::vector<drive::ObjectInfo> marks, pictures;
    for (drive::ObjectInfo& each : driver.objects()) {
      if (each.view != room || isControl(each.name) || !drawn(each.name)) continue;
      (isMark(each.name) ? marks : pictures).push_back(std::move(each));
    }

    std::vector<std::string> faults;
    std::vector<platform::Vec2> marked;
    for (const drive::ObjectInfo& mark : marks) {
      if (mark.name != "mark_" + thing && mark.name != "aim_" + thing) continue;
      if (overlap(mark.rect, reach) <= 0) faults.push_back(mark.name + " lies off it");
      marked.push_back(mark.rect.centre());
    }
    if (GetParam() == 3 && marked.size() != 1) faults.push_back("it bears no mark of its own");

    for (const drive::ObjectInfo& picture : pictures) {
      const float inside = overlap(picture.rect, reach);
      if (area(picture.rect) <= 0 || inside < 0.5f * area(picture.rect)) continue;
      if (inside >= 0.4f * area(reach)) continue;
      if (std::ranges::any_of(marked, [&](platform::Vec2 at) { return contains(picture.rect, at); })) continue;
      faults.push_back(picture.name + " lies inside it");
    }
    return faults;
  }

  // The faults of every spot that a touch reaches in each room.
  std::map<Name, std::vector<std::string>> survey(const std::map<Name, Names>& rooms) {
    std::map<Name, std::vector<std::string>> found;
    for (const auto& [room, spots] : rooms) {
      player.walkTo(room);
      for (const Name& spot : spots) {
        if (driver.canTap(spot)) found[spot] = faultsOf(room, spot);
      }
    }
    return found;
  }

  const Route& route = routeOf(GetParam());
  Game game{route};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST_P(DeadlySpots, CoverOnlyTheirFigureInEveryStoredState) {
  Names states{""};
  for (const Leg& leg : route.legs) {
    if (!leg.stores.empty()) states.push_back(leg.stores);
  }
  int checked = 0;
  for (const Name& state : states) {
    player.playUntil(state);
    const std::string after = " after " + (state.empty() ? std::string("the start") : state);
    std::map<Name, Names> inReach;
    for (const Name& room : rooms()) {
      if (reachable(room)) inReach[room] = spotsOf(room);
    }
    const auto played = survey(inReach);
    player.restart();
    const auto reloaded = survey(inReach);
    for (const auto& [room, spots] : inReach) {
      for (const Name& spot : spots) {
        if (!catches(room, spot)) continue;
        ++checked;
        for (const auto& [how, faults] : {std::pair{"played", &played}, std::pair{"reloaded", &reloaded}}) {
          const auto found = faults->find(spot);
          EXPECT_NE(found, faults->end()) << spot << after << ", " << how << ": out of reach";
          if (found == faults->end()) continue;
          EXPECT_THAT(found->second, testing::IsEmpty()) << spot << after << ", " << how;
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(, DeadlySpots, testing::Values(1, 2, 3, 5),
                         [](const auto& stage) { return "st" + std::to_string(stage.param); });

}  // namespace
}  // namespace playthrough
