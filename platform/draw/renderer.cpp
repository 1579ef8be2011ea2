/*
 * Draws a list of items through an SDL renderer, with a cache of textures made at their exact
 * size. Each frame first reduces every visible item to a Look and finds or adds its cache entry,
 * then paints the new entries in parallel and uploads them, then copies all textures in list
 * order, and at last trims the cache. Entries must stay in place from lookup to copying, which is
 * why trimming comes last. `renderScreen` does the same into a surface in memory.
 */
#include "platform/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/owned.h"
#include "platform/draw/resample.h"
#include "platform/system/parallel.h"

namespace platform {
namespace {

int whole(float value) { return static_cast<int>(std::lround(value)); }

// Finer placing would not show, and a sliding picture would be resampled in every frame.
float quarters(float value) { return std::round(value * 4) / 4; }

Uint8 byte(float channel) { return whole(std::clamp(channel, 0.f, 1.f) * 255); }

// Maps game units to output pixels in steps of a quarter. At two pixels to the unit and no margin,
// an x of 10.1 becomes 20.2 and then 20.25.
Rect inPixels(const Rect& rect, const Rect& screen) {
  const float across = screen.w / kScreen.w, down = screen.h / kScreen.h;
  return {quarters(screen.x + rect.x * across), quarters(screen.y + rect.y * down), quarters(rect.w * across),
          quarters(rect.h * down)};
}

SDL_Rect rounded(const Rect& rect) {
  // Rounds the edges, not the size, so rectangles that share an edge meet without a gap. From 10.4
  // with a width of 10.2, the edges are 10 and 21 and the width is 11.
  return {whole(rect.x), whole(rect.y), whole(rect.x + rect.w) - whole(rect.x), whole(rect.y + rect.h) - whole(rect.y)};
}

// Windows have blue first, and SDL's fast copies need the same order on both sides.
Pixels blueFirst(Pixels pixels) {
  for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4) std::swap(pixel[0], pixel[2]);
  return pixels;
}

// The pixels must already have blue first, as `blueFirst` leaves them.
Owned<SDL_Texture, SDL_DestroyTexture> upload(SDL_Renderer& target, const Pixels& pixels) {
  Owned<SDL_Texture, SDL_DestroyTexture> texture(
      SDL_CreateTexture(&target, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  if (!texture) throw Fault(SDL_GetError());
  SDL_UpdateTexture(texture.get(), nullptr, pixels.rgba.data(), 4 * pixels.width);
  return texture;
}

}  // namespace

// All that decides a texture's pixels.
struct Renderer::Look {
  Sprite sprite;
  Rect area;  // A picture's place within its texture, or the width that a text is wrapped to.
  std::string text;
  TextStyle style;
  float scale = 1;

  // The cache is searched with this, so whatever changes the painted pixels has to be a member. An
  // item's colour is not, because it is applied while copying.
  bool operator==(const Look&) const = default;
};

struct Renderer::Cached {
  Look look;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;  // Empty after a failure, which is then reported only once.
  int width = 0, height = 0;
  std::uint64_t lastFrame = 0;

  // Each entry also lengthens the search, so even the tiniest counts for something.
  std::size_t cost() const { return std::max(4 * width * height, 32 << 10); }
};

Rect letterbox(int width, int height) {
  // The smaller ratio fits both ways: an output twice as wide and three times as high as the
  // game's screen gives a scale of 2, with bars above and below.
  const float scale = std::min(width / kScreen.w, height / kScreen.h);
  const float w = std::max(1.f, std::round(kScreen.w * scale)), h = std::max(1.f, std::round(kScreen.h * scale));
  return {std::floor((width - w) / 2), std::floor((height - h) / 2), w, h};
}

Renderer::Renderer(SDL_Renderer& target, const Resources& resources, std::size_t budget)
    : target_(target), resources_(resources), budget_(budget) {}

Renderer::~Renderer() = default;

void Renderer::draw(const std::vector<DrawItem>& items) {
  ++frame_;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&target_, &width, &height);
  SDL_RenderSetClipRect(&target_, nullptr);
  SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
  SDL_RenderClear(&target_);

  const Rect screen = letterbox(width, height);
  // These pointers stay good because a list does not move its elements when others are added or
  // reordered.
  std::vector<std::pair<const DrawItem*, const Cached*>> shown;
  std::vector<Cached*> fresh;
  for (const DrawItem& item : items) {
    if (const auto look = lookOf(item, screen)) shown.emplace_back(&item, &cached(*look, fresh));
  }
  load(fresh);
  for (const auto& [item, entry] : shown) draw(*item, *entry, screen);
  // SDL may hold copies back, and `renderScreen` reads the surface without ever presenting it.
  SDL_RenderFlush(&target_);
  trim();
}

std::optional<Renderer::Look> Renderer::lookOf(const DrawItem& item, const Rect& screen) {
  const Rect rect = inPixels(item.rect, screen);
  const SDL_Rect clip = rounded(inPixels(item.clip, screen));
  if (rect.empty() || SDL_RectEmpty(&clip)) return std::nullopt;
  if (item.sprite) {
    return Look{.sprite = item.sprite,
                .area = {rect.x - std::floor(rect.x), rect.y - std::floor(rect.y), rect.w, rect.h}};
  }
  // The width stays in units so that lines wrap alike at every scale. The box's height is left
  // out, since it only affects where the finished text is placed.
  return Look{.area = {.w = item.rect.w}, .text = item.text, .style = item.style, .scale = screen.w / kScreen.w};
}

void Renderer::draw(const DrawItem& item, const Cached& entry, const Rect& screen) {
  if (!entry.texture) return;
  const Rect rect = inPixels(item.rect, screen);
  const SDL_Rect clip = rounded(inPixels(item.clip, screen));
  SDL_Rect place{whole(std::floor(rect.x)), whole(std::floor(rect.y)), entry.width, entry.height};
  // A text's texture is as tall as its lines, not its box: 60 pixels in a box of 100, aligned to
  // the middle, start 20 below the top. Taller text starts above the box and is cut by the clip.
  if (!item.sprite) place.y = whole(rect.y + (rect.h - entry.height) * share(item.style.vertical));

  // Blending is skipped only where nothing could show through.
  const bool opaque = item.sprite && item.sprite->opaque() && item.color.a >= 1;
  SDL_SetTextureBlendMode(entry.texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Set for every copy, because items of different colours can share one texture.
  SDL_SetTextureColorMod(entry.texture.get(), byte(item.color.r), byte(item.color.g), byte(item.color.b));
  SDL_SetTextureAlphaMod(entry.texture.get(), byte(item.color.a));
  SDL_RenderSetClipRect(&target_, &clip);
  SDL_RenderCopy(&target_, entry.texture.get(), nullptr, &place);
}

// Moves the entry to the front whether found or new, which keeps the list ordered by last use, as
// `trim` requires. A look that occurs twice in a frame is found the second time and so enters
// `fresh` once.
const Renderer::Cached& Renderer::cached(const Look& look, std::vector<Cached*>& fresh) {
  if (const auto found = std::ranges::find(cache_, look, &Cached::look); found != cache_.end()) {
    cache_.splice(cache_.begin(), cache_, found);
  } else {
    fresh.push_back(&cache_.emplace_front(Cached{.look = look}));
  }
  cache_.front().lastFrame = frame_;
  return cache_.front();
}

// A view often brings many pictures at once, so they are painted side by side.
void Renderer::load(const std::vector<Cached*>& entries) {
  // A packaged task keeps an exception for its future, so a failed painting does not escape on a
  // worker thread but surfaces in the loop below and costs only its own entry.
  std::vector<std::packaged_task<Pixels()>> paintings;
  for (const Cached* entry : entries) paintings.emplace_back([=, this] { return blueFirst(paint(entry->look)); });
  inParallel(paintings.size(), [&](std::size_t i) { paintings[i](); });

  for (std::size_t i = 0; i < entries.size(); ++i) {
    Cached& entry = *entries[i];
    try {
      const Pixels pixels = paintings[i].get_future().get();
      entry.width = pixels.width;
      entry.height = pixels.height;
      // Uploading waits until here because an SDL renderer is to be used from one thread.
      if (!pixels.rgba.empty()) entry.texture = upload(target_, pixels);
    } catch (const std::exception& failure) {
      log::error(std::string("cannot draw: ") + failure.what());
    }
    // Added once the size is final, also after a failure, since `trim` later subtracts the same
    // cost.
    bytes_ += entry.cost();
  }
}

Pixels Renderer::paint(const Look& look) {
  if (look.sprite) {
    // A single pixel is a plain box, whose edges are to stay crisp however far it is stretched.
    const bool plain = look.sprite->width() == 1 && look.sprite->height() == 1;
    return resample(*look.sprite, look.area, plain || look.sprite->opaque());
  }
  // Pictures are resampled without the lock; only texts take turns. The font is opened for the
  // first text, so a game without lettering needs none.
  const std::lock_guard lock(lettering_);
  if (!font_) font_.emplace(resources_);
  return font_->paint(look.text, look.style, look.area.w, look.scale);
}

void Renderer::trim() {
  // The list is in order of use, so once the last entry belongs to this frame, all others do too.
  // The budget may then stay exceeded. The cache cannot be empty here, because `bytes_` is the sum
  // of its entries' costs.
  while (bytes_ > budget_ && cache_.back().lastFrame != frame_) {
    bytes_ -= cache_.back().cost();
    cache_.pop_back();
  }
}

void Renderer::forgetTextures() {
  // Failed entries go as well, so the next frame tries them again.
  cache_.clear();
  bytes_ = 0;
}

Pixels renderScreen(int width, int height) {
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  // Declared after the surface, so it is destroyed before the pixels it draws into.
  const Owned<SDL_Renderer, SDL_DestroyRenderer> target(SDL_CreateSoftwareRenderer(surface.get()));
  if (!target) throw Fault(std::string("cannot draw: ") + SDL_GetError());
  // The temporary Renderer ends with this statement and frees its textures while `target` still
  // exists.
  Renderer(*target, engine().resources()).draw(drawList());

  Pixels pixels{width, height, std::vector<std::uint8_t>(4 * width * height)};
  SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                    pixels.rgba.data(), 4 * width);
  return pixels;
}

}  // namespace platform
