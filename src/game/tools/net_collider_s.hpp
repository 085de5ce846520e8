#pragma once

#include "platform/core/behaviour.hpp"

namespace game {

/// The net's head, "NetCollider": catches every leaf it touches. The leaf
/// joins the net, slides into its bag, stops wobbling and scores 10.
class NetColliderS : public platform::Behaviour {
 public:
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace game
