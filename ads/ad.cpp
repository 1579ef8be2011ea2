/*
 * Draws a network for a named frame, lets the matching factory build the advertisement on a new
 * object, and files the result under the frame's name. Creation needs the configuration that
 * takeSettings puts into the registry, so the settings must arrive first. The static getters read
 * the same maps through instance and answer null while there is no registry or nothing is filed.
 */
#include "ads/ad.h"

#include "ads/factories.h"
#include "platform/core/engine.h"

namespace com::quorbel::ad {

using namespace platform;

namespace {

constexpr char kNoBanner[] = "バナーの情報がありませんでした name=";
constexpr char kNoMovie[] = "動画広告の情報がありませんでした name=";

// A null frame from a factory is filed too, so the name counts as used and its getter keeps
// answering null.
template <class Kind>
Handle<Kind> enter(std::map<std::string, Handle<Kind>>& frames, const std::string& name, Kind* frame) {
  if (!frames.emplace(name, frame).second) throw Fault("the advertisement frame " + name + " was created twice");
  return frame;
}

template <class Kind>
Handle<Kind> lookUp(const std::map<std::string, Handle<Kind>>& frames, const std::string& name) {
  const auto found = frames.find(name);
  return found == frames.end() ? nullptr : found->second;
}

}  // namespace

void Ad::takeSettings(const pugi::xml_document& settings) {
  AdWakuVars configuration(settings);
  if (!instance) throw Fault("there is no advertisement registry");
  instance->setup(std::move(configuration));
}

void Ad::バナー作成(const std::string& name) {
  const auto drawn = draw(name, kNoBanner);
  if (drawn) enter(作成バナー一覧, name, BannerAttach::バナー生成(drawn->frameObject, drawn->frame, drawn->winner));
}

Handle<IInterstitialAttach> Ad::インターステシャル作成(const std::string& name) {
  const auto drawn = draw(name, kNoBanner);
  if (!drawn) return nullptr;
  return enter(作成インターステシャル一覧, name,
               InterstitialAttach::インターステシャル生成(drawn->frameObject, drawn->frame, drawn->winner));
}

Handle<IMovieAttach> Ad::動画広告作成(const std::string& name) {
  const auto drawn = draw(name, kNoMovie);
  if (!drawn) return nullptr;
  // The list cannot be empty here, because the winner was drawn from it, so front() is valid.
  return enter(作成動画広告一覧, name,
               MovieAttach::動画広告生成(drawn->frameObject, drawn->frame, drawn->winner, drawn->frame.asp.front()));
}

void Ad::インセンティブ広告作成() {
  const auto drawn = draw("インセンティブ広告", kNoMovie);
  if (!drawn) return;
  drawn->frameObject.setName("AAA[成果報酬広告]");
  インセンティブ広告 = &drawn->frameObject.add<AAAIncentiveAttach>();
  // The url parameter has to be in place before build reads it.
  setParameters(*インセンティブ広告, drawn->winner);
  インセンティブ広告->build();
}

Handle<IBannerAttach> Ad::getバナー(const std::string& name) {
  return instance ? lookUp(instance->作成バナー一覧, name) : nullptr;
}

Handle<IInterstitialAttach> Ad::getインターステシャル(const std::string& name) {
  return instance ? lookUp(instance->作成インターステシャル一覧, name) : nullptr;
}

Handle<IMovieAttach> Ad::get動画広告(const std::string& name) {
  return instance ? lookUp(instance->作成動画広告一覧, name) : nullptr;
}

Handle<AAAIncentiveAttach> Ad::getインセンティブ広告() { return instance ? instance->インセンティブ広告 : nullptr; }

void Ad::dump() const { log::info(ToString()); }

const AdWakuVars& Ad::configuration() const {
  if (!広告設定の塊) throw Fault("the advertisement registry has no configuration yet");
  return *広告設定の塊;
}

std::optional<Ad::Draw> Ad::draw(const std::string& name, const char* missingLine) {
  const 枠情報* frame = configuration().find(name);
  const 広告ASP* winner = frame ? frame->ASP抽選() : nullptr;
  // The references point into the stored configuration, so a Draw must be used before setup
  // replaces it. The object is created only for a winner, so a failed draw leaves none behind.
  if (winner) return Draw{*frame, *winner, engine().createObject("", &object())};
  // A known frame without a winner and an unknown frame get different lines.
  log::info((frame ? "広告抽選に失敗しました name=" : missingLine) + name);
  return std::nullopt;
}

}  // namespace com::quorbel::ad
