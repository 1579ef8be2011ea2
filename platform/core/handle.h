#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace platform {

// Thrown for a missing object or resource. It ends the running handler with one error line.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything that a Handle can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool alive() const { return life_ != nullptr; }

 protected:
  ~Tracked() = default;
  void expire() { life_.reset(); }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

// A pointer that reads as empty once its target is destroyed. Using an empty one is a Fault.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = static_cast<const Tracked*>(target)->life_;
  }
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const {
    if (T* target = get()) return *target;
    throw Fault("an object that does not exist was used");
  }
  T* operator->() const { return &**this; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace platform
