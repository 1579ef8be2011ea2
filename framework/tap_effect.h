#pragma once

#include "platform/core/object.h"
#include "platform/ui/particle_emitter.h"

// Shows a particle at every tap, for the whole run. The emitter sits on the same object.
class tapeffect : public platform::Component {
 public:
  static inline platform::Handle<tapeffect> instance;

  void onCreate() override;
  void onFrame() override;

 private:
  platform::Handle<platform::ParticleEmitter> ps;
};
