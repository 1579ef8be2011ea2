/*
 * Bakes one scene: reads the outline, bakes its files side by side and puts the results in their
 * places. A file is loaded from the cache or drafted by start; on a miss renderAll renders its
 * drawings and finish settles it. Each job keeps its own problems, which are gathered afterwards
 * in file order, so that reports do not depend on the timing of threads.
 */
#include "tools/bake/scene_baker.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/system/parallel.h"
#include "tools/bake/text.h"

namespace bake {
namespace {

using platform::NodeData;

constexpr platform::Vec2 kParked{10000, 0};

// Has no path, because a cache entry can serve a file of the same stem and content in another
// folder. Assembler adds the path.
struct Mention {
  std::string name;
  int line = 0;
};

// What one file comes to: a node for each view or picture, with the lines of those and of their scene objects.
struct BakedFile {
  std::vector<NodeData> nodes;
  // `members` runs parallel to `nodes`: members[i] has the name and line of nodes[i], and
  // bakeScene relies on it.
  std::vector<Mention> members, objects;

  std::string serialised() const {
    PictureTable table;
    platform::ByteWriter body, pictures;
    // Writing the nodes fills the table, so the table is written after them, yet it goes first in
    // the result, as parse needs it before it can read a node.
    platform::writeNodes(body, nodes, table.numbering());
    for (const auto* mentions : {&members, &objects}) {
      body.number(mentions->size());
      for (const Mention& mention : *mentions) {
        body.text(mention.name);
        body.number(mention.line);
      }
    }
    table.write(pictures);
    return pictures.bytes() + body.bytes();
  }

  static BakedFile parse(std::string_view bytes) {
    platform::ByteReader in(bytes);
    const auto pictures = PictureTable::read(in);
    BakedFile file{platform::readNodes(in, pictures)};
    for (auto* mentions : {&file.members, &file.objects}) {
      mentions->resize(in.count());
      // Braces evaluate from left to right, so the text is read before the number, just as
      // serialised() wrote them.
      for (Mention& mention : *mentions) mention = {std::string(in.text()), static_cast<int>(in.number())};
    }
    return file;
  }
};

struct FileJob {
  ViewFile file;
  std::string key;
  std::optional<BakedFile> baked;
  std::vector<Draft> drafts;
  Problems problems;
};

template <typename Tree, typename Visit>
void forEachBelow(Tree& parent, const Visit& visit) {
  for (auto& child : parent.children) {
    visit(child);
    forEachBelow(child, visit);
  }
}

// Any change to the baker may change what a file comes to.
const std::string& bakerDigest() {
  // Hashes the running executable once per run: one thread initialises the local static while any
  // others wait.
  static const std::string own = digest(readFile("/proc/self/exe"));
  return own;
}

// The key must hold whatever shapes the drafts. The stem is in it because it may become a view's
// name; `cover` is not, as Assembler applies it after the cache. Values are quoted, so that a="x
// b=y" differs from a="x" b="y".
void start(FileJob& job, const PropTiers& props, const Cache& cache) {
  job.key = fmt::format("{} {} {} {} {} {} {}", bakerDigest(), props.shared.digest(), props.scene.digest(),
                        job.file.path.stem().string(), digest(readFile(job.file.path)), static_cast<int>(job.file.kind),
                        job.file.inBand);
  for (const auto& [name, value] : job.file.variables) job.key += fmt::format(" {}={:?}", name, value.text);
  if (const auto entry = cache.load(job.key)) {
    job.baked = BakedFile::parse(*entry);
  } else {
    job.drafts = draftFile(job.file, props, job.problems);
  }
}

// Rendering is spread by picture and not by file, as one view may hold most of a scene's frames.
void renderAll(const std::vector<FileJob>& jobs, const Cache& cache) {
  // Equal drawings share a key and are rendered once. The pointers lead into the jobs' drafts,
  // which must stay put until rendering is over. Jobs loaded from the cache have no drafts and add
  // nothing.
  std::map<std::string, const Drawing*> byKey;
  const auto note = [&](const Draft& draft) {
    if (draft.drawing) byKey.emplace(draft.drawing->key(), &*draft.drawing);
  };
  for (const FileJob& job : jobs) {
    for (const Draft& draft : job.drafts) {
      note(draft);
      forEachBelow(draft, note);
    }
  }
  const std::vector<std::pair<std::string, const Drawing*>> drawings(byKey.begin(), byKey.end());
  platform::inParallel(drawings.size(), [&](std::size_t i) {
    try {
      cache.picture(*drawings[i].second);
    } catch (const ContentError&) {
      // Settling meets the fault again, and knows where the drawing is written.
    }
  });
}

void finish(FileJob& job, const Cache& cache) {
  if (job.baked) return;
  BakedFile& baked = job.baked.emplace();
  for (const Draft& draft : job.drafts) {
    const auto pictureOf = [&](const Drawing& drawing) { return cache.picture(drawing); };
    baked.nodes.push_back(settle(draft, pictureOf, job.problems));
    baked.members.push_back({draft.node.name, draft.where.line});
    forEachBelow(draft, [&](const Draft& object) {
      if (std::ranges::count(object.node.components, "SceneObject") > 0) {
        baked.objects.push_back({object.node.name, object.where.line});
      }
    });
  }
  // A file with problems is not stored, so the next bake drafts it again and reports them again
  // instead of passing over them in silence.
  if (job.problems.empty()) cache.store(job.key, baked.serialised());
}

// Puts the baked files, which come in the outline's order, in their places.
class Assembler {
 public:
  Assembler(std::vector<FileJob>& jobs, Problems& problems)
      : next_(jobs.begin()), problems_(problems), objects_(problems) {}

