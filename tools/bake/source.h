#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/expression.h"
#include "tools/bake/files.h"

namespace bake {

struct Location {
  std::string file;
  int line = 0;

  std::string text() const;
  auto operator<=>(const Location&) const = default;
};

// Gathers the faults of a run from all threads, each once, so that an author can mend them in one go.
class Problems {
 public:
  void add(const Location& where, std::string message);
  void add(const Problems& others);
  std::vector<std::string> lines() const;
  bool empty() const { return lines().empty(); }

 private:
  mutable std::mutex mutex_;
  std::set<std::pair<Location, std::string>> found_;
};

class UniqueNames {
 public:
  explicit UniqueNames(Problems& problems) : problems_(problems) {}

  // False, and a problem, when the name is taken.
  bool claim(const std::string& name, const Location& where);

 private:
  Problems& problems_;
  std::map<std::string, Location> taken_;
};

// A parsed XML file. One that cannot be read or parsed is reported, and has no root.
class Source {
 public:
  Source(const Path& path, Problems& problems);

  const Path& path() const { return path_; }
  const std::string& digest() const { return digest_; }
  pugi::xml_node root() const { return document_.document_element(); }
  Location locate(pugi::xml_node node) const { return locate(node.offset_debug()); }

 private:
  Location locate(std::ptrdiff_t offset) const;

  Path path_;
  std::string name_, digest_;
  std::vector<std::ptrdiff_t> lineEnds_;
  pugi::xml_document document_;
};

// A node with the variables that it can see.
struct Cursor {
  const Source* source = nullptr;
  pugi::xml_node node;
  Variables variables;

  std::string_view tag() const { return node.name(); }
  bool has(const char* attribute) const { return node.attribute(attribute); }
  std::string get(const char* attribute, const char* fallback = "") const;
  std::string require(const char* attribute) const;
  Location where() const { return source->locate(node); }
};

// Visits the children, with each <for> and <if> replaced by what it yields. A ContentError costs only its own child.
void forEachChild(const Cursor& parent, Problems& problems, const std::function<void(const Cursor&)>& visit);

}  // namespace bake
