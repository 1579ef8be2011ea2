/*
 * Reads a scene folder into an outline of nodes and content files, and turns such files into
 * drafts. readScene opens scene.xml and what it includes, but merely notes the path, kind and
 * variables of layers and views; draftFile later opens one of those and expands its drawings. The
 * outline keeps each file where its nodes belong, and SceneOutline::files() flattens it depth
 * first, so whoever puts the results back must walk it in the same order.
 */
#include "tools/bake/project.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/text.h"
#include "tools/bake/transform.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Kept as text because it stands in for a missing attribute and goes through the same toNumber. An
// order that is there but does not parse gives 0, not 100.
constexpr const char* kDefaultSceneOrder = "100";

void append(std::vector<Path>& files, const std::vector<Path>& more) {
  files.insert(files.end(), more.begin(), more.end());
}

class SceneReader {
 public:
  SceneReader(const Project& project, const Path& folder, Problems& problems)
      : project_(project), folder_(folder), problems_(problems) {}

  SceneOutline read() {
    const Source source(folder_ / "scene.xml", problems_);
    scene_.name = source.root().attribute("name").as_string(folder_.filename().c_str());
    scene_.order = toNumber(source.root().attribute("order").as_string(kDefaultSceneOrder)).value_or(0);
    scene_.propFiles = filesBelow(folder_ / "props", ".svg");
    if (fs::exists(folder_ / "pictures.svg")) scene_.pictures = {folder_ / "pictures.svg", ViewFile::Kind::Pictures};
    readChildren({&source, source.root(), {}}, scene_.roots);
    return std::move(scene_);
  }

 private:
  // Document order is kept in `into`. A props element adds no node: it extends the list of files
  // from which the scene's own tier of props is built.
  void readChildren(const Cursor& parent, std::vector<Outline>& into) {
    forEachChild(parent, problems_, [&](const Cursor& child) {
      if (child.tag() == "include") return include(child, into);
      if (child.tag() == "props") return append(scene_.propFiles, filesBelow(existing(child), ".svg"));
      if (child.tag() == "layer") return addLayer(child, into);
      if (child.tag() == "views") return into.push_back(viewSet(child));
      if (child.tag() == "canvas") return into.push_back(canvas(child));
      if (child.tag() == "object") return into.push_back(object(child, {}));
      throw ContentError(fmt::format("<{}> has no meaning in a scene", child.tag()));
    });
  }

  // The scene's folder comes first, then the folder of the same name in the base, so a scene
  // replaces a base's file by having one at the same path. For scenes/cave and "a.svg" the second
  // try is scenes/cave/a.svg in the base.
  Path existing(const Cursor& at) const {
    const Path path = at.require("path");
    if (fs::exists(folder_ / path)) return (folder_ / path).lexically_normal();
    if (project_.base) {
      const Path inBase = (*project_.base / "scenes" / folder_.filename() / path).lexically_normal();
      if (fs::exists(inBase)) return inBase;
    }
    throw ContentError(fmt::format("there is no \"{}\"", path.string()));
  }

  void include(const Cursor& at, std::vector<Outline>& into) {
    if (including_) throw ContentError("an included file cannot include another");
    const Source source(existing(at), problems_);
    // The included file starts with just the include element's attributes as variables, `path`
    // among them, and does not inherit the list of the file around it.
    Cursor root{&source, source.root(), {}};
    for (const auto attribute : at.node.attributes()) {
      root.variables.emplace_back(attribute.name(), Value(at.get(attribute.name())));
    }
    including_ = true;
    readChildren(root, into);
    including_ = false;
  }

  // Attributes other than the name, the components and those in `own` are the components' values.
  Outline object(const Cursor& at, std::initializer_list<std::string_view> own) {
    Outline outline;
    outline.where = at.where();
    outline.node.name = at.require("name");
    outline.node.components = split(at.get("components"));
    for (const auto attribute : at.node.attributes()) {
      const std::string_view name = attribute.name();
      if (name != "name" && name != "components" && std::ranges::count(own, name) == 0) {
        outline.node.fields.emplace(name, at.get(attribute.name()));
      }
    }
    readChildren(at, outline.children);
    return outline;
  }

  // `order` is held back from the plain fields, since it must be a number and goes into
  // canvasOrder and a field of its own. GameCanvas comes before the components that the element
  // lists.
  Outline canvas(const Cursor& at) {
    Outline outline = object(at, {"order"});
    outline.node.canvasOrder = number(at.require("order"));
    outline.node.components.insert(outline.node.components.begin(), "GameCanvas");
    outline.node.fields.emplace("表示レイヤー順", std::to_string(*outline.node.canvasOrder));
    return outline;
  }

