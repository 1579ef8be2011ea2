/*
 * Takes pixels through the codec and whole packs through a file, and checks that they come back as
 * they went in or are refused. The codec tests work in memory: noise has to return exactly, a
 * drawing nearly so and in few bytes. The pack tests write bytes to a temporary file, open it as a
 * Pack, and then cut or change those bytes. Random numbers have a fixed seed, so a failure can be
 * repeated.
 */
#include "platform/assets/pack.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <numeric>
#include <random>

#include "platform/assets/pixel_codec.h"
#include "tools/bake/baked_picture.h"
#include "tools/bake/canvas.h"
#include "tools/bake/files.h"
#include "tools/bake/flatten.h"
#include "tools/bake/pack_writer.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Gives a test one file, which holding() fills before a Pack opens it. The process id in the name
// keeps test processes that run side by side apart. A further call of holding() writes to the same
// path.
class PackFile : public testing::Test {
 protected:
  // A test that never wrote the file passes here as well, since remove() merely returns false for
  // a missing path.
  ~PackFile() override { std::filesystem::remove(path); }

  const std::filesystem::path& holding(const std::string& bytes) {
    bake::writeFile(path, bytes);
    return path;
  }

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("veltran-test-" + std::to_string(getpid()) + ".pack");
};

// Puts each row that the decoder hands over at its place in one flat list. A row number outside
// the picture makes at() throw std::out_of_range, which no test here catches, so it shows as a
// failure.
std::vector<Ink> decoded(const std::string& encoded, int width, int height) {
  std::vector<Ink> inks(width * height);
  decodePixels(encoded, width, height,
               [&](int, int y, const Ink* row) { std::copy_n(row, width, &inks.at(y * width)); });
  return inks;
}

// Noise meets every turn of the format, and this much of it takes several stripes.
TEST(PixelCodec, KeepsAreasExactly) {
  std::mt19937 random(1);
  for (const auto& [width, height, colors] :
       {std::tuple{1, 1, 1}, {1, 9, 2}, {9, 1, 2}, {300, 200, 3}, {60, 50, 5000}}) {
    Inks areas{width, height};
    // The products can spill into the top byte, and the OR sets it to 0xff whatever they leave
    // there. With one colour the remainder is 0, so the pixel is 0xff000000.
    for (int i = 0; i < width * height; ++i) areas.all.push_back(random() % colors * 0x9e3779 | 0xff000000);
    // The same inks serve as areas and as original, with no flattening between them, so the result
    // can be compared for equality.
    EXPECT_EQ(decoded(encodePixels(areas, areas), width, height), areas.all) << width;
  }
}

TEST(PixelCodec, KeepsOutlinesSmoothAndGradientsTrueInFewBytes) {
  // 100 units at scale 2 make a picture of 200 x 200 pixels.
  bake::Canvas canvas({0, 0, 100, 100}, 2);
  canvas.draw(R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <radialGradient id="glow"><stop stop-color="#fc3"/><stop offset="1" stop-color="#fc3" stop-opacity="0"/></radialGradient>
    <circle cx="30" cy="30" r="25" fill="#fed" stroke="#432" stroke-width="3"/>
    <path d="M5 95 95 80" stroke="#000" stroke-width="0.3"/>
    <circle cx="78" cy="55" r="20" fill="url(#glow)"/></svg>)svg");
  const Pixels drawn = canvas.pixels(canvas.whole());
  const auto baked = bake::BakedPicture::encode(drawn);
  // The encoding has to take less than half of what general compression makes of the raw RGBA
  // bytes.
  EXPECT_LT(baked->encoded.size(),
            compress({reinterpret_cast<const char*>(drawn.rgba.data()), drawn.rgba.size()}).size() / 2);

  const Inks before = bake::inksOf(drawn), after = bake::inksOf(baked->pixels());
  std::vector<int> errors;
  std::ranges::transform(before.all, after.all, std::back_inserter(errors), contrast);
  // Pixel (60, 60) is unit (30, 30), the centre of the evenly filled circle, where no edge or
  // gradient excuses a difference.
  EXPECT_EQ(after.row(60)[60], before.row(60)[60]);
  EXPECT_LE(std::ranges::max(errors), 40);
  // A few pixels may be off by up to 40, but the mean has to stay low. The 0.0 makes the sum a
  // double, so the division keeps its fraction.
  EXPECT_LT(std::accumulate(errors.begin(), errors.end(), 0.0) / errors.size(), 0.6);
}

// The checksum is right here, so the rubbish reaches the decoder itself.
TEST(PixelCodec, RubbishIsRefusedOrDrawnWithinBounds) {
  std::mt19937 random(1);
  Inks areas{40, 30};
  // Runs of 7 equal pixels go through five values, a cycle of 35. A row has 40, so the pattern
  // moves by 5 from one row to the next.
  for (int i = 0; i < 40 * 30; ++i) areas.all.push_back(i / 7 % 5 * 0x202020 | 0xff000000);
  const std::string sound = decompress(encodePixels(areas, areas));
  int refused = 0;
  for (int i = 0; i < 300; ++i) {
    // Each round starts from the sound bytes again, so at most one byte differs.
    std::string changed = sound;
    changed[random() % changed.size()] = static_cast<char>(random());
    try {
      decoded(compress(changed), 40, 30);
    } catch (const DamagedData&) {
      ++refused;
    }
  }
  // Some changes may decode to another picture, which is allowed, but a decoder that refused none
  // of the 300 would not be checking its input.
  EXPECT_GT(refused, 0);
}

