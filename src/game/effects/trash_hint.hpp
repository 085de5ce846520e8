#pragma once

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace game {

/// The first step's cue: while pieces of trash wait to be carried to the bin
/// and the child has not touched the screen for a few seconds, this object
/// (a pointing hand) shows the way, again and again: it appears on the piece
/// nearest the bin, glides to the bin's open top and fades. A touch hides it
/// and starts the wait again. It only reads the scene.
class TrashHint : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  platform::Ref<platform::GameObject> bin;
  /// The pieces are named `prefix` followed by 1 to `count`.
  std::string prefix;
  int count = 0;

 private:
  /// The waiting piece nearest the bin; null when none waits.
  platform::GameObject* nearest_waiting(const platform::GameObject& bin_object);
  void show(float alpha);

  double idle_ = 0;
  double shown_for_ = 0;
};

}  // namespace game
