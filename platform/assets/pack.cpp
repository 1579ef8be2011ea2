/*
 * Maps a content pack into memory, reads its index at once, and leaves scenes and files compressed
 * until they are first asked for. Opening a pack and laying another over it both go through
 * `Contents::add`, which fills the maps that the lookups search. Scenes and files are unpacked
 * under one mutex and then kept, while a picture is decoded anew each time it is read. Each block
 * shares ownership of its mapping, so its bytes can outlast the pack.
 */
#include "platform/assets/pack.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <mutex>

#include "platform/assets/pack_format.h"
#include "platform/assets/pixel_codec.h"

namespace platform {
namespace {

class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path) : path_(path) {
    std::error_code error;
    size_ = std::filesystem::file_size(path, error);
    if (error) fail("cannot be opened (" + error.message() + ")");
    // mmap refuses a length of zero, so an empty file gets its own message here.
    if (size_ == 0) fail("is empty");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (file) start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
    // If fopen failed, `start_` still holds MAP_FAILED, so this one test covers both calls, and
    // errno comes from the one that failed.
    if (start_ == MAP_FAILED) fail(std::string("cannot be opened (") + std::strerror(errno) + ")");
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() { munmap(start_, size_); }

  std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }

  // Runs `reading`, and blames this file for any damage that it meets.
  template <typename Reading>
  auto read(Reading reading) const {
    try {
      return reading();
    } catch (const DamagedData& damage) {
      fail(std::string("is damaged (") + damage.what() + ")");
    }
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw PackError("the content pack " + path_ + " " + what); }

  std::string path_;
  std::size_t size_ = 0;
  void* start_ = MAP_FAILED;
};

struct Block {
  std::shared_ptr<const MappedFile> file;
  std::string_view bytes;
};

class PackedPicture : public Picture {
 public:
  PackedPicture(int width, int height, bool opaque, Block block)
      : width_(width), height_(height), opaque_(opaque), block_(std::move(block)) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool opaque() const override { return opaque_; }

  void read(const RowReader& reader) const override {
    block_.file->read([&] { decodePixels(block_.bytes, width_, height_, reader); });
  }

 private:
  int width_, height_;
  bool opaque_;
  Block block_;
};

// Picture numbers count within one pack, so a scene keeps the list of the pack it came from,
// whatever is laid over it later. `parsed` is null until the scene is first asked for.
struct PackedScene {
  Block block;
  std::shared_ptr<const std::vector<Sprite>> pictures;
  std::shared_ptr<const SceneData> parsed;
};

struct PackedFile {
  Block block;
  const std::string* unpacked = nullptr;
};

}  // namespace

struct Pack::Contents {
  void add(const std::shared_ptr<const MappedFile>& file) {
    if (!file->bytes().starts_with(kPackSignature)) throw DamagedData("it is not a pack of this version");
    ByteReader body(file->bytes().substr(kPackSignature.size()));
    const std::string index = decompress(body.text());
    const std::string_view blocks = body.rest();
    ByteReader in(index);
    // Catches a file that was cut short or has grown before any offset into it is used.
    if (in.number() != blocks.size()) throw DamagedData("it has the wrong length");
    std::vector<std::string_view> frames;
    const auto block = [&] {
      // The offset may equal the length, which leaves an empty tail, and the size is bounded by
      // that tail: of 100 bytes, offset 90 allows sizes from 0 to 10.
      const auto tail = blocks.substr(in.numberBelow(blocks.size() + 1));
      return Block{file, frames.emplace_back(tail.substr(0, in.numberBelow(tail.size() + 1)))};
    };

    const auto numbered = std::make_shared<std::vector<Sprite>>();
    for (auto left = in.count(); left > 0; --left) {
      // Read into variables first, as the order in which function arguments are evaluated is
      // unspecified.
      const int width = in.numberBelow(kLongestPictureSide + 1), height = in.numberBelow(kLongestPictureSide + 1);
      const bool opaque = in.number();
      numbered->push_back(std::make_shared<PackedPicture>(width, height, opaque, block()));
    }
    for (auto left = in.count(); left > 0; --left) {
      const std::string path(in.text());
      pictures[path] = readPictureNumber(in, *numbered);
    }
    for (auto left = in.count(); left > 0; --left) {
      const std::string name(in.text());
      // A name already known keeps its place in `sceneNames`, and thus its build number, while its
      // old parsed scene is dropped.
      if (scenes.insert_or_assign(name, PackedScene{block(), numbered}).second) sceneNames.push_back(name);
    }
    for (auto left = in.count(); left > 0; --left) {
      const std::string path(in.text());
      // This also clears `unpacked`, so the next request unpacks the new block.
      files[path] = {block()};
    }
    // Damage deep in the file would otherwise show only when that block is first drawn or played.
    verifyFrames(frames);
  }

  std::vector<std::string> sceneNames;
  std::map<std::string, PackedScene, std::less<>> scenes;
  std::map<std::string, Sprite, std::less<>> pictures;
  std::map<std::string, PackedFile, std::less<>> files;
  std::list<std::string> unpackedFiles;  // Kept even when an overlay hides their entry, as callers may still hold them.
  std::mutex unpacking;
};

Pack::Pack(const std::filesystem::path& path) : contents_(std::make_unique<Contents>()) { overlay(path); }

Pack::~Pack() = default;

void Pack::overlay(const std::filesystem::path& path) {
  const auto file = std::make_shared<const MappedFile>(path);
  file->read([&] { contents_->add(file); });
}

std::vector<std::string> Pack::sceneNames() const { return contents_->sceneNames; }

std::shared_ptr<const SceneData> Pack::scene(std::string_view fullName) const {
  const auto found = contents_->scenes.find(fullName);
  if (found == contents_->scenes.end()) return nullptr;
  PackedScene& scene = found->second;
  // Held over the test as well, so that callers at the same time unpack a scene just once.
  const std::lock_guard lock(contents_->unpacking);
  if (!scene.parsed) {
    scene.parsed = scene.block.file->read([&] {
      const std::string bytes = decompress(scene.block.bytes);
      ByteReader in(bytes);
      return std::make_shared<SceneData>(SceneData{found->first, readNodes(in, *scene.pictures)});
    });
  }
  return scene.parsed;
}

Sprite Pack::picture(std::string_view path) const {
  const auto found = contents_->pictures.find(path);
  // Null also comes back for a path that was stored with picture number 0.
  return found == contents_->pictures.end() ? nullptr : found->second;
}

std::optional<std::string_view> Pack::file(std::string_view path) const {
  const auto found = contents_->files.find(path);
  if (found == contents_->files.end()) return std::nullopt;
  PackedFile& file = found->second;
  const std::lock_guard lock(contents_->unpacking);
  if (!file.unpacked) {
    // A list never moves its strings as it grows, so this pointer and the views handed out stay
    // valid; in a vector, short strings kept inside the object would move.
    file.unpacked =
        &contents_->unpackedFiles.emplace_back(file.block.file->read([&] { return decompress(file.block.bytes); }));
  }
  return *file.unpacked;
}

}  // namespace platform
