/*
 * Keeps rendered drawings and other results as files named by a digest of their key. picture()
 * asks load() first, and on a miss renders, encodes and stores the drawing. Either way it then
 * parses the same bytes, so a fresh result and a cached one take one path.
 */
#include "tools/bake/cache.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/bake/text.h"

namespace bake {
namespace {

// Raise this when the same drawing would be rendered or encoded differently.
constexpr int kPictureEdition = 3;

std::string renderPicture(const Drawing& drawing) {
  const Canvas canvas = render(drawing);
  const PixelBox ink = canvas.inked();
  // A drawing without ink gets the empty box even when it is not cropped. Its table then has no
  // pictures, and that result is cached as well.
  const PixelBox kept = drawing.cropped || ink.w == 0 ? ink : canvas.whole();
  PictureTable table;
  if (kept.w > 0) table.add(BakedPicture::encode(canvas.pixels(kept)));
  platform::ByteWriter out;
  platform::writeRect(out, canvas.onScreen(kept));
  table.write(out);
  return out.bytes();
}

}  // namespace

Cache::Cache(Path folder) : folder_(std::move(folder)) {}

Path Cache::pathOf(const std::string& key) const {
  // A new edition or librsvg version changes the name, so older entries are no longer found.
  const std::string name = digest(fmt::format("{} {} {}", kPictureEdition, LIBRSVG_VERSION, key));
  return folder_ / name.substr(0, 2) / name;
}

std::optional<std::string> Cache::load(const std::string& key) const {
  const auto entry = tryReadFile(pathOf(key));
  // An entry is a digest followed by the bytes it was made from. A shorter file cannot hold even
  // the digest, and substr() would throw if it started past the end.
  if (!entry || entry->size() < kDigestLength) return std::nullopt;
  std::string bytes = entry->substr(kDigestLength);
  if (!entry->starts_with(digest(bytes))) return std::nullopt;
  return bytes;
}

void Cache::store(const std::string& key, const std::string& bytes) const {
  writeFile(pathOf(key), digest(bytes) + bytes);
}

PlacedPicture Cache::picture(const Drawing& drawing) const {
  const std::string key = drawing.key();
  auto entry = load(key);
  // emplace() fills entry and returns the new string for store(), so entry is set from here on.
  if (!entry) store(key, entry.emplace(renderPicture(drawing)));
  platform::ByteReader in(*entry);
  const platform::Rect rect = platform::readRect(in);
  const auto pictures = PictureTable::read(in);
  return {rect, pictures.empty() ? nullptr : pictures.front()};
}

}  // namespace bake
