// The way up from a scene object to the engine that runs it. Defined here,
// with the engine, so that the objects' own floor never needs the engine's
// definition.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace platform {

// Every scene tree is the base of an engine (SceneTree's constructor is
// protected and Engine is its only heir).
Engine& GameObject::engine() const {
  return static_cast<Engine&>(tree());
}

Engine& Component::engine() const {
  return object().engine();
}

}  // namespace platform
