#include "app/assembly.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "app/configured.h"
#include "platform/system/folders.h"
#include "platform/web/bundled_web.h"
#include "platform/web/curl_web.h"

namespace app {

namespace {

struct FoundPack {
  std::filesystem::path file;
  const char* remedy;  // What brings back a sound pack in that place.
};

// A pack beside the program is a build's, which is baked again only once it is gone, as it is newer than its sources.
FoundPack findPack() {
  const std::filesystem::path folder = platform::executableFolder();
  const auto beside = folder / "veltran.pack", installed = folder.parent_path() / "share/veltran/veltran.pack";
  if (std::filesystem::exists(beside)) return {beside, "delete it, and build the game again"};
  if (std::filesystem::exists(installed)) return {installed, "install the game again"};
  throw std::runtime_error("the game's data is missing: there is neither " + beside.string() + " nor " +
                           installed.string() + "; build or install the game again");
}

// The short names of scenes as a player meets them: the start, the title, then the stages by number; any other after
// those, by name.
std::vector<std::string> inOrderOfPlay(const std::vector<std::string>& scenes) {
  const auto placeOf = [](const std::string& scene) {
    const bool stage = scene.starts_with("st") && scene.size() > 2 && scene.size() < 6 &&
                       scene.find_first_not_of("0123456789", 2) == std::string::npos;
    const int rank = scene == kFirstScene ? 0 : scene == "title" ? 1 : stage ? 2 : 3;
    return std::tuple(rank, stage ? std::stoi(scene.substr(2)) : 0, scene);
  };
  std::vector<std::string> names;
  for (const std::string& scene : scenes) names.push_back(platform::shortSceneName(scene));
  std::ranges::sort(names, {}, placeOf);
  return names;
}

}  // namespace

std::unique_ptr<platform::Pack> openPack(const std::vector<std::string>& extraPacks) {
  const FoundPack found = findPack();
  std::unique_ptr<platform::Pack> pack;
  try {
    pack = std::make_unique<platform::Pack>(found.file);
  } catch (const platform::PackError& error) {
    throw platform::PackError(std::string(error.what()) + "; " + found.remedy);
  }
  // A pack laid over the game's is the caller's own, and the game's is not to blame.
  for (const std::string& file : extraPacks) {
    try {
      pack->overlay(file);
    } catch (const platform::PackError& error) {
      throw platform::PackError(std::string(error.what()) + "; bake it again, or start without it");
    }
  }
  return pack;
}

void requireScene(const platform::Resources& resources, const std::string& name,
                  std::span<const std::string_view> shared) {
  const auto isShared = [&](const std::string& scene) {
    return std::ranges::find(shared, platform::shortSceneName(scene)) != shared.end();
  };
  if (!resources.fullSceneName(name)) {
    std::string message = "there is no scene named " + name + "; choose one of:";
    for (const std::string& each : inOrderOfPlay(resources.sceneNames())) {
      if (!isShared(each)) message += ' ' + each;
    }
    throw std::runtime_error(message);
  }
  if (isShared(name)) {
    throw std::runtime_error("the scene " + name +
                             " cannot be opened on its own; choose title, or a stage such as st1");
  }
}

platform::BuildSettings buildSettings(std::string server) {
  if (server.empty()) server = platform::BundledWeb::kAddress;
  while (server.ends_with('/')) server.pop_back();
  if (!server.starts_with("http://") && !server.starts_with("https://")) {
    throw std::runtime_error(server + " is not a server address; give one such as https://example.com");
  }
  return {.serverAddress = server,
          .cipherKey = configured::kCipherKey,
          .cipherIv = configured::kCipherIv,
          .storeLink = configured::kStoreLink,
          .messagingLink = configured::kMessagingLink,
          .socialLink = configured::kSocialLink};
}

std::unique_ptr<platform::Web> makeWeb(const std::string& server, const platform::Resources& resources) {
  if (server.empty()) return std::make_unique<platform::BundledWeb>(resources);
  return std::make_unique<platform::CurlWeb>();
}

}  // namespace app
