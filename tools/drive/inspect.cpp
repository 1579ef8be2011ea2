/*
 * Reports what the running game holds and shows, and turns names into objects or points to touch.
 * It works on the process's current engine and game state store, so a driver must have launched
 * one first. Reading runs no frame, so a report shows the game as the last frame or change left
 * it.
 */
#include "tools/drive/inspect.h"

#include "framework/game_stat.h"
#include "framework/game_views.h"
#include "framework/scene_object.h"
#include "platform/ui/screen.h"
#include "stages/stage.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using namespace com::quorbel::adv;
using platform::Object;

std::string currentView(const std::string& setName) {
  const auto views = GameViews::Find(setName);
  return views ? views->get表示中のView名() : "";
}

// The search begins with the object itself, so a view counts as its own surroundings; without any
// view the result is null.
const Object* viewAround(const Object* object) {
  while (object && !object->get<GameView>()) object = object->parent();
  return object;
}

ObjectInfo describe(const Object& object) {
  ObjectInfo info{.name = object.name(), .rect = platform::screenRect(object)};
  if (const Object* view = viewAround(&object)) {
    if (view != &object) info.view = view->name();
    // Views can lie away from the screen, so the rectangle is moved by as much as its view is off
    // centre. With a view centred 960 too far right, an object at x 1500 is reported at 540.
    const platform::Vec2 away = platform::screenRect(*view).centre() - platform::kScreen.centre();
    info.rect.x -= away.x;
    info.rect.y -= away.y;
  }
  // A SceneObject's own switches take precedence over its graphic; an object with neither is
  // reported as not shown.
  if (const auto* switches = object.get<SceneObject>()) {
    info.shown = switches->get表示可();
    info.takesTaps = switches->getタップ可();
  } else if (const auto* graphic = object.get<platform::Graphic>()) {
    info.shown = graphic->drawn();
    info.takesTaps = graphic->takesTaps();
  }
  if (const auto* label = object.get<platform::Label>()) info.text = label->text();
  return info;
}

void describeAll(const Object& object, std::vector<ObjectInfo>& found) {
  // A nameless object is left out, but its children are still visited.
  if (!object.name().empty()) found.push_back(describe(object));
  for (const auto& child : object.children()) describeAll(*child, found);
}

void requireStore() {
  if (!GameStat::instance) throw Failure("the game state store is not loaded yet; settle first");
}

}  // namespace

Object& namedObject(const std::string& name) {
  Object* object = platform::engine().find(name);
  if (!object) throw Failure("there is no object named " + name);
  return *object;
}

std::optional<platform::Vec2> pointReaching(const std::string& name) {
  for (const platform::Reach& reach : platform::reachableButtons()) {
    if (reach.object->name() == name) return reach.point;
  }
  return std::nullopt;
}

ui::ItemBox* itemBox() { return ui::ItemBox::Find("アイテムボックス").get(); }

Situation Driver::situation() const {
  Situation now{.frame = frame(),
                .scene = platform::shortSceneName(platform::engine().activeScene()),
                .room = currentView("Views"),
                .closeup = currentView("UpViews"),
                .screen = currentView("UIViews")};
  if (now.screen.empty()) now.screen = currentView("views");
  // Without a box, items and selected stay empty; empty cells are skipped below.
  if (const ui::ItemBox* box = itemBox()) {
    for (const auto& cell : box->boxCells) {
      if (!cell->empty()) now.items.push_back(cell->アイテム名);
    }
    now.selected = box->get選択中();
  }
  for (const platform::Object* root : platform::engine().roots()) {
    // Only root objects are searched, and if several carry a stage, the last one's hint stands.
    if (const auto* stage = root->get<stages::Stage>()) now.hint = stage->help_str;
  }
  for (const platform::Reach& reach : platform::reachableButtons()) now.tappable.push_back(reach.object->name());
  return now;
}

bool Driver::canTap(const std::string& name) const { return pointReaching(name).has_value(); }

ObjectInfo Driver::object(const std::string& name) const { return describe(namedObject(name)); }

std::vector<ObjectInfo> Driver::objects() const {
  std::vector<ObjectInfo> found;
  for (const Object* root : platform::engine().roots()) describeAll(*root, found);
  return found;
}

std::map<std::string, std::string> Driver::state() const {
  requireStore();
  std::map<std::string, std::string> entries;
  for (const auto& [key, value] : GameStat::entries()) entries[key] = value;
  return entries;
}

void Driver::set(const std::string& key, const std::string& value) {
  requireStore();
  GameStat::set値(key, value);
}

}  // namespace drive