  // Without `path` the files come from the folder named after the set, so name="menus" reads the
  // .svg files below menus. They follow the children written inside the element, and each gets an
  // outline that holds nothing but the file.
  Outline viewSet(const Cursor& at) {
    Outline outline = object(at, {"band", "cover", "path"});
    for (const Path& path : filesBelow(at.has("path") ? existing(at) : folder_ / outline.node.name, ".svg")) {
      outline.children.emplace_back().file = {path, ViewFile::Kind::Views, inBand(at), at.get("cover") == "true",
                                              at.variables};
    }
    return outline;
  }

  // `path` may name a file, a file without its ending, or a folder: "trees" takes the files below
  // trees if that is a folder, and trees.svg if there is no trees. Unlike existing(), this does
  // not turn to the base.
  void addLayer(const Cursor& at, std::vector<Outline>& into) const {
    Path path = (folder_ / at.require("path")).lexically_normal();
    if (!fs::exists(path)) path += ".svg";
    for (const Path& file : fs::is_regular_file(path) ? std::vector{path} : filesBelow(path, ".svg")) {
      into.emplace_back().file = {file, ViewFile::Kind::Layer, inBand(at), false, at.variables};
    }
  }

  static bool inBand(const Cursor& at) { return at.get("band") == "picture"; }

  const Project& project_;
  const Path& folder_;
  Problems& problems_;
  SceneOutline scene_;
  bool including_ = false;
};

void collectFiles(const std::vector<Outline>& outlines, std::vector<ViewFile>& files) {
  for (const Outline& outline : outlines) {
    if (outline.file) files.push_back(*outline.file);
    collectFiles(outline.children, files);
  }
}

// The declared size bounds a picture, not its ink: 32 by 32 gives the area 0, 0, 32, 32 whatever
// is drawn inside.
Draft draftPicture(const Cursor& picture, const PropTiers& props, Problems& problems) {
  Draft draft;
  draft.where = picture.where();
  draft.node.rect = {0, 0, float(number(picture.require("width"))), float(number(picture.require("height")))};
  draft.drawing = {drawWhole(expandView(picture, props, problems)).svg, draft.node.rect, false};
  return draft;
}

}  // namespace

std::vector<Path> Project::sceneFolders() const {
  std::vector<Path> folders;
  for (const Path& file : filesBelow(folder / "scenes", ".xml")) {
    if (file.filename() == "scene.xml") folders.push_back(file.parent_path());
  }
  return folders;
}

// Own files come before the base's, and the order counts: Props keeps the first prop of a name and
// rejects a later one.
std::vector<Path> Project::sharedPropFiles() const {
  std::vector<Path> files = filesBelow(folder / "props", ".svg");
  if (base) append(files, filesBelow(*base / "props", ".svg"));
  return files;
}

std::vector<ViewFile> SceneOutline::files() const {
  std::vector<ViewFile> files;
  collectFiles(roots, files);
  return files;
}

SceneOutline readScene(const Project& project, const Path& folder, Problems& problems) {
  return SceneReader(project, folder, problems).read();
}

std::vector<Draft> draftFile(const ViewFile& file, const PropTiers& props, Problems& problems,
                             const std::function<bool(const std::string&)>& wanted) {
  const Source source(file.path, problems);
  const Cursor root{&source, source.root(), file.variables};
  const bool pictures = file.kind == ViewFile::Kind::Pictures;
  const std::string_view member = pictures ? "picture" : "view";
  const auto area = file.inBand ? std::optional(kPictureBand) : std::nullopt;

  std::vector<Draft> drafts;
  const auto add = [&](const Cursor& start, const std::string& name) {
    // Asked before the drawing is expanded, so that unwanted views cost no work. An empty `wanted`
    // takes them all.
    if (wanted && !wanted(name)) return;
    drafts.push_back(pictures ? draftPicture(start, props, problems)
                              : draftView(expandView(start, props, problems), start.where(), area, problems));
    drafts.back().node.name = name;
  };
  // One view element at any depth makes this a file of views, and drawings beside the views are
  // then an error, as they would belong to none. Without one the whole root is a single view named
  // after the file: rocks.svg gives "rocks". A null root gives no drafts.
  if (pictures || root.node.find_node([&](pugi::xml_node node) { return node.name() == member; })) {
    forEachChild(root, problems, [&](const Cursor& child) {
      if (child.tag() == member) return add(child, child.require(pictures ? "path" : "name"));
      if (child.tag() != "defs" && !isReferenceOnly(child.tag())) {
        throw ContentError(fmt::format("<{}> lies outside every <{}>", child.tag(), member));
      }
    });
  } else if (root.node) {
    add(root, file.path.stem());
  }
  return drafts;
}

}  // namespace bake
