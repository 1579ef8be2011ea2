#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Texts and integers by key. This base keeps them in memory only; a subclass makes `save` durable.
class Preferences {
 public:
  using Value = std::variant<std::string, int>;

  virtual ~Preferences() = default;

  bool has(std::string_view key) const { return values_.contains(key); }
  std::optional<Value> value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }
  // A value of the other type reads as the fallback.
  std::string getString(std::string_view key, std::string fallback = "") const { return get(key, std::move(fallback)); }
  int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }

  // False when the store refuses the value.
  bool setString(std::string key, std::string text) { return set(std::move(key), std::move(text)); }
  bool setInt(std::string key, int number) { return set(std::move(key), number); }

  virtual void save() {}

 protected:
  virtual bool set(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
    return true;
  }

 private:
  template <class T>
  T get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* stored = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return stored ? *stored : fallback;
  }

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
