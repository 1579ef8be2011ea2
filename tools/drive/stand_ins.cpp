#include "tools/drive/stand_ins.h"

#include <random>

#include "app/assembly.h"
#include "platform/assets/pack.h"
#include "platform/draw/renderer.h"

namespace drive {

LayeredResources::LayeredResources(const std::vector<std::string>& extraPacks) {
  static const std::shared_ptr<const Resources> shipped = app::openPack();
  lay(shipped);
  for (const std::string& file : extraPacks) lay(std::make_shared<platform::Pack>(file));
}

void LayeredResources::lay(std::shared_ptr<const Resources> pack) {
  for (const std::string& name : pack->sceneNames()) {
    if (packOfScene_.insert_or_assign(name, pack.get()).second) sceneNames_.push_back(name);
  }
  packs_.insert(packs_.begin(), std::move(pack));
}

std::shared_ptr<const platform::SceneData> LayeredResources::scene(std::string_view fullName) const {
  const auto found = packOfScene_.find(fullName);
  return found == packOfScene_.end() ? nullptr : found->second->scene(fullName);
}

platform::Sprite LayeredResources::picture(std::string_view path) const {
  for (const auto& pack : packs_) {
    if (auto found = pack->picture(path)) return found;
  }
  return nullptr;
}

std::optional<std::string_view> LayeredResources::file(std::string_view path) const {
  if (const auto replaced = files_.find(path); replaced != files_.end()) return replaced->second;
  for (const auto& pack : packs_) {
    if (const auto found = pack->file(path)) return found;
  }
  return std::nullopt;
}

std::shared_ptr<const platform::WebRequest> RecordedWeb::get(const std::string& url) {
  journal_.note(Event::Kind::Request, url);
  return web_->get(url);
}

std::string HeadlessSystem::dataFolder() const {
  if (!dataDir_.empty()) return dataDir_;
  if (!scratch_) scratch_.emplace();
  return scratch_->path();
}

platform::Pixels HeadlessSystem::captureScreen() { return platform::renderScreen(); }

std::uint32_t HeadlessSystem::tickMilliseconds() const {
  return std::minstd_rand(seed_)() + journal_.frame * 1000 / Driver::kFramesPerSecond;
}

}  // namespace drive