  std::vector<NodeData> assemble(const std::vector<Outline>& outlines) {
    std::vector<NodeData> nodes;
    // Made anew for each list of siblings, so two view sets may both have a view "main", while
    // names of scene objects are claimed in objects_ across the whole scene.
    UniqueNames views(problems_);
    for (const Outline& outline : outlines) {
      if (outline.file) {
        place(*next_++, nodes, views);
      } else {
        nodes.emplace_back(outline.node).children = assemble(outline.children);
      }
    }
    return nodes;
  }

 private:
  void place(FileJob& job, std::vector<NodeData>& nodes, UniqueNames& views) {
    const std::string file = job.file.path.lexically_normal();
    for (const auto& [name, line] : job.baked->objects) objects_.claim(name, {file, line});
    if (job.file.kind == ViewFile::Kind::Layer) {
      // A layer leaves no node of its own: its picture goes into a nameless node, and its children
      // follow as siblings, in front of whatever the next outline adds.
      for (NodeData& layer : job.baked->nodes) {
        if (layer.picture) nodes.emplace_back().picture = layer.picture;
        std::ranges::move(layer.children, std::back_inserter(nodes));
      }
      return;
    }
    for (const auto& [name, line] : job.baked->members) views.claim(name, {file, line});
    for (NodeData& view : job.baked->nodes) {
      view.components.insert(view.components.begin(), "GameView");
      view.offset = kParked;
      view.tapArea |= job.file.cover;
      nodes.push_back(std::move(view));
    }
  }

  std::vector<FileJob>::iterator next_;
  Problems& problems_;
  UniqueNames objects_;
};

}  // namespace

BakedScene bakeScene(const Project& project, const Path& folder, const Props& shared, const Cache& cache,
                     Problems& problems) {
  const SceneOutline outline = readScene(project, folder, problems);
  const Props own(outline.propFiles, problems);
  std::vector<ViewFile> files = outline.files();
  // Must come last: the outline has no place for this file, so Assembler stops short of its job,
  // and jobs.back() finds it below.
  if (outline.pictures) files.push_back(*outline.pictures);

  std::vector<FileJob> jobs(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) jobs[i].file = files[i];
  platform::inParallel(jobs.size(), [&](std::size_t i) { start(jobs[i], {own, shared}, cache); });
  renderAll(jobs, cache);
  platform::inParallel(jobs.size(), [&](std::size_t i) { finish(jobs[i], cache); });
  for (const FileJob& job : jobs) problems.add(job.problems);

  BakedScene scene{
      {outline.name, Assembler(jobs, problems).assemble(outline.roots)}, outline.order, {folder / "scene.xml"}};
  if (outline.pictures) {
    const BakedFile& baked = *jobs.back().baked;
    for (std::size_t i = 0; i < baked.nodes.size(); ++i) {
      scene.pictures.push_back(
          {baked.nodes[i].name, {outline.pictures->path, baked.members[i].line}, baked.nodes[i].picture});
    }
  }
  return scene;
}

}  // namespace bake
