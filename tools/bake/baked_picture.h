#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/pack_format.h"

namespace bake {

// A picture as it goes into the pack. Every sprite that the baker handles is one.
struct BakedPicture : platform::Picture {
  // Colours that only a few pixels have, along edges, are rounded by up to 4 of 255. That keeps the palette short.
  static std::shared_ptr<const BakedPicture> encode(platform::Pixels pixels);
  static std::shared_ptr<const BakedPicture> of(const platform::Sprite& sprite);

  int width() const override { return columns; }
  int height() const override { return rows; }
  bool opaque() const override { return solid; }
  platform::Pixels pixels() const override;

  int columns = 0, rows = 0;
  bool solid = false;
  std::string identity;  // Equal for equal pictures, whatever they are painted over.
  std::shared_ptr<const BakedPicture> base;
  std::string encoded;
};

// Numbers pictures from 1: equal ones once, and a base before what is painted over it.
class PictureTable {
 public:
  std::size_t add(const platform::Sprite& sprite);
  platform::PictureNumbering numbering();
  const std::vector<std::shared_ptr<const BakedPicture>>& pictures() const { return pictures_; }

  // Size, opacity and base, as the pack's index has them.
  void writeHeader(platform::ByteWriter& out, const BakedPicture& picture) const;

  // The whole table, for the cache.
  void write(platform::ByteWriter& out) const;
  static std::vector<platform::Sprite> read(platform::ByteReader& in);

 private:
  std::vector<std::shared_ptr<const BakedPicture>> pictures_;
  std::map<std::string, std::size_t> numbers_;
};

}  // namespace bake
