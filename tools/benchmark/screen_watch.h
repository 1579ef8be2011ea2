#pragma once

#include <memory>

namespace benchmark {

// Looks at the middle of an X display that is otherwise empty and black, as Xvfb's is.
class ScreenWatch {
 public:
  ScreenWatch();
  ~ScreenWatch();

  // Both throw when they have waited in vain for ten seconds.
  void awaitBlack() const;
  void awaitPicture() const;

  // Draws over whatever window is there. The mark lasts until its program next shows a frame.
  void mark() const;
  bool marked() const;

 private:
  struct Connection;

  std::unique_ptr<Connection> connection_;
};

}  // namespace benchmark
