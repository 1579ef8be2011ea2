/*
 * Keeps one particle emitter through all scene loads and emits a particle where the screen is
 * pressed.
 */
#include "framework/tap_effect.h"

#include "framework/game_env.h"
#include "platform/core/engine.h"

using namespace platform;
using com::quorbel::GameEnv;

void tapeffect::onCreate() {
  // A later copy removes itself here, and the first one stays in charge.
  if (instance) return object().destroy();
  object().keepAcrossLoads();
  instance = this;
  ps = object().get<ParticleEmitter>();
}

void tapeffect::onFrame() {
  const auto press = engine().pressThisFrame();
  if (!press || !GameEnv::instance) return;
  const Camera& camera = *GameEnv::instance->Canvas表示用カメラ;
  const Vec3 forward = camera.forward();
  ps->object().position = camera.screenToWorld({press->x + forward.x, press->y + forward.y, forward.z});
  ps->emit(1);
}
