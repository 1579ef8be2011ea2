/*
 * Turns a text command into calls on the driver and the outcome into JSON. The line is split by a
 * small reader that hands out words, numbers or the whole remainder and fails when one is missing.
 * The command's result is then merged with the situation and the events logged since the last
 * answer. A failed command gets the same full answer, with an error in place of its result, so the
 * caller can go on.
 */
#include "tools/drive/protocol.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <string_view>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// What is left of a command line.
class Arguments {
 public:
  // For a line of blanks the search gives npos, and npos + 1 is 0, which leaves nothing.
  explicit Arguments(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
    skipBlanks();
  }

  bool empty() const { return rest_.empty(); }
  std::string word() { return take(rest_.find_first_of(kBlanks)); }
  // Names, paths and values may hold spaces.
  std::string rest() { return take(rest_.size()); }

  template <class Number>
  Number number() {
    const std::string text = word();
    Number parsed{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The number must fill the whole word: 12x stops at the x and is refused, as are values out of
    // range, inf and nan.
    if (error != std::errc{} || *stop != '\0' || !std::isfinite(parsed))
      throw Failure(text + " is not a fitting number");
    return parsed;
  }

  void end() const {
    if (!empty()) throw Failure("unexpected argument: " + std::string(rest_));
  }

 private:
  static constexpr char kBlanks[] = " \t\r";

  std::string take(std::size_t length) {
    if (empty()) throw Failure("an argument is missing");
    const std::string taken(rest_.substr(0, length));
    // Uses the size taken, because length is npos when no blank follows.
    rest_.remove_prefix(taken.size());
    skipBlanks();
    return taken;
  }
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks))); }

  // A view into the caller's line, which must outlive this object.
  std::string_view rest_;
};

const char* kindName(Event::Kind kind) {
  // In the order of Event::Kind, whose value is the index: MusicStop is 2 and gives music-stop.
  constexpr const char* kNames[] = {"sound", "music", "music-stop", "info", "warning", "error", "request", "open"};
  return kNames[static_cast<int>(kind)];
}

Json toJson(const ObjectInfo& object) {
  // Two decimals: 12.3456 becomes 12.35.
  const auto tidy = [](double value) { return std::round(value * 100) / 100; };
  const platform::Rect& rect = object.rect;
  return {{"name", object.name},
          {"view", object.view},
          {"shown", object.shown},
          {"takesTaps", object.takesTaps},
          {"rect", {tidy(rect.x), tidy(rect.y), tidy(rect.w), tidy(rect.h)}},
          {"text", object.text}};
}

// A new value is a text, unless it is asked for as an integer or replaces one.
Json pref(Driver& driver, Arguments& arguments, bool integer) {
  using Value = platform::Preferences::Value;
  const std::string key = arguments.word();
  // The game reads these as integers: the unlock of a hint level, and the save slot.
  if (std::regex_match(key, std::regex(".*ヒント[123]|指定スロット"))) integer = true;
  // A stored integer keeps its type, so a value that is no number is refused instead of turning it
  // into text.
  if (const auto old = driver.pref(key); old && std::holds_alternative<int>(*old)) integer = true;
  if (!arguments.empty()) driver.setPref(key, integer ? Value(arguments.number<int>()) : Value(arguments.rest()));
  // Read back, so that the answer shows what the store now holds, or null if it has no value.
  const auto value = driver.pref(key);
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

// Returns what the command adds to the situation.
Json carryOut(Driver& driver, Arguments arguments) {
  static const std::map<std::string, void (Driver::*)()> kPlain{
      {"settle", &Driver::settle}, {"pause", &Driver::pause}, {"resume", &Driver::resume}};
  static const std::map<std::string, void (Driver::*)(const std::string&)> kNaming{
      {"tap", &Driver::tap}, {"item", &Driver::item}, {"load", &Driver::load}, {"shot", &Driver::shot}};

  // A blank line is a look: it changes nothing and returns the situation.
  const std::string command = arguments.empty() ? "look" : arguments.word();
  Json added = Json::object();
  if (const auto plain = kPlain.find(command); plain != kPlain.end()) {
    // Checked before the call, so that a stray argument stops the command before it touches the
    // game.
    arguments.end();
    (driver.*plain->second)();
  } else if (const auto naming = kNaming.find(command); naming != kNaming.end()) {
    (driver.*naming->second)(arguments.rest());
  } else if (command == "step") {
    const int frames = arguments.number<int>();
    arguments.end();
    driver.step(frames);
  } else if (command == "touch") {
    // Braces fix the order from left to right, so x is read before y.
    const platform::Vec2 point{arguments.number<float>(), arguments.number<float>()};
    arguments.end();
    driver.touch(point);
  } else if (command == "object") {
    added["object"] = toJson(driver.object(arguments.rest()));
  } else if (command == "objects") {
    added["objects"] = Json::array();
    for (const ObjectInfo& object : driver.objects()) added["objects"].push_back(toJson(object));
  } else if (command == "state") {
    added["state"] = driver.state();
  } else if (command == "set") {
    const std::string key = arguments.word();
    driver.set(key, arguments.rest());
  } else if (command == "pref" || command == "pref-int") {
    added["value"] = pref(driver, arguments, command == "pref-int");
  } else if (command == "relaunch") {
    driver.relaunch(arguments.empty() ? "" : arguments.rest());
  } else if (command != "look") {
    throw Failure("there is no command named " + command);
  }
  return added;
}

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
  Json reply{{"ok", true}}, added;
  try {
    added = carryOut(driver, Arguments(line));
  } catch (const std::exception& failure) {
    reply["ok"] = false;
    added = {{"error", failure.what()}};
  }

  const Situation now = driver.situation();
  reply.update({{"frame", now.frame},
                {"scene", now.scene},
                {"room", now.room},
                {"closeup", now.closeup},
                {"screen", now.screen},
                {"items", now.items},
                {"selected", now.selected},
                {"hint", now.hint},
                {"tappable", now.tappable},
                {"events", Json::array()}});
  // Taking the events empties the log, so each is reported once.
  for (const Event& event : driver.takeEvents()) {
    reply["events"].push_back({{"frame", event.frame}, {"kind", kindName(event.kind)}, {"text", event.text}});
  }
  reply.update(added);
  // No indentation keeps the answer on one line, and bytes that are not valid UTF-8 are replaced
  // instead of raising an exception.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
