/*
 * Copies an object and what lies below it in two passes. First copy builds the whole tree, top
 * down, with its controls and named components; then clone wakes the components gathered in made,
 * so that their creation callbacks find the tree complete.
 */
#include "platform/core/engine.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

std::unique_ptr<Component> withSwitchesOf(const Graphic& original, std::unique_ptr<Graphic> copy) {
  copy->setDrawn(original.drawn());
  copy->setTakesTaps(original.takesTaps());
  copy->setTapArea(original.hasTapArea());
  copy->setColor(original.color());
  return copy;
}

std::unique_ptr<Component> copyOfControl(const Component& original) {
  if (const auto* image = dynamic_cast<const Image*>(&original)) {
    return withSwitchesOf(*image, std::make_unique<Image>(image->sprite()));
  }
  if (const auto* label = dynamic_cast<const Label*>(&original)) {
    return withSwitchesOf(*label, std::make_unique<Label>(label->text(), label->style()));
  }
  if (const auto* button = dynamic_cast<const Button*>(&original)) {
    auto copy = std::make_unique<Button>();
    copy->setEnabled(button->enabled());
    return copy;
  }
  if (const auto* canvas = dynamic_cast<const Canvas*>(&original))
    return std::make_unique<Canvas>(canvas->sortingOrder());
  // Null makes copy pass over the component; those named in the scene data come from attachNamed
  // instead.
  return nullptr;
}

}  // namespace

Object& Engine::clone(const Object& original) {
  std::vector<Component*> made;
  Object& object = copy(original, mainScene(), made);
  for (Component* component : made) component->object().wake(*component);
  return object;
}

Object& Engine::copy(const Object& original, Object& parent, std::vector<Component*>& made) {
  Object& object = createObject(original.name(), &parent);
  object.layout_ = original.layout_;
  object.position = original.position;
  object.rotation = original.rotation;
  object.active_ = original.active_;
  // The fields above are written directly, past setters such as setActive, so the screen has to be
  // marked here.
  markScreenChanged();

  for (const auto& component : original.components_) {
    if (auto control = copyOfControl(*component)) object.attach(std::move(control));
  }
  // The named components are made again from the names and fields stored on the original, not from
  // their present state.
  attachNamed(object, original.componentNames_, original.fields_, made);
  for (const auto& child : original.children_) copy(*child, object, made);
  return object;
}

}  // namespace platform
