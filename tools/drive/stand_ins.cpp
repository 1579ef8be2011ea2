/*
 * Supplies the game's files, web requests and system services for a run without a window, noting
 * requests in the journal.
 */
#include "tools/drive/stand_ins.h"

#include <random>

#include "app/assembly.h"
#include "platform/draw/renderer.h"

namespace drive {
namespace {

// A process opens its packs once, however many drivers it starts.
const platform::Pack& sharedPack(const std::vector<std::string>& extraPacks) {
  static std::map<std::vector<std::string>, std::unique_ptr<platform::Pack>> opened;
  // The list's order is part of the key, so the same packs in another order are opened separately.
  auto& pack = opened[extraPacks];
  if (!pack) pack = app::openPack(extraPacks);
  return *pack;
}

}  // namespace

LayeredResources::LayeredResources(const std::vector<std::string>& extraPacks) : pack_(sharedPack(extraPacks)) {}

std::optional<std::string_view> LayeredResources::file(std::string_view path) const {
  const auto replaced = files_.find(path);
  return replaced == files_.end() ? pack_.file(path) : replaced->second;
}

std::shared_ptr<const platform::WebRequest> RecordedWeb::get(const std::string& url) {
  journal_.note(Event::Kind::Request, url);
  return web_->get(url);
}

std::string HeadlessSystem::dataFolder() const {
  if (!dataDir_.empty()) return dataDir_;
  // Made on first use and then kept, so later calls return the same folder.
  if (!scratch_) scratch_.emplace();
  return scratch_->path();
}

platform::Pixels HeadlessSystem::captureScreen() { return platform::renderScreen(); }

std::uint32_t HeadlessSystem::tickMilliseconds() const {
  // Multiplying before dividing keeps the precision: frame 36 adds 1500 ms and frame 1 adds 41.
  // The sum wraps at 32 bits.
  return std::minstd_rand(seed_)() + journal_.frame * 1000 / Driver::kFramesPerSecond;
}

}  // namespace drive
