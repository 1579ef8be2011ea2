#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/draw/font.h"
#include "platform/ui/screen.h"

struct SDL_Renderer;

namespace platform {

// The whole pixels that the game's screen takes in the middle of an output of that size.
Rect letterbox(int width, int height);

// Draws a draw list. Pictures and texts are brought to their exact size in pixels when they are first drawn, so a frame
// is nothing but unscaled copies, and the cache holds no more pixels than the output can show.
class Renderer {
 public:
  static constexpr std::size_t kDefaultBudget = 24 << 20;

  // `budget` bounds the bytes of cached textures, beyond those that the last frame needs.
  Renderer(SDL_Renderer& target, const Resources& resources, std::size_t budget = kDefaultBudget);
  ~Renderer();

  void draw(const std::vector<DrawItem>& items);
  // For when the graphics device has lost its textures.
  void forgetTextures();

 private:
  struct Look;
  struct Cached;

  // Empty for an item that takes no pixel.
  static std::optional<Look> lookOf(const DrawItem& item, const Rect& screen);
  // An entry that is new has no texture yet, and is added to `fresh`.
  const Cached& cached(const Look& look, std::vector<Cached*>& fresh);
  void load(const std::vector<Cached*>& entries);
  void draw(const DrawItem& item, const Cached& entry, const Rect& screen);
  Pixels paint(const Look& look);
  void trim();

  SDL_Renderer& target_;
  const Resources& resources_;
  std::optional<Font> font_;
  std::mutex lettering_;     // The font serves one thread at a time.
  std::list<Cached> cache_;  // Most recently drawn first.
  std::size_t budget_, bytes_ = 0;
  std::uint64_t frame_ = 0;
};

// What the running engine's screen shows, drawn without a window.
Pixels renderScreen(int width = kScreen.w, int height = kScreen.h);

}  // namespace platform