TEST_F(PackFile, AnOverlayHidesWhatHasTheSameName) {
  Pack pack(holding(bake::writePack({.scenes = {{"boot"}, {"title"}}, .files = {{"kept", "1"}, {"hidden", "2"}}})));
  // This overwrites the file that the first pack was opened from, and "kept" still has to be
  // readable afterwards.
  pack.overlay(holding(bake::writePack({.scenes = {{"trial"}, {"boot", {NodeData{}}}}, .files = {{"hidden", "3"}}})));
  EXPECT_THAT(pack.sceneNames(), testing::ElementsAre("boot", "title", "trial"));
  // The boot scene below has no roots and the one in the overlay has one, so the count tells which
  // was found.
  EXPECT_EQ(pack.scene("boot")->roots.size(), 1u);
  EXPECT_EQ(pack.file("kept"), "1");
  EXPECT_EQ(pack.file("hidden"), "3");
  EXPECT_FALSE(pack.file("other") || pack.picture("other") || pack.scene("other"));
}

TEST_F(PackFile, AMissingOneIsNamed) {
  // holding() is not called here, so there is no file at the path.
  EXPECT_THAT([&] { Pack{path}; }, testing::ThrowsMessage<PackError>(HasSubstr(path.string() + " cannot be opened")));
}

TEST_F(PackFile, DamageAnywhereIsToldAndNeverReadAsContent) {
  const Pixels pixels{1, 1, {8, 16, 24, 255}};
  const std::string whole = bake::writePack({.scenes = {{"boot", {NodeData{.name = "script"}}}},
                                             .pictures = {{"dot", bake::BakedPicture::encode(pixels)}},
                                             .files = {{"note", "text"}}});
  // Looks at one scene, one picture and one file, so that damage in any of the three kinds would
  // show.
  const auto readsRight = [&](const Pack& pack) {
    return pack.scene("boot")->roots.at(0).name == "script" && pack.picture("dot")->pixels().rgba == pixels.rgba &&
           pack.file("note") == "text";
  };
  // The loop accepts a PackError for a changed byte, so it proves little unless the unchanged pack
  // reads well first.
  ASSERT_TRUE(readsRight(Pack(holding(whole))));

  for (std::size_t at = 0; at < whole.size(); ++at) {
    // The cuts run from an empty file to one that lacks just its last byte.
    EXPECT_THROW(Pack{holding(whole.substr(0, at))}, PackError) << "cut at " << at;
    std::string changed = whole;
    // XOR with a value other than 0 always changes the byte, so no round tests the sound pack by
    // mistake.
    changed[at] ^= 0x41;
    try {
      EXPECT_TRUE(readsRight(Pack(holding(changed)))) << "changed at " << at;
    } catch (const PackError& error) {
      EXPECT_THAT(error.what(), HasSubstr("is damaged"));
    }
  }
}

// The scene, the picture and each file have a block of their own, and the index another.
TEST_F(PackFile, OpeningRefusesAFlippedByteAnywhere) {
  std::mt19937 random(1);
  Pixels noise{24, 16, std::vector<std::uint8_t>(24 * 16 * 4)};
  std::ranges::generate(noise.rgba, [&] { return static_cast<std::uint8_t>(random() | 0x80); });
  // The empty file is there so that an entry without content is covered too.
  const std::string whole = bake::writePack({.scenes = {{"boot", {NodeData{.name = "script"}}}},
                                             .pictures = {{"noise", bake::BakedPicture::encode(noise)}},
                                             .files = {{"note", "text"}, {"empty", ""}}});
  ASSERT_NO_THROW(Pack{holding(whole)});

  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string changed = whole;
    changed[at] ^= 0x41;
    // Nothing is read from the pack, so the constructor itself has to find the damage.
    EXPECT_THAT([&] { Pack{holding(changed)}; }, testing::ThrowsMessage<PackError>(HasSubstr("is damaged")))
        << "changed at " << at << " of " << whole.size();
  }
}

TEST_F(PackFile, AnOverlayIsCheckedWhole) {
  const std::string whole = bake::writePack({.scenes = {{"boot"}}, .files = {{"last", std::string(300, 'x')}}});
  Pack pack(holding(whole));
  std::string changed = whole;
  changed[changed.size() - 2] ^= 0x41;
  // The overlay() call has to throw at once, before anything is looked up by name.
  EXPECT_THAT([&] { pack.overlay(holding(changed)); }, testing::ThrowsMessage<PackError>(HasSubstr("is damaged")));
}

}  // namespace
}  // namespace platform
