/*
 * Runs banners, interstitials and videos that are booked by spot number. A banner has a card only
 * while it is both wanted and received; a change to either, or to the layout, goes through
 * `redraw`, which replaces the card. The interstitial keeps a loaded flag for each spot but one
 * card for all of them, and a video has a single flag. Loading is in each case a coroutine that
 * waits a frame before it raises events.
 */
#include "platform/adsdk/spot_network.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "platform/adsdk/cards.h"
#include "platform/adsdk/conditions.h"

namespace platform::adsdk {
namespace {

// Indexed by `BannerSize`, so the order must match that enumeration.
constexpr std::array<Vec2, 5> kBannerSizes{{{320, 50}, {320, 100}, {300, 100}, {300, 250}, {728, 90}}};
constexpr float kBannerUnit = kScreen.w / 320;
constexpr int kNoFillCode = 204;
const SpotVideo::Reward kReward{"hint", 1};

}  // namespace

void SpotBanner::onCreate() {
  object().keepAcrossLoads();
  create();
}

void SpotBanner::onFirstFrame() {
  if (automaticDisplay) show();
}

void SpotBanner::create() { start(loading()); }

void SpotBanner::destroy() {
  // Only the arrival is forgotten, not the wish to show, so a later `create` brings the banner
  // back without another `show`.
  received_ = false;
  redraw();
}

void SpotBanner::layout(std::vector<Gravity> newGravity, Margin newMargin) {
  gravity = std::move(newGravity);
  margin = newMargin;
  redraw();
}

std::string SpotBanner::parameterText(std::string_view shownKey) const {
  // Gravity is written as the sum of its flags: top with horizontal centre reads 34.
  return fmt::format("{} apikey={} spotid={} size={} gravity={} margin={},{},{},{} adjust={} log={} opacity={}",
                     object().name(), shownKey, account.android.number, static_cast<int>(size),
                     std::accumulate(gravity.begin(), gravity.end(), 0), margin.left, margin.top, margin.right,
                     margin.bottom, adjustSize, outputLog, background.a);
}

Routine SpotBanner::loading() {
  co_await nextFrame();
  if (conditions->loadsFail) co_return events.failedToReceive.raise("no advertisement is available");
  received_ = true;
  redraw();
  events.loaded.raise();
  events.received.raise();
}

// The advertisement leads nowhere, so the player is back at once.
Routine SpotBanner::followingClick() {
  events.clicked.raise();
  co_await nextFrame();
  events.backOnScreen.raise();
}

void SpotBanner::setWanted(bool wanted) {
  if (std::exchange(wanted_, wanted) != wanted) redraw();
}

void SpotBanner::redraw() {
  // The old card goes even when no new one follows, which is how hiding works.
  if (card_) card_->destroy();
  if (wanted_ && received_) card_ = &openBannerCard(object(), place(), [this] { start(followingClick()); });
}

Rect SpotBanner::place() const {
  const Vec2 nominal = kBannerSizes.at(static_cast<std::size_t>(size));
  // Sizes wider than 320 are fitted to the screen's width instead. On a screen 640 wide, 320 by 50
  // becomes 640 by 100, and 728 by 90 becomes 640 by about 79.
  const Vec2 box = nominal * std::min(kBannerUnit, kScreen.w / nominal.x);
  const float left = (kScreen.w - box.x) / 2 + (margin.left - margin.right) * kBannerUnit;
  // Without top or bottom gravity the banner is centred vertically, and opposite margins shift it
  // by their difference. If both flags are given, bottom wins because it is applied last.
  float top = (kScreen.h - box.y) / 2 + (margin.top - margin.bottom) * kBannerUnit;
  if (std::ranges::count(gravity, kTop) > 0) top = margin.top * kBannerUnit;
  if (std::ranges::count(gravity, kBottom) > 0) top = kScreen.h - box.y - margin.bottom * kBannerUnit;
  return {left, top, box.x, box.y};
}

void SpotInterstitial::onCreate() {
  // A further copy removes its whole object and leaves the first as `instance`.
  if (instance) return object().destroy();
  object().keepAcrossLoads();
  instance = this;
}

void SpotInterstitial::load(const std::string& /*apiKey*/, const std::string& spotId) {
  // Text without a leading number becomes spot 0.
  start(loading(static_cast<int>(std::strtol(spotId.c_str(), nullptr, 10))));
}

Routine SpotInterstitial::loading(int spot) {
  co_await nextFrame();
  loaded_[spot] = !conditions->loadsFail;
  events.loaded.raise(loaded_[spot] ? LoadStatus::Success : LoadStatus::NoFill, spot);
}

Routine SpotInterstitial::showing(int spot) {
  const ShowResult result = open(spot);
  co_await nextFrame();
  events.shown.raise(result, spot);
}

SpotInterstitial::ShowResult SpotInterstitial::open(int spot) {
  if (card_) return ShowResult::AlreadyShown;
  if (!loaded_[spot]) return ShowResult::LoadIncomplete;
  // Returns before the loaded flag is cleared, so the spot can be shown later without another
  // load.
  if (conditions->playsFail) return ShowResult::Failed;
  loaded_[spot] = false;
  const auto clicked = [this, spot] { events.clicked.raise(ClickType::Advertisement, spot); };
  const auto closed = [this, spot] {
    events.clicked.raise(ClickType::Close, spot);
    start(loading(spot));
  };
  card_ = &openInterstitialCard(object(), clicked, closed);
  return ShowResult::Success;
}

Routine SpotVideo::loading() {
  co_await nextFrame();
  loaded_ = !conditions->loadsFail;
  if (loaded_) {
    events.loaded.raise();
  } else {
    events.failedToLoad.raise(kNoFillCode);
  }
}

Routine SpotVideo::showing() {
  // Used up whether or not the video plays. Nothing here loads another, so the owner must call
  // `load` again.
  const bool plays = std::exchange(loaded_, false) && !conditions->playsFail;
  // The card opens even if nothing plays, and `shown` and `closed` are raised for every outcome.
  VideoCard card(object());
  co_await nextFrame();
  events.shown.raise();
  if (plays) events.started.raise();
  if (!plays) {
    events.failedToPlay.raise();
  } else if (conditions->videosAreQuit) {
    events.stopped.raise();
  } else {
    Routine film = card.play();
    co_await film;
    events.completed.raise();
    events.rewarded.raise(kReward);
  }
  card.close();
  events.closed.raise();
}

}  // namespace platform::adsdk
