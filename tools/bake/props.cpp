/*
 * Indexes the props of one tier by id. The constructor reads the files in turn, gathers their
 * definitions and chains their digests, so the order of the files affects the digest too. Cursors
 * and owns() rely on the address of a Source, so sources_ must be a container that does not move
 * its elements as it grows.
 */
#include "tools/bake/props.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/text.h"

namespace bake {

bool isReferenceOnly(std::string_view tag) {
  return tag == "linearGradient" || tag == "radialGradient" || tag == "pattern" || tag == "clipPath" || tag == "mask" ||
         tag == "filter" || tag == "marker";
}

Props::Props(const std::vector<Path>& files, Problems& problems) {
  for (const Path& file : files) {
    const Source& source = sources_.emplace_back(file, problems);
    collect({&source, source.root(), {}}, problems);
    digest_ = bake::digest(digest_ + source.digest());
  }
}

// Goes down into defs and no other element, so an id inside a group is not found. The first prop
// of a name stays when a second turns up.
void Props::collect(const Cursor& parent, Problems& problems) {
  forEachChild(parent, problems, [&](const Cursor& child) {
    if (child.tag() == "defs") return collect(child, problems);
    if (!child.has("id")) return;
    const auto [entry, added] = definitions_.emplace(child.get("id"), child);
    if (!added) {
      throw ContentError(fmt::format("the prop \"{}\" is already at {}", entry->first, entry->second.where().text()));
    }
  });
}

const Cursor* Props::find(std::string_view name) const {
  const auto found = definitions_.find(name);
  return found == definitions_.end() ? nullptr : &found->second;
}

bool Props::owns(const Source* source) const {
  return std::ranges::any_of(sources_, [&](const Source& own) { return &own == source; });
}

std::vector<Cursor> Props::drawableIn(const Path& file) const {
  std::vector<Cursor> props;
  for (const auto& [name, prop] : definitions_) {
    if (!isReferenceOnly(prop.tag()) && std::filesystem::equivalent(prop.source->path(), file)) props.push_back(prop);
  }
  // The map yields props by name; their offsets in the parsed text bring them back into document
  // order.
  std::ranges::stable_sort(props, {}, [](const Cursor& prop) { return prop.node.offset_debug(); });
  return props;
}

}  // namespace bake
