/*
 * Collects what the baker puts out: scenes with their pictures, plain files, and the answers of
 * the server. Slips in the content are added to a shared Problems list, so that one run can report
 * several. Names and paths are claimed through UniqueNames, and what fails to get its claim is
 * left out. Server content takes two steps: serverDocuments() gathers plain text by path, and
 * serverAnswers() enciphers it.
 */
#include "tools/bake/contents.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/codec/base64.h"
#include "platform/codec/rijndael.h"
#include "tools/bake/scene_baker.h"

namespace bake {
namespace {

// An XML file is parsed as well, so that a slip shows now and not in the game.
std::string readChecked(const Path& path, Problems& problems) {
  // The parsed document is dropped at once. What counts is what the parser adds to the problems,
  // and the file's own bytes are returned.
  if (path.extension() == ".xml") Source{path, problems};
  return readFile(path);
}

// Joins the hints of the scene folders into one document, passing over folders without a
// hints.xml. One set of names spans the folders, so a clash between two scenes is noticed too. The
// result is nullopt if no hint was taken.
std::optional<std::string> mergedHints(const std::vector<Path>& sceneFolders, Problems& problems) {
  pugi::xml_document merged;
  pugi::xml_node hints = merged.append_child("hints");
  UniqueNames names(problems);
  for (const Path& folder : sceneFolders) {
    if (!std::filesystem::exists(folder / "hints.xml")) continue;
    const Source source(folder / "hints.xml", problems);
    for (const auto hint : source.root().children("ヒント")) {
      for (const char* attribute : {"場所", "項目", "ヒント1", "ヒント2", "ヒント3"}) {
        if (!hint.attribute(attribute))
          problems.add(source.locate(hint), fmt::format("<ヒント> needs \"{}\"", attribute));
      }
      // A hint that lacks attributes is reported above but still goes on to this claim. The copy
      // is needed because the source is gone after this round.
      if (names.claim(hint.attribute("項目").value(), source.locate(hint))) hints.append_copy(hint);
    }
  }
  if (!hints.first_child()) return std::nullopt;
  std::ostringstream text;
  merged.save(text);
  return text.str();
}

}  // namespace

PackContents bakeScenes(const Project& project, const std::vector<Path>& folders, const Cache& cache,
                        Problems& problems) {
  const Props shared(project.sharedPropFiles(), problems);
  std::vector<BakedScene> scenes;
  for (const Path& folder : folders) scenes.push_back(bakeScene(project, folder, shared, cache, problems));
  // Sorting comes before the claims, so the build order decides which scene claims a name first.
  // Scenes of equal order stay in the order of their folders.
  std::ranges::stable_sort(scenes, {}, &BakedScene::order);

  PackContents contents;
  UniqueNames sceneNames(problems), paths(problems);
  for (BakedScene& scene : scenes) {
    if (sceneNames.claim(scene.data.name, scene.where)) contents.scenes.push_back(std::move(scene.data));
    // These pictures are claimed even when the scene's own name was refused.
    for (const auto& [path, where, picture] : scene.pictures) {
      if (paths.claim(path, where)) contents.pictures[path] = picture;
    }
  }
  return contents;
}

Files plainFiles(const Project& project, Problems& problems) {
  Files files;
  for (const Path& path : filesBelow(project.folder / "resources")) {
    // The key is the path below resources without its extension, so resources/a/b.xml becomes a/b.
    // Sounds, in contrast, keep theirs.
    files[path.lexically_relative(project.folder / "resources").replace_extension()] = readChecked(path, problems);
  }
  for (const Path& path : filesBelow(project.folder / "sounds", ".ogg")) {
    files["sounds" / path.filename()] = readFile(path);
  }
  return files;
}

Files serverDocuments(const Project& project, const std::vector<Path>& sceneFolders, Problems& problems) {
  Files documents;
  for (const Path& path : filesBelow(project.folder / "server", ".xml")) {
    // The settings have a fixed address, and another file, such as server/news.xml, is found under
    // its bare name as /news.
    documents[path.stem() == "settings" ? "/tavirello/c.php" : "/" + path.stem().string()] =
        readChecked(path, problems);
  }
  if (auto hints = mergedHints(sceneFolders, problems)) documents["/tavirello/h.php"] = std::move(*hints);
  return documents;
}

Files serverAnswers(const Files& documents, const std::string& key, const std::string& iv) {
  // These two answers go out as plain text. The documents are enciphered first and then put into
  // base64, so a reader has to undo the steps in reverse, with the same key and iv.
  Files answers{{"/tavirello/i.php", "ok\n"}, {"/tavirello/stage.php", "ok\n"}};
  for (const auto& [path, text] : documents)
    answers[path] = platform::base64Encode(platform::rijndaelEncrypt(key, iv, text));
  return answers;
}

}  // namespace bake
