/*
 * Runs the game frame by frame for a caller and keeps a log of what it does. A rig holds the
 * journal, preferences and services for the driver's whole life, and a relaunch replaces only the
 * engine on top of them. Stepping, settling and touching share one method that counts each frame,
 * runs it and lets a hook wrap it. Taps and items are first resolved to a point on the screen.
 */
#include "tools/drive/driver.h"

#include <algorithm>

#include "app/assembly.h"
#include "app/components.h"
#include "framework/game_env.h"
#include "framework/many_item_box.h"
#include "platform/codec/base64.h"
#include "platform/codec/rijndael.h"
#include "platform/draw/png.h"
#include "platform/draw/renderer.h"
#include "platform/prefs/sqlite_preferences.h"
#include "platform/system/file.h"
#include "platform/web/drain.h"
#include "tools/drive/inspect.h"
#include "tools/drive/stand_ins.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using platform::log::Level;

constexpr int kSettleSeconds = 120;
// Longer than a request's own time-out.
constexpr auto kPatienceWithServer = 15s;
constexpr char kSettingsFile[] = "server/tavirello/c.php";

Event::Kind kindOf(Level level) {
  return level == Level::Info ? Event::Kind::Info : level == Level::Warning ? Event::Kind::Warning : Event::Kind::Error;
}

std::unique_ptr<platform::Preferences> openPreferences(const std::string& dataDir) {
  if (dataDir.empty()) return std::make_unique<platform::Preferences>();
  return std::make_unique<platform::SqlitePreferences>(dataDir);
}

platform::Vec2 pointOn(const platform::Object& object, const std::string& description) {
  const auto point = platform::pointReaching(object);
  if (!point) throw Failure("no touch reaches " + description);
  return *point;
}

// The row rests only at exactly start minus page times width: with a start of 0 and a width of
// 600, page 2 rests at -1200. Any other x counts as still moving.
bool slidingToItsPage(const manyItemBox& box) {
  return box.object().layout().anchoredPosition().x != box.アイテム初期位置 - box.アイテム6個幅 * box.アイテムpos;
}

}  // namespace

// Members are destroyed in reverse order: the engine goes first, while its services still exist,
// and the journal outlives the sink, web, audio and system that refer to it. The sink captures
// this, so a rig must not move.
struct Driver::Rig {
  explicit Rig(Options chosen) : options(std::move(chosen)) { options.components.merge(app::components()); }

  Options options;
  Journal journal;
  platform::log::Sink sink{[this](Level level, std::string_view line) { journal.note(kindOf(level), line); }};
  platform::BuildSettings settings = app::buildSettings(options.server);
  LayeredResources resources{options.extraPacks};
  std::unique_ptr<platform::Preferences> preferences = openPreferences(options.dataDir);
  RecordedWeb web{journal, app::makeWeb(options.server, resources)};
  RecordedAudio audio{journal};
  HeadlessSystem system{journal, options};
  std::optional<platform::Engine> engine;
};

Driver::Driver(Options options) : rig_(std::make_unique<Rig>(std::move(options))) {
  // The file must be in place before relaunch() starts the first engine.
  if (const auto& document = rig_->options.settingsDocument) {
    const std::string cipher = platform::rijndaelEncrypt(rig_->settings.cipherKey, rig_->settings.cipherIv, *document);
    rig_->resources.replaceFile(kSettingsFile, platform::base64Encode(cipher));
  }
  for (const auto& [key, value] : rig_->options.preferences) setPref(key, value);
  relaunch();
}

Driver::~Driver() { platform::drain(rig_->web, 1s); }

void Driver::relaunch(const std::string& scene) {
  Rig& rig = *rig_;
  const std::string first = scene.empty() ? rig.options.scene : scene;
  // Checked first, so that a refused name leaves the present run untouched.
  app::requireScene(rig.resources, first);
  // emplace() destroys the old engine before it builds the new one, so references from engine() do
  // not survive a relaunch.
  rig.engine.emplace(platform::Services{rig.resources, *rig.preferences, rig.web, rig.audio, rig.system, rig.settings,
                                        rig.options.components, rig.options.seed});
  engine().loadScene(first);
  // Takes no game time and bypasses runFrame(), so the journal's frame number stays as it was.
  engine().frame(0);
}

