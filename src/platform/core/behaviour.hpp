#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/operation_table.hpp"
#include "platform/core/routine.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class Collider;
class FieldReader;

/// A piece of game logic on a scene object. The engine calls its hooks in the
/// frame order documented in engine.hpp; every hook runs to its end before the
/// next one starts, all on one thread.
class Behaviour : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return class_name_; }
  [[nodiscard]] Behaviour* as_behaviour() final { return this; }
  [[nodiscard]] const Behaviour* as_behaviour() const final { return this; }
  /// The name the class is registered under (scene files and attach by name use it).
  [[nodiscard]] const std::string& class_name() const { return class_name_; }

  [[nodiscard]] bool enabled() const { return enabled_; }
  /// Enabling runs on_enable (and, the first time, lets start-up run next
  /// frame); disabling runs on_disable.
  void set_enabled(bool enabled);
  /// Enabled, not removed, and its object active in the hierarchy.
  [[nodiscard]] bool is_live() const;

  /// Creation step: runs when the behaviour is created, before any start-up of
  /// its scene (for a scene's behaviours, after all their fields are set).
  virtual void awake() {}
  /// Start-up: once, in the first frame after the behaviour was attached (for
  /// one attached disabled, the first frame after it is enabled).
  virtual void start() {}
  /// Per-frame operation.
  virtual void update() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  /// Pointer hooks: press on this object's collider, one drag call per frame
  /// while held, release (wherever it happens).
  virtual void on_pointer_down() {}
  virtual void on_pointer_drag() {}
  virtual void on_pointer_up() {}
  /// Whether the pointer moves this object about (a drag): the keyboard focus
  /// then picks it up and carries it instead of tapping it.
  [[nodiscard]] virtual bool moves_with_pointer() const { return false; }
  /// Where a dragged object does something (world points for its position):
  /// a bin, a place marker, where a tool's head rests on what it cleans.
  /// Switch access offers them in turn while the object is held, asking
  /// again each frame, so a place that is done is offered no more.
  [[nodiscard]] virtual std::vector<Vec2> drop_places() const { return {}; }
  /// Whether the object does its work while held at a place rather than when
  /// let go there (a tool's head works on what it enters). Switch access then
  /// keeps holding it at the place chosen, brings it there anew when the
  /// place is chosen again, and lets go only at the place it came from.
  [[nodiscard]] virtual bool works_while_held() const { return false; }
  /// Trigger hooks: this object's collider began or stopped overlapping another.
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_trigger_exit(Collider& /*other*/) {}
  /// Reads the fields a scene file sets (object references, numbers, texts).
  virtual void read_fields(FieldReader& /*fields*/) {}

  /// The operations callable by name.
  [[nodiscard]] virtual const OperationTable& operations() const;
  /// Calls an operation by name. A name the class does not have logs a line
  /// naming object, class and operation, and does nothing. Returns whether
  /// the operation ran.
  bool call(std::string_view operation, std::optional<int> argument = std::nullopt);

  /// Calls operation `name` of this behaviour after `delay` seconds of game
  /// time; forgotten if the behaviour goes first.
  void invoke(std::string_view name, double delay);
  /// Starts a stepwise routine owned by this behaviour.
  void start_routine(Routine routine);
  void stop_all_routines();

 private:
  friend class SceneTree;
  friend class GameObject;
  std::string class_name_;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
};

}  // namespace platform
