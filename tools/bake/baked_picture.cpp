/*
 * Turns raw pixels into the encoded form that the pack stores, and numbers such pictures so that
 * equal ones are kept once. encode() derives an identity from the result, and PictureTable uses it
 * as the key for its numbers. A table can be written out and read back, and since the encoded
 * bytes travel as they are, nothing is encoded again.
 */
#include "tools/bake/baked_picture.h"

#include <fmt/format.h>

#include "tools/bake/flatten.h"
#include "tools/bake/text.h"

namespace bake {
namespace {

// The alpha is the last of four bytes, so the loop starts at 3 and steps by 4. A picture without
// pixels counts as opaque.
bool isOpaque(const platform::Pixels& pixels) {
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) {
    if (pixels.rgba[alpha] != 255) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const BakedPicture> BakedPicture::encode(const platform::Pixels& pixels) {
  const platform::Inks inks = inksOf(pixels);
  const auto picture = std::make_shared<BakedPicture>();
  picture->columns = pixels.width;
  picture->rows = pixels.height;
  picture->solid = isOpaque(pixels);
  picture->encoded = platform::encodePixels(flatten(inks), inks);
  // The size is kept beside the encoded bytes and handed to the decoder, so the width keeps
  // pictures of different shape apart even if their bytes agree.
  picture->identity = fmt::format("{}-{}", digest(picture->encoded), pixels.width);
  return picture;
}

std::shared_ptr<const BakedPicture> BakedPicture::of(const platform::Sprite& sprite) {
  // The cast is unchecked, so the sprite has to be a BakedPicture. Null stays null, which add()
  // relies on.
  return std::static_pointer_cast<const BakedPicture>(sprite);
}

void BakedPicture::read(const platform::RowReader& reader) const {
  platform::decodePixels(encoded, columns, rows, reader);
}

void BakedPicture::writeHeader(platform::ByteWriter& out) const {
  out.number(columns);
  out.number(rows);
  out.number(solid);
}

// Null gets 0. Otherwise the number is the table's size after the picture went in, so A, B, A give
// 1, 2, 1.
std::size_t PictureTable::add(const platform::Sprite& sprite) {
  const auto picture = BakedPicture::of(sprite);
  if (!picture) return 0;
  if (!numbers_.contains(picture->identity)) {
    pictures_.push_back(picture);
    numbers_[picture->identity] = pictures_.size();
  }
  return numbers_[picture->identity];
}

platform::PictureNumbering PictureTable::numbering() {
  // The function holds a pointer to this table, so the table must stay in place for as long as it
  // is used.
  return [this](const platform::Sprite& sprite) { return add(sprite); };
}

void PictureTable::write(platform::ByteWriter& out) const {
  out.number(pictures_.size());
  for (const auto& picture : pictures_) {
    picture->writeHeader(out);
    out.text(picture->identity);
    out.text(picture->encoded);
  }
}

// Takes the fields in the order in which write() and writeHeader() put them, so the three must
// change together. Picture number n ends up at index n - 1.
std::vector<platform::Sprite> PictureTable::read(platform::ByteReader& in) {
  std::vector<platform::Sprite> pictures;
  for (auto left = in.count(); left > 0; --left) {
    const auto picture = std::make_shared<BakedPicture>();
    picture->columns = in.number();
    picture->rows = in.number();
    picture->solid = in.number();
    picture->identity = in.text();
    picture->encoded = in.text();
    pictures.push_back(picture);
  }
  return pictures;
}

}  // namespace bake
