/*
 * Builds the canvases on which advertisements appear, each from a list of node data handed to
 * `open`. Banner and interstitial cards are returned with their listeners attached. The video card
 * keeps its canvas in a handle instead, and its coroutine changes the film picture and the
 * countdown until the film ends.
 */
#include "platform/adsdk/cards.h"

#include "platform/core/engine.h"
#include "platform/ui/controls.h"

namespace platform::adsdk {
namespace {

// A full-screen card covers the banners as well, whichever was made first.
constexpr int kBannerOrder = 60, kFullScreenOrder = 61;
// Makes 18 frames, so pictures `film_0` to `film_17` must exist.
constexpr int kFilmSeconds = 3, kFilmFramesPerSecond = 6, kFilmFrames = kFilmSeconds * kFilmFramesPerSecond;

// These boxes match the pictures of the environment scene.
constexpr Rect kPoster{40, 218, 560, 700}, kClose{536, 180, 88, 88};
constexpr Rect kFilm{60, 358, 520, 400}, kCountdown{490, 780, 84, 84};

constexpr char kFilmName[] = "広告動画", kCountdownName[] = "広告動画の残り秒数";
constexpr Color kCream{1, 0.98f, 0.94f};

Sprite picture(const std::string& name) { return engine().resources().picture("Images/Ad/" + name); }

NodeData backdrop(const std::string& name) { return {.tapArea = true, .picture = picture(name)}; }

NodeData button(const char* name, const Rect& rect, const std::string& pictureName) {
  return {.name = name, .rect = rect, .tapArea = true, .button = true, .picture = picture(pictureName)};
}

Object& open(Object& owner, int order, std::vector<NodeData> parts) {
  return engine().instantiate({.canvasOrder = order, .children = std::move(parts)}, &owner);
}

// `name` must belong to a child with a Button, because neither lookup is tested.
void listenTo(const Object& card, const char* name, Button::Listener listener) {
  card.child(name)->get<Button>()->addListener(std::move(listener));
}

}  // namespace

Object& openBannerCard(Object& owner, const Rect& rect, std::function<void()> onClick) {
  // A box more than twice as wide as high takes the strip picture: 320 by 50 does, 300 by 250 does
  // not.
  const bool strip = rect.w > 2 * rect.h;
  Object& card = open(owner, kBannerOrder, {button(kBannerButton, rect, strip ? "strip" : "rectangle")});
  listenTo(card, kBannerButton, std::move(onClick));
  return card;
}

Object& openInterstitialCard(Object& owner, std::function<void()> onClick, std::function<void()> onClose) {
  Object& card =
      open(owner, kFullScreenOrder,
           {backdrop("shade"), button(kPosterButton, kPoster, "poster"), button(kCloseButton, kClose, "close")});
  listenTo(card, kPosterButton, std::move(onClick));
  // The capture refers to the card object itself, not to a local, so it stays valid after this
  // function returns.
  listenTo(card, kCloseButton, [&card, onClose = std::move(onClose)] {
    card.destroy();
    onClose();
  });
  return card;
}

VideoCard::VideoCard(Object& owner) {
  const LabelData digit{.style = {52, Align::Middle, Align::Middle}, .color = kCream};
  card_ = &open(owner, kFullScreenOrder,
                {backdrop("theatre"),
                 {.name = kFilmName, .rect = kFilm, .image = true},
                 {.name = kCountdownName, .rect = kCountdown, .label = digit}});
  showFrame(0);
}

Routine VideoCard::play(std::function<bool()> paused) {
  // A pause is noticed only after a picture's wait, and then holds that picture and its countdown.
  for (int index = 0; index < kFilmFrames; ++index) {
    showFrame(index);
    co_await wait(1.0 / kFilmFramesPerSecond);
    while (paused && paused()) co_await nextFrame();
  }
}

void VideoCard::close() {
  if (card_) card_->destroy();
}

void VideoCard::showFrame(int index) {
  card_->child(kFilmName)->get<Image>()->setSprite(picture("film_" + std::to_string(index)));
  // Integer division lowers the count every six frames: indices 0 to 5 show 3, 6 to 11 show 2, and
  // 12 to 17 show 1.
  card_->child(kCountdownName)->get<Label>()->setText(std::to_string(kFilmSeconds - index / kFilmFramesPerSecond));
}

}  // namespace platform::adsdk
