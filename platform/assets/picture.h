#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/ink.h"

namespace platform {

// Rows from the top, four bytes a pixel in the order R, G, B, A; alpha is not premultiplied.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Is given each row of a picture once. The rows of a stripe, which begins at `top`, come in order, but several stripes
// may come at a time on different threads.
using RowReader = std::function<void(int top, int y, const Ink* row)>;

// Holding a picture costs next to nothing: its pixels are produced only when it is first drawn.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void read(const RowReader& reader) const = 0;
  Pixels pixels() const;
  // True promises that every pixel is opaque, so what lies below is neither loaded nor drawn.
  virtual bool opaque() const { return false; }
};

using Sprite = std::shared_ptr<const Picture>;

class MemoryPicture : public Picture {
 public:
  explicit MemoryPicture(Pixels pixels) : pixels_(std::move(pixels)) {}
  int width() const override { return pixels_.width; }
  int height() const override { return pixels_.height; }
  void read(const RowReader& reader) const override;

 private:
  Pixels pixels_;
};

}  // namespace platform
