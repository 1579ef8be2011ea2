#include "app/assembly.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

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

}  // namespace

std::unique_ptr<platform::Pack> openPack(const std::vector<std::string>& extraPacks) {
  const FoundPack found = findPack();
  try {
    auto pack = std::make_unique<platform::Pack>(found.file);
    for (const std::string& file : extraPacks) pack->overlay(file);
    return pack;
  } catch (const platform::PackError& error) {
    throw platform::PackError(std::string(error.what()) + "; " + found.remedy);
  }
}

void requireScene(const platform::Resources& resources, const std::string& name,
                  std::span<const std::string_view> shared) {
  const auto isShared = [&](const std::string& scene) {
    return std::ranges::find(shared, platform::shortSceneName(scene)) != shared.end();
  };
  if (!resources.fullSceneName(name)) {
    std::string message = "there is no scene named " + name + "; choose one of:";
    for (const std::string& each : resources.sceneNames()) {
      if (!isShared(each)) message += ' ' + platform::shortSceneName(each);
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
