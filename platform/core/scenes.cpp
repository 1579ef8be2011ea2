/*
 * Turns scene data into trees of objects and keeps the list of loaded scenes. Load requests are
 * checked and queued at once, but carried out only by `applyLoads`. Building has two phases:
 * `build` creates and configures a whole tree and collects its named components, and only then are
 * these woken, so a creation callback can already find everything in the tree. The first entry of
 * `scenes_` outlasts replacing loads.
 */
#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

// Scene rectangles count y downwards and pivots upwards, so both are converted here. With a parent
// centred on (100, 100), a node at (20, 30) sized 40 by 20 with a pivot of (0.5, 0.5) has its
// pivot point at (40, 40) and gets the anchored position (-60, 60), plus its offset.
void place(RectLayout& layout, const NodeData& node, const Rect& parent) {
  const Vec2 pivot{node.rect.x + node.rect.w * node.pivot.x, node.rect.y + node.rect.h * (1 - node.pivot.y)};
  const Vec2 fromCentre = pivot - parent.centre();
  layout.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  layout.setPivot(node.pivot);
  layout.setSizeDelta({node.rect.w, node.rect.h});
  layout.setAnchoredPosition(Vec2{fromCentre.x, -fromCentre.y} + node.offset);
}

bool couldTakeTaps(const NodeData& node) {
  return node.tapArea || node.button || std::ranges::any_of(node.children, couldTakeTaps);
}

// A label takes precedence over a picture. A tap area alone still gets an Image, since the graphic
// is what carries the area.
std::unique_ptr<Graphic> graphicFor(const NodeData& node) {
  if (node.label) {
    auto label = std::make_unique<Label>(node.label->text, node.label->style);
    label->setColor(node.label->color);
    return label;
  }
  if (node.picture || node.image || node.tapArea) return std::make_unique<Image>(node.picture);
  return nullptr;
}

}  // namespace

std::optional<std::string> Engine::fullSceneName(std::string_view name) const {
  return resources().fullSceneName(name);
}

void Engine::requestLoad(std::string_view name, bool replace) {
  const auto full = fullSceneName(name);
  if (!full) throw Fault("there is no scene named " + std::string(name));
  // Whatever was asked for earlier would be replaced before its first frame.
  if (replace) loads_.clear();
  loads_.push_back({*full, replace});
}

void Engine::loadScene(std::string_view name) { requestLoad(name, true); }

void Engine::addScene(std::string_view name) { requestLoad(name, false); }

void Engine::loadScene(int buildNumber) {
  const auto names = resources().sceneNames();
  if (buildNumber < 0 || buildNumber >= std::ssize(names)) {
    throw Fault("there is no scene number " + std::to_string(buildNumber));
  }
  loadScene(names[buildNumber]);
}

void Engine::unloadScene(std::string_view name) {
  const auto full = fullSceneName(name);
  // An unknown name gives an empty optional, which equals no scene's name, so nothing is unloaded.
  const auto loaded = std::ranges::find_if(scenes_, [&](const auto& scene) { return scene->name_ == full; });
  if (loaded != scenes_.end()) (*loaded)->destroy();
}

int Engine::activeSceneNumber() const {
  const auto names = resources().sceneNames();
  const auto found = std::ranges::find(names, activeScene_);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void Engine::applyLoads() {
  while (!loads_.empty()) {
    // Copied and removed first, because creation callbacks below may request loads and so change
    // the queue. Those requests are served by this same loop.
    const Load load = loads_.front();
    loads_.pop_front();
    if (load.replace) {
      while (scenes_.size() > 1) scenes_.back()->destroy();
      activeScene_ = load.scene;
    }
    Object& scene = newScene(load.scene);
    guarded(scene, [&] {
      const auto data = resources().scene(load.scene);
      std::vector<Component*> made;
      for (const NodeData& root : data->roots) build(root, scene, kScreen, true, made);
      for (Component* component : made) component->object().wake(*component);
    });
  }
}

Object& Engine::newScene(std::string name) {
  Object& scene = *scenes_.emplace_back(new Object(nullptr, ++lastObjectId_));
  scene.name_ = std::move(name);
  return scene;
}

// The oldest scene after the first entry, or a new unnamed one when there is none.
Object& Engine::mainScene() { return scenes_.size() > 1 ? *scenes_[1] : newScene(""); }

Object& Engine::createObject(std::string name, Object* parent) {
  if (!parent) parent = &mainScene();
  Object& object = *parent->children_.emplace_back(new Object(parent, ++lastObjectId_));
  // A child added to a destroyed parent must expire too, or handles to it would outlive the tree
  // it belongs to.
  if (!parent->alive()) object.expire();
  object.setName(std::move(name));
  return object;
}

Object& Engine::instantiate(const NodeData& node, Object* parent) {
  if (!parent) parent = &mainScene();
  std::vector<Component*> made;
  Object& object = build(node, *parent, kScreen, true, made);
  for (Component* component : made) component->object().wake(*component);
  return object;
}

// `on` is true only if the node and all its ancestors in the data are on. Nodes that are off are
// built all the same, but their graphics start undrawn and untappable and their buttons disabled.
Object& Engine::build(const NodeData& node, Object& parent, const Rect& parentRect, bool on,
                      std::vector<Component*>& made) {
  Object& object = createObject(node.name, &parent);
  on = on && node.on;
  place(object.layout(), node, parentRect);
  object.layout().setClips(node.clip);

  if (node.canvasOrder) object.attach(std::make_unique<Canvas>(*node.canvasOrder));
  if (auto graphic = graphicFor(node)) {
    graphic->setTapArea(node.tapArea);
    graphic->setDrawn(on);
    graphic->setTakesTaps(on);
    object.attach(std::move(graphic));
  }
  if (node.button) static_cast<Button&>(object.attach(std::make_unique<Button>())).setEnabled(on);

  Fields fields = node.fields;
  if (!node.on) {
    fields.emplace(kStartsHidden, "true");
    if (couldTakeTaps(node)) fields.emplace(kStartsUntappable, "true");
  }
  // Comes after the graphic and the button, so that `configure` can get them from the object, but
  // before the children, which it cannot see yet.
  attachNamed(object, node.components, std::move(fields), made);

  for (const NodeData& child : node.children) build(child, object, node.rect, on, made);
  return object;
}

void Engine::attachNamed(Object& object, std::vector<std::string> names, Fields fields, std::vector<Component*>& made) {
  object.componentNames_ = std::move(names);
  object.fields_ = std::move(fields);
  for (const std::string& name : object.componentNames_) {
    const auto factory = services_.components.find(name);
    if (factory == services_.components.end()) {
      log::error(object.name() + ": there is no component named " + name);
      continue;
    }
    // Only components made from names enter `made`; the canvas, graphic and button attached in
    // `build` are not woken with them.
    made.push_back(&object.attach(factory->second()));
    guarded(object, [&] { made.back()->configure(object.fields_); });
  }
}

}  // namespace platform
