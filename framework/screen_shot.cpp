/*
 * Saves the screen as a PNG file and reads such files back as textures. Both captures first wait
 * for the end of the frame, write to the one path that FilePath gives, and then run the action.
 * The scaled capture spreads its work over two frames and logs a failed write; loading turns
 * unreadable content into a blank texture.
 */
#include "framework/screen_shot.h"

#include "platform/core/engine.h"
#include "platform/draw/png.h"
#include "platform/draw/resize.h"
#include "platform/system/file.h"

using namespace platform;

namespace {

constexpr int kSavedHeight = 500, kLoadedHeight = 580;

int widthAt(int height) {
  const DisplayMetrics display = engine().system().display();
  // Keeps the display's proportions. At 1080 by 1920 pixels a height of 500 gives 540000 / 1920,
  // cut to 281.
  return height * display.widthPixels / display.heightPixels;
}

std::string pathLine(const std::string& path) { return "ScreenshotPath---->" + path; }

void warn(const std::string& path, const std::exception& failure) {
  log::warning(pathLine(path));
  log::warning(failure.what());
}

}  // namespace

std::string ScreenShot::FilePath() { return engine().system().dataFolder() + "/" + FileName(); }

Routine ScreenShot::ICaptureScreenshot(std::function<void()> action) {
  co_await endOfFrame();
  File::create(FilePath()).write(pngEncode(engine().system().captureScreen()));
  log::info(pathLine(FilePath()));
  if (action) action();
}

Routine ScreenShot::ITakeScreenShot(std::function<void()> action) {
  co_await endOfFrame();
  const Pixels shot = resizeBilinear(engine().system().captureScreen(), widthAt(kSavedHeight), kSavedHeight);
  // Moves the encoding and writing to a later frame, so that they do not add to the one that
  // captures and scales.
  co_await nextFrame();
  co_await endOfFrame();

  const std::string png = pngEncode(shot);
  // Stands outside the try, so a file that cannot be created ends the routine with an exception,
  // whereas a failed write is only logged.
  File file = File::create(FilePath());
  try {
    file.write(png);
    log::info(pathLine(FilePath()));
    // Closed before the action runs, so that the action can already open the finished file.
    file.close();
    if (action) action();
  } catch (const std::exception& failure) {
    warn(FilePath(), failure);
  }
}

ScreenShot::Texture ScreenShot::LoadScreenShot(const std::string& path) {
  return LoadScreenShot(path, widthAt(kLoadedHeight), kLoadedHeight);
}

ScreenShot::Texture ScreenShot::_ReadTexture(const std::string& path, int width, int height) {
  // A failed read becomes an empty string, which is no PNG either, so both cases end in the blank
  // texture below.
  if (auto pixels = pngDecode(ReadPngFile(path).value_or(""))) {
    return {.pixels = std::move(*pixels), .name = "スクショ", .bilinear = true, .clamped = true};
  }
  // Four bytes for each pixel, so 100 by 50 takes 20000. Starting with a size_t keeps the product
  // from being computed, and overflowing, as an int.
  return {.pixels = {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)}};
}

std::optional<std::string> ScreenShot::ReadPngFile(const std::string& path) {
  File file = File::open(path);
  try {
    std::string bytes = file.readAll();
    log::info(pathLine(path));
    return bytes;
  } catch (const std::exception& failure) {
    warn(path, failure);
    return std::nullopt;
  }
}
