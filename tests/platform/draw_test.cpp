/*
 * Checks line wrapping, picture scaling and the renderer's output. Wrapping and scaling are plain
 * calls with exact results; the renderer draws in software to a small surface whose pixels are
 * read back. Pictures that count their loads show when the cache keeps a picture and when it drops
 * one.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/core/owned.h"
#include "platform/draw/renderer.h"
#include "platform/draw/resample.h"
#include "platform/draw/text_wrap.h"
#include "tests/support/bench.h"

namespace {

using namespace platform;
using testing::Each;
using testing::ElementsAre;

TEST(WrapText, FollowsTheJapaneseRules) {
  const auto advance = [](char32_t character) { return character < 0x80 ? 0.5f : 1.f; };
  // A line holds 4 units, and ASCII is half as wide as the rest. え moves down with 。 because that
  // may not begin a line, 「 may not end one, and 1234 stays whole. Where no such break exists, as
  // in the run of ー, the line is cut at the width.
  const std::pair<const char*, std::vector<std::u32string>> cases[] = {
      {"あいうえおかきく", {U"あいうえ", U"おかきく"}},
      {"あいうえ。お", {U"あいう", U"え。お"}},
      {"あいうえっ！」お", {U"あいう", U"えっ！」", U"お"}},
      {"あいう「え」", {U"あいう", U"「え」"}},
      {"番号は1234だ", {U"番号は", U"1234だ"}},
      {"GAME  OVER", {U"GAME", U"OVER"}},
      {"あーーーーー", {U"あーーー", U"ーー"}},
      {"あ\r\n\nい", {U"あ", U"", U"い"}},
      {"a\xE3\x81z\xFF", {U"a\uFFFDz\uFFFD"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(wrapText(text, 4, advance), lines) << text;
  // Even with no room each line takes one character, so wrapping ends.
  EXPECT_THAT(wrapText("あい", 0, advance), ElementsAre(U"あ", U"い"));
}

TEST(Resample, ClearPixelsThinAnEdgeWithoutDarkeningIt) {
  const MemoryPicture halfClear({2, 1, {250, 200, 100, 255, 0, 0, 0, 0}});
  // A plain average would darken the colour to 125, 100, 50. Weighted by alpha it stays, and only
  // the alpha halves: 127.5 rounds to 128.
  EXPECT_THAT(resample(halfClear, {0, 0, 1, 1}, false).rgba, ElementsAre(250, 200, 100, 128));
}

TEST(Resample, APictureBetweenPixelsSharesItsEdgeUnlessItIsSolid) {
  const MemoryPicture white({2, 1, std::vector<std::uint8_t>(8, 255)});
  // The picture covers 0.75 of the first pixel and 0.25 of the second: 255 * 0.75 gives 191 and
  // 255 * 0.25 gives 64.
  EXPECT_THAT(resample(white, {0.25f, 0, 1, 1}, false).rgba, ElementsAre(255, 255, 255, 191, 255, 255, 255, 64));
  EXPECT_THAT(resample(white, {0.25f, 0, 1, 1}, true).rgba, Each(255));
}

// Gives its rows in stripes, the last stripe first.
struct StripedPicture : MemoryPicture {
  StripedPicture(const Pixels& pixels, int rowsEach) : MemoryPicture(pixels), rowsEach(rowsEach) {}
  void read(const RowReader& reader) const override {
    // Starts at the last multiple of rowsEach: 60 rows by 23 give 46, 23, 0. Each pass reads the
    // whole picture and lets only its stripe through.
    for (int top = (height() - 1) / rowsEach * rowsEach; top >= 0; top -= rowsEach) {
      MemoryPicture::read([&](int, int y, const Ink* row) {
        if (y >= top && y < top + rowsEach) reader(top, y, row);
      });
    }
  }
  int rowsEach;
};

TEST(Resample, LeavesNoSeamBetweenStripes) {
  Pixels noise{3, 60, {}};
  for (int i = 0; i < 4 * 3 * 60; ++i) noise.rgba.push_back(i * i / 7);
  for (const float height : {7.f, 25.75f, 60.f, 133.f}) {
    const Rect area{0, 0.25f, 2, height};
    for (const int rowsEach : {1, 4, 23}) {
      EXPECT_EQ(resample(StripedPicture(noise, rowsEach), area, false).rgba,
                resample(MemoryPicture(noise), area, false).rgba)
          << height << " from stripes of " << rowsEach;
    }
  }
}

struct CountedPicture : MemoryPicture {
  CountedPicture() : MemoryPicture({1, 1, {255, 255, 255, 255}}) {}
  void read(const RowReader& reader) const override {
    ++loads;
    if (damaged) throw Fault("damaged");
    MemoryPicture::read(reader);
  }
  mutable int loads = 0;
  bool damaged = false;
};

// An output twice as wide as the game's screen at a quarter of its size.
class Drawing : public testing::Test {
 protected:
  static constexpr std::size_t kScreenBytes = 4 * 160 * 284;

  static DrawItem whole(Sprite sprite) { return {.rect = kScreen, .clip = kScreen, .sprite = std::move(sprite)}; }
  Uint32 rgbAt(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->w + x] & 0xFFFFFF;
  }

  support::Bench bench;
  // The surface, the target and the renderer each use the one before, so they must be declared in
  // this order and go in reverse.
  Owned<SDL_Surface, SDL_FreeSurface> surface{SDL_CreateRGBSurfaceWithFormat(0, 320, 284, 32, SDL_PIXELFORMAT_RGB888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{*target, bench.shelf, 2 * kScreenBytes};
  std::shared_ptr<CountedPicture> a = std::make_shared<CountedPicture>(), b = std::make_shared<CountedPicture>(),
                                  c = std::make_shared<CountedPicture>();
};

TEST_F(Drawing, IsLetterboxedTintedAndClipped) {
  // The screen comes out 160 wide and centred, x 80 to 239. The clip of 320 by 400 shrinks by 4 to
  // 80 by 100 pixels, so blue ends at 159, 99.
  renderer.draw({{.rect = {-500, 0, 2000, 1136}, .clip = kScreen, .color = {1, 0, 0}, .sprite = a},
                 {.rect = kScreen, .clip = {0, 0, 320, 400}, .color = {0, 0, 1}, .sprite = a}});
  EXPECT_EQ(rgbAt(79, 50), 0x000000u);
  EXPECT_EQ(rgbAt(80, 50), 0x0000FFu);
  EXPECT_EQ(rgbAt(159, 99), 0x0000FFu);
  EXPECT_EQ(rgbAt(159, 100), 0xFF0000u);
  EXPECT_EQ(rgbAt(239, 50), 0xFF0000u);
  EXPECT_EQ(rgbAt(240, 50), 0x000000u);
}

TEST_F(Drawing, TheCacheDropsTheLongestUnusedButNothingOnScreen) {
  // There is room for two: c pushes out b, as a was used since, and b then pushes out c, so only b
  // loads twice.
  for (const auto& picture : {a, b, a, c, a, b}) renderer.draw({whole(picture)});
  EXPECT_THAT((std::vector{a->loads, b->loads, c->loads}), ElementsAre(1, 2, 1));

  // All three are on screen and must stay despite the limit, so c is loaded once more and then
  // nothing is loaded again.
  for (int frame = 0; frame < 3; ++frame) renderer.draw({whole(a), whole(b), whole(c)});
  EXPECT_THAT((std::vector{a->loads, b->loads, c->loads}), ElementsAre(1, 2, 2));
}

TEST_F(Drawing, ADamagedPictureIsOneErrorAndTheRestIsDrawn) {
  a->damaged = true;
  for (int frame = 0; frame < 2; ++frame) renderer.draw({whole(a), whole(b)});
  EXPECT_EQ(bench.errors.size(), 1u);
  EXPECT_EQ(rgbAt(160, 100), 0xFFFFFFu);
}

}  // namespace
