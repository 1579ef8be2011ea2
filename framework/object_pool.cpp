/*
 * Hands out copies of template objects and reuses those that were given back. There is no list of
 * free copies: being inactive is what marks a copy as released, so a release only switches it off.
 * The trimming routine later destroys the surplus.
 */
#include "framework/object_pool.h"

#include <algorithm>

#include "platform/core/engine.h"

using namespace platform;

namespace {

Object& placed(Object& object, Vec3 position, Vec3 rotation) {
  object.position = position;
  object.rotation = rotation;
  return object;
}

}  // namespace

Object& ObjectPool::GetObject(const Object& original, Vec3 position, Vec3 rotation) {
  return placed(engine().clone(original), position, rotation);
}

Object& ObjectPool::_GetObject(const Object& original, Vec3 position, Vec3 rotation) {
  auto& copies = pooledObjects[original.id()];
  // Copies destroyed elsewhere leave null handles, which the search below would dereference.
  std::erase(copies, nullptr);
  const auto released = std::ranges::find_if(copies, [](const auto& copy) { return !copy->activeInHierarchy(); });
  if (released != copies.end()) {
    (*released)->setActive(true);
    return placed(**released, position, rotation);
  }
  Object& copy = GetObject(original, position, rotation);
  copy.setParent(object());
  copies.emplace_back(&copy);
  return copy;
}

void ObjectPool::_ReleaseObject(Object& go, bool poolparent) {
  go.setActive(false);
  if (poolparent) go.setParent(object());
}

void ObjectPool::RemoveOnject(int max) {
  for (auto& [id, copies] : pooledObjects) {
    std::erase(copies, nullptr);
    // With 25 copies and a max of 20 the excess is 5, and the first five inactive copies go. If
    // only three are inactive, 22 stay.
    auto excess = std::ssize(copies) - max;
    for (const auto& copy : copies) {
      if (excess <= 0 || !copy || copy->activeSelf()) continue;
      copy->destroy();
      --excess;
    }
    std::erase(copies, nullptr);
  }
}

Routine ObjectPool::IRemoveObjectCheck() {
  while (true) {
    // Reads 期待値 afresh on each pass, so a changed value counts from the next one.
    RemoveOnject(期待値);
    co_await wait(interval);
  }
}
