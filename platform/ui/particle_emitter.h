#pragma once

#include "platform/core/object.h"

namespace platform {

// Draws particles above everything else. Each grows and fades where the emitter's object stood when it was emitted.
class ParticleEmitter : public Component {
 public:
  void emit(int count);

 private:
  Object& canvas();
  Handle<Object> canvas_;
};

}  // namespace platform
