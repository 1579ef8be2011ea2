#pragma once

#include <map>
#include <vector>

#include "platform/core/object.h"

// Keeps released copies of templates for use again.
class ObjectPool : public platform::Component {
 public:
  using Object = platform::Object;
  using Vec3 = platform::Vec3;

  // These make a new copy each time, outside any pool.
  static Object& GetObject(const Object& original) { return GetObject(original, original.position, original.rotation); }
  static Object& GetObject(const Object& original, Vec3 position, Vec3 rotation = {});

  // The oldest released copy, or else a new one below the pool's object.
  Object& _GetObject(const Object& original, Vec3 position, Vec3 rotation);
  void ReleaseObject(Object& go, bool poolparent) { _ReleaseObject(go, poolparent); }
  void _ReleaseObject(Object& go, bool poolparent);

  // Both trim at once, and again after every `interval` for as long as the pool lives.
  void PoolCheck() { start(IRemoveObjectCheck()); }
  void RemoveObjectCheck() { PoolCheck(); }
  // Destroys released copies until each template has `max`. Copies in use always stay.
  void RemoveOnject(int max);

  int MaxCount() const { return 最大値; }
  int PrepareCount() const { return 期待値; }

  int 最大値 = 30, 期待値 = 20;
  float interval = 60;

 private:
  platform::Routine IRemoveObjectCheck();

  std::map<int, std::vector<platform::Handle<Object>>> pooledObjects;
};
