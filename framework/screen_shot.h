#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/assets/picture.h"
#include "platform/core/routine.h"

// Saves the screen as a PNG file in the game's data folder, and loads it back.
class ScreenShot {
 public:
  struct Texture {
    platform::Pixels pixels;
    std::string name;
    bool bilinear = false, clamped = false;
  };

  static std::string FilePath();
  static std::string FileName() { return "Screenshot.png"; }

  // At the screen's own size.
  static platform::Routine ICaptureScreenshot(std::function<void()> action);
  // 500 pixels high. `action` runs only when the file was written.
  static platform::Routine ITakeScreenShot(std::function<void()> action);

  // The texture takes the picture's size. Where the file is no PNG, it stays clear and nameless at the size asked for.
  static Texture LoadScreenShot(const std::string& path = FilePath());
  static Texture LoadScreenShot(int width, int height) { return LoadScreenShot(FilePath(), width, height); }
  static Texture LoadScreenShot(const std::string& path, int width, int height) {
    return _ReadTexture(path, width, height);
  }
  static Texture _ReadTexture(const std::string& path, int width, int height);
  // A file that cannot be opened throws; one that cannot be read gives none.
  static std::optional<std::string> ReadPngFile(const std::string& path);
};
