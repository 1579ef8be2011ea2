#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/pack_format.h"

namespace bake {

// A picture as it goes into the pack. Every sprite that the baker handles is one.
struct BakedPicture : platform::Picture {
  // Areas keep their colours within 1 of 255, and the smoothing of outlines is rounded to a few shades.
  static std::shared_ptr<const BakedPicture> encode(const platform::Pixels& pixels);
  static std::shared_ptr<const BakedPicture> of(const platform::Sprite& sprite);

  int width() const override { return columns; }
  int height() const override { return rows; }
  bool opaque() const override { return solid; }
  void read(const platform::RowReader& reader) const override;

  // Size and opacity, as the pack's index has them.
  void writeHeader(platform::ByteWriter& out) const;

  int columns = 0, rows = 0;
  bool solid = false;
  std::string identity;  // Equal for equal pictures.
  std::string encoded;
};

// Numbers pictures from 1: equal ones once.
class PictureTable {
 public:
  std::size_t add(const platform::Sprite& sprite);
  platform::PictureNumbering numbering();
  const std::vector<std::shared_ptr<const BakedPicture>>& pictures() const { return pictures_; }

  // The whole table, for the cache.
  void write(platform::ByteWriter& out) const;
  static std::vector<platform::Sprite> read(platform::ByteReader& in);

 private:
  std::vector<std::shared_ptr<const BakedPicture>> pictures_;
  std::map<std::string, std::size_t> numbers_;
};

}  // namespace bake
