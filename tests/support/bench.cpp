/*
 * Runs a real engine on services that a test fills and reads by hand. Scenes, files and web
 * answers go in through shelf and server, while requests, sounds, opened links and log lines
 * collect in lists. relaunch builds the engine, and touch and tap feed it pointer events and then
 * run a frame.
 */
#include "tests/support/bench.h"

#include <algorithm>

#include "platform/ui/screen.h"

namespace support {

using namespace platform;

std::vector<std::string> Bench::Shelf::sceneNames() const {
  std::vector<std::string> names;
  for (const SceneData& each : scenes) names.push_back(each.name);
  return names;
}

std::shared_ptr<const SceneData> Bench::Shelf::scene(std::string_view name) const {
  // The name has to be one of the scenes, since the search result is dereferenced directly. The
  // caller gets a copy, so later changes to scenes do not reach it.
  return std::make_shared<SceneData>(*std::ranges::find(scenes, name, &SceneData::name));
}

Sprite Bench::Shelf::picture(std::string_view path) const {
  const auto found = pictures.find(path);
  return found == pictures.end() ? nullptr : found->second;
}

std::optional<std::string_view> Bench::Shelf::file(std::string_view path) const {
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<const WebRequest> Bench::Server::get(const std::string& url) {
  requests.push_back(url);
  // The caller and pending share one request object, which is how the answer written by poll
  // reaches the caller.
  return pending.emplace_back(std::make_shared<WebRequest>(WebRequest{.url = url}));
}

void Bench::Server::poll() {
  // Taking the list empties it in the same step, so each request is answered once and busy() is
  // false afterwards.
  for (const auto& request : std::exchange(pending, {})) {
    const std::string address = request->url.substr(0, request->url.find('?'));
    request->text = answers[address.substr(std::string_view(kServerAddress).size())];
    request->done = true;
  }
}

Bench::Bench(ComponentTable components)
    : components_(std::move(components)), sink_([this](log::Level level, std::string_view line) {
        (level == log::Level::Info ? infos : level == log::Level::Warning ? warnings : errors).emplace_back(line);
      }) {
  relaunch();
}

void Bench::relaunch() {
  const BuildSettings settings{.serverAddress = kServerAddress,
                               .cipherKey = "0123456789abcdefghijklmnopqrstuv",
                               .cipherIv = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
                               .storeLink = "https://store.test/",
                               .messagingLink = "https://messaging.test/",
                               .socialLink = "https://social.test/"};
  // emplace ends the old engine before it builds the next. preferences belongs to the bench, so
  // what was stored outlives the engine.
  engine_.emplace(Services{shelf, preferences, server, speaker, machine, settings, components_});
}

void Bench::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->frame(1.0 / 24);
}

void Bench::touch(Vec2 point) {
  engine_->pointerDown(point);
  engine_->pointerUp(point);
  step();
}

bool Bench::tap(const std::string& name) {
  const Object* object = engine_->find(name);
  // An unknown name and a button that no touch can reach both give false, and then no frame is
  // run.
  const auto point = object ? pointReaching(*object) : std::nullopt;
  if (point) touch(*point);
  return point.has_value();
}

}  // namespace support
