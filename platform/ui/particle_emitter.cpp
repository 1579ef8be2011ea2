/*
 * Creates pictures on a canvas made at first need and starts a routine on each, which resizes and
 * fades it every frame and finally destroys it.
 */
#include "platform/ui/particle_emitter.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

constexpr char kPicture[] = "Images/tap";
constexpr int kCanvasOrder = 70;
constexpr double kLifeSeconds = 0.375;
constexpr float kFirstSize = 40, kLastSize = 130;

Routine bloom(Image& particle) {
  const double born = engine().time();
  for (float age = 0; age < 1; age = static_cast<float>((engine().time() - born) / kLifeSeconds)) {
    // Growth slows towards the end: at half its life the size is 40 + 90 * 0.75 = 107.5 and alpha
    // is 0.75.
    const float size = std::lerp(kFirstSize, kLastSize, 1 - (1 - age) * (1 - age));
    particle.object().layout().setSizeDelta({size, size});
    particle.setColor({.a = 1 - age * age});
    co_await nextFrame();
  }
  particle.object().destroy();
}

}  // namespace

void ParticleEmitter::emit(int count) {
  for (int i = 0; i < count; ++i) {
    Object& particle = engine().createObject("", &canvas());
    particle.layout().setAnchors({0, 1}, {0, 1});
    // Layout y grows upwards from the top left anchor, so a distance below it must be negative.
    particle.layout().setAnchoredPosition({object().position.x, -object().position.y});
    Image& image = particle.add<Image>(engine().resources().picture(kPicture));
    image.start(bloom(image));
  }
}

Object& ParticleEmitter::canvas() {
  if (!canvas_) {
    canvas_ = &engine().createObject("", &object());
    canvas_->add<Canvas>(kCanvasOrder);
  }
  return *canvas_;
}

}  // namespace platform