void Driver::step(int frames) {
  if (frames < 0) throw Failure("frames cannot be run backwards");
  for (int i = 0; i < frames; ++i) runFrame(false);
}

void Driver::runFrame(bool touched) {
  // Counted before the frame runs, so events of the first frame are logged under 1 and those of
  // the first launch under 0.
  ++rig_->journal.frame;
  const auto frame = [this] { engine().frame(1.0 / kFramesPerSecond); };
  aroundFrame ? aroundFrame(frame, touched) : frame();
}

void Driver::settle() {
  // One idle frame is not enough: a component may be about to act on what that frame finished.
  int idleFrames = 0;
  for (int i = 0; i < kSettleSeconds * kFramesPerSecond; ++i) {
    // Game time stands still while a real server thinks.
    platform::drain(rig_->web, kPatienceWithServer);
    step();
    // A busy frame starts the count again: idle, busy, idle, idle returns after the fourth.
    idleFrames = engine().idle() ? idleFrames + 1 : 0;
    if (idleFrames == 2) return;
  }
  throw Failure("the game is still busy after " + std::to_string(kSettleSeconds) + " s");
}

void Driver::touch(platform::Vec2 point) {
  engine().pointerDown(point);
  engine().pointerUp(point);
  runFrame(true);
}

void Driver::tap(const std::string& name) {
  // Names can repeat, so a reachable button is preferred. The fallback tells a name that does not
  // exist from an object that no touch reaches.
  const auto point = pointReaching(name);
  touch(point ? *point : pointOn(namedObject(name), name));
}

void Driver::item(const std::string& id) {
  const platform::Handle<manyItemBox> box = dynamic_cast<manyItemBox*>(itemBox());
  if (!box || !box->割当表.contains(id)) throw Failure("the item " + id + " is not held");
  const auto cell = box->割当表.at(id);
  // Whole division: with six cells a page, the cell at index 13 is on page 2, counted from 0.
  const int page = (std::ranges::find(box->boxCells, cell) - box->boxCells.begin()) / manyItemBox::kCellsPerPage;

  // One round more than the turns from first to last page: the final round waits for the last
  // slide and finds the page reached.
  for (int turns = 0; turns <= manyItemBox::kLastPage; ++turns) {
    // Waits up to one second of game time, since a touch on a moving row could miss.
    for (int i = 0; i < kFramesPerSecond && slidingToItsPage(*box); ++i) step();
    if (box->アイテムpos == page) break;
    tap(box->アイテムpos < page ? "アイテム右ボタン" : "アイテム左ボタン");
  }
  touch(pointOn(cell->object(), "the cell of " + id));
}

void Driver::load(const std::string& scene) {
  app::requireScene(rig_->resources, scene);
  com::quorbel::GameEnv::シーン移動(scene);
  step();
}

void Driver::pause() { engine().setPaused(true); }

void Driver::resume() { engine().setPaused(false); }

platform::Pixels Driver::screen() { return platform::renderScreen(); }

void Driver::shot(const std::string& pngFile) { platform::File::create(pngFile).write(platform::pngEncode(screen())); }

std::uint64_t Driver::frame() const { return rig_->journal.frame; }

std::optional<platform::Preferences::Value> Driver::pref(const std::string& key) const {
  return rig_->preferences->value(key);
}

void Driver::setPref(const std::string& key, const platform::Preferences::Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    rig_->preferences->setInt(key, *number);
  } else {
    rig_->preferences->setString(key, std::get<std::string>(value));
  }
  rig_->preferences->save();
}

const std::vector<Event>& Driver::events() const { return rig_->journal.events; }

std::vector<std::string> Driver::texts(Event::Kind kind) const {
  std::vector<std::string> found;
  for (const Event& event : events()) {
    if (event.kind == kind) found.push_back(event.text);
  }
  return found;
}

std::vector<Event> Driver::takeEvents() { return std::exchange(rig_->journal.events, {}); }

platform::Engine& Driver::engine() { return *rig_->engine; }

}  // namespace drive
