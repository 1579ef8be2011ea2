/*
 * Parses XML files and walks them as templates, in which loops and conditions stand for the nodes
 * that they yield. A Source keeps the tree along with the offsets of its line ends, so that a
 * fault can be given by file and line. forEachChild visits a Cursor's children; for a loop it
 * calls repeat, which calls it back with more variables, and so the two nest freely. Faults of
 * content travel as ContentError to the nearest forEachChild, which enters them in Problems and
 * goes on with the next child.
 */
#include "tools/bake/source.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/text.h"

namespace bake {
namespace {

using Row = std::vector<std::string>;

// Gives one row for each number of "a..b", both ends included, or nothing when the text is not a
// range, so that the caller can take it as a plain word.
std::optional<std::vector<Row>> range(std::string_view text, bool mayDescend) {
  const auto dots = text.find("..");
  if (dots == text.npos) return std::nullopt;
  const auto first = toNumber(text.substr(0, dots)), last = toNumber(text.substr(dots + 2));
  if (!first || !last) return std::nullopt;
  // With a step of 1, "1..0" fails the loop's test at once and gives no rows. With a step of -1,
  // "3..1" gives 3, 2 and 1.
  const int step = mayDescend && *last < *first ? -1 : 1;
  std::vector<Row> rows;
  for (double value = *first; (*last - value) * step >= 0; value += step) rows.push_back({formatNumber(value)});
  return rows;
}

// Each row holds the values for one pass of the loop. For several names, rows are parted by
// semicolons and values by blanks: "a 1; b 2" gives two rows of two. For a single name, blanks and
// semicolons part alike.
std::vector<Row> rowsOf(const Cursor& loop, std::size_t width) {
  if (!loop.has("in")) throw ContentError("<for> needs \"in\"");
  const std::string list = loop.get("in");
  std::vector<Row> rows;
  if (width > 1) {
    for (const auto& row : split(list, ";")) {
      // The rows are all built before the first pass, so a row of the wrong length stops the loop
      // before any of its body is visited.
      if (rows.emplace_back(split(row)).size() != width) {
        throw ContentError(fmt::format("the row \"{}\" should hold {} values", row, width));
      }
    }
    return rows;
  }
  // A computed range such as "1..{count}" is empty for a count of zero; only one that is written out runs downwards.
  const bool writtenOut = list == loop.node.attribute("in").value();
  for (const auto& word : split(list, "; \t\r\n")) {
    // A range must be written without blanks inside, since the list has been split at them. A word
    // that is no range makes a row of its own.
    const auto values = range(word, writtenOut).value_or(std::vector<Row>{{word}});
    rows.insert(rows.end(), values.begin(), values.end());
  }
  return rows;
}

// Each pass starts from a fresh copy of the loop's cursor, so the variables of one pass never
// reach the next. The copy still points at the loop's own node, whose children are then visited.
void repeat(const Cursor& loop, Problems& problems, const std::function<void(const Cursor&)>& visit) {
  const auto names = split(loop.require("each"));
  double index = 0;
  for (const Row& row : rowsOf(loop, names.size())) {
    Cursor body = loop;
    for (std::size_t i = 0; i < names.size(); ++i) body.variables.emplace_back(names[i], Value(row[i]));
    if (loop.has("index")) body.variables.emplace_back(loop.get("index"), Value(index++));
    forEachChild(body, problems, visit);
  }
}

// The parser lets an attribute stand twice, but the renderer would not.
pugi::xml_attribute repeatedAttribute(pugi::xml_node node) {
  // Looking up by name finds the first attribute of that name, so an attribute that is not the one
  // found must be a repetition.
  for (const auto attribute : node.attributes()) {
    if (node.attribute(attribute.name()) != attribute) return attribute;
  }
  return {};
}

}  // namespace

std::string Location::text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }

void Problems::add(const Location& where, std::string message) {
  const std::lock_guard lock(mutex_);
  // The set sorts by file, line and message, so the order of lines() does not depend on which
  // thread came first.
  found_.emplace(where, std::move(message));
}

std::vector<std::string> Problems::lines() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const auto& [where, message] : found_) lines.push_back(fmt::format("{}: {}", where.text(), message));
  return lines;
}

void Problems::add(const Problems& others) {
  // Takes both locks together, so that two threads merging in opposite directions cannot block
  // each other. `others` must be a different object.
  const std::scoped_lock lock(mutex_, others.mutex_);
  found_.insert(others.found_.begin(), others.found_.end());
}

// A name that is taken keeps its first entry, so each later clash points to the first use.
bool UniqueNames::claim(const std::string& name, const Location& where) {
  const auto [entry, added] = taken_.emplace(name, where);
  if (!added) problems_.add(where, fmt::format("the name \"{}\" is already used at {}", name, entry->second.text()));
  return added;
}

Source::Source(const Path& path, Problems& problems) : path_(path), name_(path.lexically_normal()) {
  const auto text = tryReadFile(path);
  if (!text) {
    problems.add({name_}, "cannot read this file");
    return;
  }
  digest_ = bake::digest(*text);
  for (auto at = text->find('\n'); at != text->npos; at = text->find('\n', at + 1)) lineEnds_.push_back(at);

  if (const auto parsed = document_.load_buffer(text->data(), text->size()); !parsed) {
    problems.add(locate(parsed.offset), fmt::format("bad XML: {}", parsed.description()));
    // pugixml keeps what it had parsed before the fault; dropping it leaves root() empty.
    document_.reset();
  } else if (const auto node = document_.find_node([](auto node) { return bool(repeatedAttribute(node)); })) {
    problems.add(locate(node), fmt::format("bad XML: \"{}\" is given twice", repeatedAttribute(node).name()));
  }
}

Location Source::locate(std::ptrdiff_t offset) const {
  return {name_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
}

// The fallback goes through interpolate as well, just as a written value does.
std::string Cursor::get(const char* attribute, const char* fallback) const {
  return interpolate(node.attribute(attribute).as_string(fallback), variables);
}

std::string Cursor::require(const char* attribute) const {
  std::string value = get(attribute);
  // The test comes after the variables are filled in, so a value that turns out blank counts as
  // missing. What is returned is not trimmed.
  if (trim(value).empty()) throw ContentError(fmt::format("<{}> needs \"{}\"", tag(), attribute));
  return value;
}

void forEachChild(const Cursor& parent, Problems& problems, const std::function<void(const Cursor&)>& visit) {
  if (!parent.node.first_child()) return;
  // One cursor serves all the children and only its node changes, so `visit` must copy it to keep
  // it. Text nodes reach `visit` too, with an empty tag.
  Cursor child = parent;
  for (const auto node : parent.node.children()) {
    child.node = node;
    try {
      if (child.tag() == "for") {
        repeat(child, problems, visit);
      } else if (child.tag() != "if") {
        visit(child);
      } else if (holds(node.attribute("test").value(), child.variables)) {
        forEachChild(child, problems, visit);
      }
    } catch (const ContentError& error) {
      // Faults inside a loop or condition are mostly caught further down, by the call that visits
      // its children. What arrives here from one is a fault of its own attributes, so its own line
      // is the right one.
      problems.add(child.where(), error.what());
    }
  }
}

}  // namespace bake
