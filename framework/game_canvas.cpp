/*
 * Applies the sorting order and the reference resolution from the scene's fields, then waits for
 * the environment and takes over its camera.
 */
#include "framework/game_canvas.h"

#include "framework/game_env.h"
#include "framework/integers.h"
#include "platform/log/log.h"

namespace com::quorbel::adv {

using namespace platform;

void GameCanvas::configure(const Fields& fields) {
  // Without a readable number the canvas keeps the order it already has.
  表示レイヤー順 = parseInteger(field(fields, "表示レイヤー順")).value_or(canvas().sortingOrder());
  縦横 = orientationIn(fields);
  canvas().setSortingOrder(表示レイヤー順);
  canvas().setReferenceResolution(referenceSize(縦横), 縦横 == 画面向き::横);
}

Canvas& GameCanvas::canvas() const {
  if (Canvas* own = object().get<Canvas>()) return *own;
  throw Fault("GameCanvas sits on an object without a canvas");
}

Routine GameCanvas::setup() {
  // The canvas may be created before the environment, so the instance is looked for again after
  // every wait.
  while (!GameEnv::instance) {
    log::info("GameEnvが見つかりませんでした。5fps後に取得再試行します");
    co_await waitFrames(5);
  }
  canvas().camera = GameEnv::instance->Canvas表示用カメラ;
}

}  // namespace com::quorbel::adv
