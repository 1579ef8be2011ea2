#include "tools/bake/baked_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "platform/assets/pixel_codec.h"
#include "tools/bake/text.h"

namespace bake {
namespace {

constexpr std::size_t kRareBelow = 48;
constexpr int kRareStep = 8;

// Calls visit(first byte, pixel count, colour) for each run of one colour.
template <typename Visit>
void forEachRun(platform::Pixels& pixels, Visit visit) {
  std::uint8_t* const end = pixels.rgba.data() + pixels.rgba.size();
  for (std::uint8_t* start = pixels.rgba.data(); start != end;) {
    std::uint32_t color = 0;
    std::memcpy(&color, start, sizeof color);
    std::uint8_t* next = start;
    while (next != end && std::memcmp(next, &color, sizeof color) == 0) next += sizeof color;
    visit(start, (next - start) / sizeof color, color);
    start = next;
  }
}

void roundRareColors(platform::Pixels& pixels) {
  std::unordered_map<std::uint32_t, std::size_t> counts;
  forEachRun(pixels, [&](std::uint8_t*, std::size_t length, std::uint32_t color) { counts[color] += length; });
  forEachRun(pixels, [&](std::uint8_t* bytes, std::size_t length, std::uint32_t color) {
    if (counts[color] >= kRareBelow) return;
    std::transform(bytes, bytes + length * sizeof color, bytes,
                   [](int value) { return std::min((value + kRareStep / 2) / kRareStep * kRareStep, 255); });
  });
}

bool isOpaque(const platform::Pixels& pixels) {
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) {
    if (pixels.rgba[alpha] != 255) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const BakedPicture> BakedPicture::encode(platform::Pixels pixels) {
  roundRareColors(pixels);
  const auto picture = std::make_shared<BakedPicture>();
  picture->columns = pixels.width;
  picture->rows = pixels.height;
  picture->solid = isOpaque(pixels);
  picture->encoded = platform::encodePixels(pixels);
  picture->identity = fmt::format("{}-{}", digest(picture->encoded), pixels.width);
  return picture;
}

std::shared_ptr<const BakedPicture> BakedPicture::of(const platform::Sprite& sprite) {
  return std::static_pointer_cast<const BakedPicture>(sprite);
}

platform::Pixels BakedPicture::pixels() const {
  platform::Pixels pixels = base ? base->pixels() : platform::blankPixels(columns, rows);
  platform::decodePixels(encoded, pixels);
  return pixels;
}

std::size_t PictureTable::add(const platform::Sprite& sprite) {
  const auto picture = BakedPicture::of(sprite);
  if (!picture) return 0;
  if (!numbers_.contains(picture->identity)) {
    add(picture->base);
    pictures_.push_back(picture);
    numbers_[picture->identity] = pictures_.size();
  }
  return numbers_[picture->identity];
}

platform::PictureNumbering PictureTable::numbering() {
  return [this](const platform::Sprite& sprite) { return add(sprite); };
}

void PictureTable::writeHeader(platform::ByteWriter& out, const BakedPicture& picture) const {
  out.number(picture.columns);
  out.number(picture.rows);
  out.number(picture.solid);
  out.number(picture.base ? numbers_.at(picture.base->identity) : 0);
}

void PictureTable::write(platform::ByteWriter& out) const {
  out.number(pictures_.size());
  for (const auto& picture : pictures_) {
    writeHeader(out, *picture);
    out.text(picture->identity);
    out.text(picture->encoded);
  }
}

std::vector<platform::Sprite> PictureTable::read(platform::ByteReader& in) {
  std::vector<platform::Sprite> pictures;
  for (auto left = in.count(); left > 0; --left) {
    const auto picture = std::make_shared<BakedPicture>();
    picture->columns = in.number();
    picture->rows = in.number();
    picture->solid = in.number();
    picture->base = BakedPicture::of(platform::readPictureNumber(in, pictures));
    picture->identity = in.text();
    picture->encoded = in.text();
    pictures.push_back(picture);
  }
  return pictures;
}

}  // namespace bake
