/*
 * Turns a command line into one of three jobs: writing a pack, checking scenes, or drawing contact
 * sheets of views, pictures or props. run() declares the subcommands first, since parsing fills
 * the fields of PackCommand and SheetCommand directly, then settles the content folder and hands
 * the Project to the chosen job. Faults in the content gather in a shared Problems list, which is
 * printed at the end and decides the exit code, whereas what stops a job outright is thrown and
 * ends in main().
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/contents.h"
#include "tools/bake/sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

Path findContent() {
  // Climbs from the working folder and stops before the root, which has no relative part. Started
  // in /work/game/tools, with the content in /work/game/content, it returns "../content".
  for (Path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "content/props")) return fs::proximate(folder / "content");
  }
  throw std::runtime_error("no content folder here or above; name one with --content");
}

void report(const Problems& problems) {
  for (const auto& line : problems.lines()) fmt::print(stderr, "{}\n", line);
}

Path sceneFolder(const Project& project, const std::string& name) {
  const Path folder = project.folder / "scenes" / name;
  if (!fs::exists(folder / "scene.xml")) throw std::runtime_error("there is no " + (folder / "scene.xml").string());
  return folder;
}

// The scene whose folder holds the file, if any.
std::string sceneAround(const Project& project, const Path& file) {
  // A file outside the scenes gives a path that starts with "..", while scenes/attic/props.svg
  // gives "attic". The test for scene.xml then rejects files that lie directly in scenes/.
  const Path inScenes = fs::relative(file, project.folder / "scenes");
  const std::string first = *inScenes.begin();
  return first != ".." && fs::exists(project.folder / "scenes" / first / "scene.xml") ? first : "";
}

bool isAmong(const Path& file, const std::vector<Path>& files) {
  // Compares the files themselves, not their spelling, so "./a.svg" and "a.svg" are the same.
  return std::ranges::any_of(files, [&](const Path& other) { return fs::equivalent(file, other); });
}

// Serves three subcommands with one set of fields. That works because run() lets exactly one
// subcommand through, and its callback records which in `kind` during the parse.
struct SheetCommand {
  enum class Kind { Views, Pictures, Props };

  Kind kind = Kind::Views;
  std::string subject;  // A scene, or a file.
  std::string scene;
  bool wholeScreen = false, quiet = false;
  SheetOptions options;

  void declare(CLI::App& app, Kind meant, const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description)->callback([this, meant] { kind = meant; });
    command->add_option("subject", subject, "A scene's folder name, or an SVG file")->required();
    command->add_option("output", options.output, "The PNG to write")->required();
    command->add_option("names", options.patterns, "Shell patterns of what to show");
    command->add_option("--scene", scene, "The scene whose props a file outside it uses");
    command->add_option("--columns", options.columns, "Tiles in a row")->check(CLI::Range(1, 48));
    command->add_option("--width", options.tileWidth, "Pixels across one tile")->check(CLI::Range(16, 2560));
    command->add_flag("--no-captions", options.noCaptions, "Leave the names out");
    command->add_flag("--quiet", quiet, "Do not list the pages written");
    if (meant != Kind::Views) return;
    command->add_flag("--spots", options.spots, "Outline the hot-spots, dashed where they are off");
    command->add_flag("--frames", options.frames, "One more tile for each hidden picture");
    command->add_flag("--cumulative", options.cumulative, "Each frame stays under the next");
    command->add_flag("--screen", wholeScreen, "Do not cut a lone file to the picture band");
    command->add_option("--only", options.only, "Patterns of the frames to show")->delimiter(',');
    command->add_option("--show", options.show, "Patterns of objects to switch on")->delimiter(',');
    command->add_option("--hide", options.hide, "Patterns of objects to switch off")->delimiter(',');
  }

  void run(const Project& project, Problems& problems) {
    const bool isFile = subject.ends_with(".svg");
    if (isFile && !fs::exists(subject)) throw std::runtime_error("there is no " + subject);
    // --scene wins; without it, a file takes the scene whose folder it is in. There may be none,
    // and then the outline starts empty.
    if (scene.empty()) scene = isFile ? sceneAround(project, subject) : subject;
    SceneOutline outline = scene.empty() ? SceneOutline{} : readScene(project, sceneFolder(project, scene), problems);

    const std::vector<Path> sharedFiles = project.sharedPropFiles();
    const bool isShared = isFile && isAmong(subject, sharedFiles);
    // A props file that neither the scene nor the shared set lists joins the outline, so that
    // `own` loads it and drawableIn() below can find it.
    if (kind == Kind::Props && isFile && !isShared && !isAmong(subject, outline.propFiles)) {
      outline.propFiles.push_back(subject);
    }
    // A fault in a props file is told, but it fails only a sheet that needs what is missing.
    Problems inProps;
    const Props shared(sharedFiles, inProps), own(outline.propFiles, inProps);
    // Printed here because this list is never merged into `problems`, and so leaves the exit code
    // alone.
    report(inProps);

    std::vector<Path> pages;
    if (kind == Kind::Props) {
      std::vector<Cursor> shown;
      for (const Path& file : isFile ? std::vector<Path>{subject} : outline.propFiles) {
        std::ranges::copy((isShared ? shared : own).drawableIn(file), std::back_inserter(shown));
      }
      pages = writePropSheet(shown, {own, shared}, options, problems);
    } else {
      pages = writeViewSheet(files(outline, isFile), {own, shared}, options, problems);
    }
    // Patterns that match nothing count as a fault, so a mistyped name does not end in success.
    if (pages.empty()) problems.add({subject}, "nothing of that name to show");
    if (!quiet) {
      for (const Path& page : pages) fmt::print("{}\n", page.string());
    }
  }

  std::vector<ViewFile> files(const SceneOutline& outline, bool isFile) const {
    const auto fileKind = kind == Kind::Pictures ? ViewFile::Kind::Pictures : ViewFile::Kind::Views;
    if (isFile) return {{subject, fileKind, kind == Kind::Views && !wholeScreen}};
    if (kind == Kind::Views) return outline.files();
    return outline.pictures ? std::vector{*outline.pictures} : std::vector<ViewFile>{};
  }
};

struct PackCommand {
  Path output, font, serverFolder;
  std::vector<Path> licences;
  std::string key, iv;
  bool keepGoing = false;

  CLI::App* declare(CLI::App& app) {
    CLI::App* command = app.add_subcommand("pack", "Bake everything into a pack");
    command->add_option("output", output, "The pack to write")->required();
    command->add_option("--key", key, "The key of the server's documents")->required();
    command->add_option("--iv", iv, "Their initialisation vector")->required();
    command->add_option("--font", font, "The font to ship")->check(CLI::ExistingFile);
    command->add_option("--licence", licences, "The texts of its licence")->check(CLI::ExistingFile);
    command->add_option("--server-folder", serverFolder, "Where to put the server's answers for static hosting");
    command->add_flag("--keep-going", keepGoing, "Leave out what is faulty, and succeed")
        ->envname("VELTRAN_BAKE_KEEP_GOING");
    return command;
  }

  // The font, licences and answers are added late because the result of plainFiles() replaces the
  // whole file map. Unless --keep-going is set, a fault returns before anything is written to the
  // output, so an older pack stays as it was.
  void run(const Project& project, const Cache& cache, Problems& problems) const {
    const std::vector<Path> folders = project.sceneFolders();
    PackContents contents = bakeScenes(project, folders, cache, problems);
    contents.files = plainFiles(project, problems);
    const Files answers = serverAnswers(serverDocuments(project, folders, problems), key, iv);
    if (!problems.empty() && !keepGoing) return;

    if (!font.empty()) contents.files["fonts/main.ttf"] = readFile(font);
    for (const Path& licence : licences) contents.files["fonts/LICENSE"] += readFile(licence);
    for (const auto& [path, answer] : answers) {
      contents.files["server" + path] = answer;
      // Strings are joined here, not paths: the / of fs::path would drop the folder before a path
      // that starts with a slash. The answer's path has to bring that slash itself.
      if (!serverFolder.empty()) writeFile(serverFolder.string() + path, answer);
    }
    writeFile(output, writePack(contents));
  }
};

// Goes through the same baking as a pack but writes none; the pack is built only to tell its size.
// Without names it takes every scene, and an unknown name throws before any baking.
void check(const Project& project, const std::vector<std::string>& scenes, const Cache& cache, Problems& problems) {
  std::vector<Path> folders = scenes.empty() ? project.sceneFolders() : std::vector<Path>{};
  for (const auto& scene : scenes) folders.push_back(sceneFolder(project, scene));
  serverDocuments(project, folders, problems);
  const PackContents contents = bakeScenes(project, folders, cache, problems);
  fmt::print("{} scene(s), {:.1f} MB, {} problem(s)\n", contents.scenes.size(), writePack(contents).size() / 1e6,
             problems.lines().size());
}

int run(int argc, char** argv) {
  CLI::App app("Bakes the game's content into a pack, and draws contact sheets of it.", "veltran-bake");
  // Set before the subcommands are added, because they inherit fallthrough when created. It lets
  // --content and the other shared options also stand after the subcommand's name.
  app.require_subcommand(1)->fallthrough();
  Project project;
  app.add_option("--content", project.folder, "The content folder (default: the nearest one above)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--base", project.base, "Another content folder, whose shared props and includes may be used");

  // The link names the running program, so the default cache lies beside it whatever the working
  // folder is.
  Path cacheFolder = fs::read_symlink("/proc/self/exe").parent_path() / "bake-cache";
  app.add_option("--cache", cacheFolder, "Where baked pictures are kept")->envname("VELTRAN_BAKE_CACHE");

  PackCommand pack;
  const CLI::App* packing = pack.declare(app);
  std::vector<std::string> scenes;
  CLI::App* checking = app.add_subcommand("check", "Bake some scenes, or all, only to find their faults");
  checking->add_option("scenes", scenes, "Their folder names");
  SheetCommand sheet;
  sheet.declare(app, SheetCommand::Kind::Views, "sheet", "Draw the views of a scene, or of one file");
  sheet.declare(app, SheetCommand::Kind::Pictures, "pictures", "Draw a scene's pictures by path");
  sheet.declare(app, SheetCommand::Kind::Props, "props", "Draw the props of a file, or of a scene");
  // Returns from run() on a wrong command line, and also after --help. The fields bound above hold
  // their values only from here on.
  CLI11_PARSE(app, argc, argv);
  if (project.folder.empty()) project.folder = findContent();

  Problems problems;
  if (packing->parsed()) {
    pack.run(project, Cache(cacheFolder), problems);
  } else if (checking->parsed()) {
    check(project, scenes, Cache(cacheFolder), problems);
  } else {
    sheet.run(project, problems);
  }
  report(problems);
  // With --keep-going, a pack succeeds even though its faults were just printed. For check and the
  // sheets, one problem is enough for 1.
  return problems.empty() || (packing->parsed() && pack.keepGoing) ? 0 : 1;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    return bake::run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "veltran-bake: {}\n", error.what());
    return 1;
  }
}
