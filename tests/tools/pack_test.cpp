#include "platform/assets/pack.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/assets/pixel_codec.h"
#include "tools/bake/baked_picture.h"
#include "tools/bake/files.h"
#include "tools/bake/pack_writer.h"

namespace platform {
namespace {

using testing::HasSubstr;

class PackFile : public testing::Test {
 protected:
  ~PackFile() override { std::filesystem::remove(path); }

  const std::filesystem::path& holding(const std::string& bytes) {
    bake::writeFile(path, bytes);
    return path;
  }

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("veltran-test-" + std::to_string(getpid()) + ".pack");
};

TEST(PixelCodec, KeepsEveryPixelOfManyColoursAloneAndOverABase) {
  Pixels base = blankPixels(50, 40);
  for (std::size_t i = 0; i < base.rgba.size(); ++i) base.rgba[i] = i * i / 97;
  Pixels changed = base;
  std::fill_n(changed.rgba.begin() + 400, 80, 0);

  Pixels decoded = blankPixels(50, 40);
  decodePixels(encodePixels(base), decoded);
  EXPECT_EQ(decoded.rgba, base.rgba);
  decodePixels(encodePixels(changed, &base), decoded);
  EXPECT_EQ(decoded.rgba, changed.rgba);
}

TEST_F(PackFile, AnOverlayHidesWhatHasTheSameName) {
  Pack pack(holding(bake::writePack({.scenes = {{"boot"}, {"title"}}, .files = {{"kept", "1"}, {"hidden", "2"}}})));
  pack.overlay(holding(bake::writePack({.scenes = {{"trial"}, {"boot", {NodeData{}}}}, .files = {{"hidden", "3"}}})));
  EXPECT_THAT(pack.sceneNames(), testing::ElementsAre("boot", "title", "trial"));
  EXPECT_EQ(pack.scene("boot")->roots.size(), 1u);
  EXPECT_EQ(pack.file("kept"), "1");
  EXPECT_EQ(pack.file("hidden"), "3");
  EXPECT_FALSE(pack.file("other") || pack.picture("other") || pack.scene("other"));
}

TEST_F(PackFile, AMissingOneIsNamed) {
  EXPECT_THAT([&] { Pack{path}; }, testing::ThrowsMessage<PackError>(HasSubstr(path.string() + " cannot be opened")));
}

TEST_F(PackFile, DamageAnywhereIsToldAndNeverReadAsContent) {
  const Pixels pixels{1, 1, {8, 16, 24, 255}};
  const std::string whole = bake::writePack({.scenes = {{"boot", {NodeData{.name = "script"}}}},
                                             .pictures = {{"dot", bake::BakedPicture::encode(pixels)}},
                                             .files = {{"note", "text"}}});
  const auto readsRight = [&](const Pack& pack) {
    return pack.scene("boot")->roots.at(0).name == "script" && pack.picture("dot")->pixels().rgba == pixels.rgba &&
           pack.file("note") == "text";
  };
  ASSERT_TRUE(readsRight(Pack(holding(whole))));

  for (std::size_t at = 0; at < whole.size(); ++at) {
    EXPECT_THROW(Pack{holding(whole.substr(0, at))}, PackError) << "cut at " << at;
    std::string changed = whole;
    changed[at] ^= 0x41;
    try {
      EXPECT_TRUE(readsRight(Pack(holding(changed)))) << "changed at " << at;
    } catch (const PackError& error) {
      EXPECT_THAT(error.what(), HasSubstr("is damaged"));
    }
  }
}

}  // namespace
}  // namespace platform
