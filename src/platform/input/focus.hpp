#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/input/input.hpp"
#include "platform/render/focus_ring.hpp"
#include "platform/ui/tap_target.hpp"

namespace platform {

class Camera;
class GameObject;
class PointerRouter;
class SceneTree;

/// Keyboard and switch access, as a layer above the pointer. The focus moves
/// through the objects a finger could use now: enabled tap and UI buttons and
/// objects a behaviour drags, active, on screen and not covered at their
/// centre by anything else (so a dialog or popup keeps the focus inside
/// itself while it is open). Order is reading order: rows top to bottom,
/// each left to right. Tab and Right or Down step forward, Shift+Tab and Left
/// or Up back. Enter or Space presses the focused button with a press and a
/// release at its centre; on a dragged object Enter picks it up, the arrows
/// carry it (a step per press, smoothly while held) and Enter puts it down.
/// Every action reaches the game as pointer events, through `deliver`.
///
/// Scanning (one switch, on Space): the focus moves forward by itself every
/// `scan_seconds()` (`kScanSeconds` unless set), and Space presses or picks up what it rests on.
/// While an object is held the ring offers, in turn, the places its behaviours say it can go and
/// last the place it was picked up from; Space puts it down at the one offered. An object that
/// works while held (a cleaning tool) stays held at the place instead, and the ring rests there a
/// full period: Space again lifts it to where it came from for one frame and brings it back, so
/// each press is one fresh arrival. Space on the place it came from puts it
/// down.
class Focus final : public FocusRing {
 public:
  using Deliver = std::function<void(const InputEvent&)>;

  Focus(SceneTree& tree, Camera& camera, PointerRouter& pointer, Input& input)
      : tree_(tree), camera_(camera), pointer_(pointer), input_(input) {}

  /// How long the scanning focus rests on each target or place, unless set.
  static constexpr double kScanSeconds = 1.5;

  /// Frame phase (input, after the queued events): acts on this frame's keys.
  void step(double dt, const Deliver& deliver);
  /// Forgets the focus and anything held (scene change).
  void reset();

  /// Turns scanning on or off.
  void set_scanning(bool on);
  [[nodiscard]] bool scanning() const { return scanning_; }
  /// How long the scanning focus rests on each target or place.
  void set_scan_seconds(double seconds) { scan_seconds_ = seconds; }
  [[nodiscard]] double scan_seconds() const { return scan_seconds_; }

  /// The focused object while a finger could use it (or while it is held), or null.
  [[nodiscard]] GameObject* focused() const;
  /// The object picked up by the keys, or null.
  [[nodiscard]] GameObject* held() const;
  /// Scanning with an object held: the world point its position would go to
  /// on Space, or none.
  [[nodiscard]] std::optional<Vec2> offered_place() const;
  /// Where the focus ring goes this frame (the focused object's hit area).
  [[nodiscard]] std::optional<HitArea> ring() const override;
  /// The objects the focus can move to now, in reading order.
  [[nodiscard]] std::vector<GameObject*> targets() const;

 private:
  void move(int by);
  void press(const Deliver& deliver);
  void pick_up(const GameObject& object, Vec2 at);
  void refresh_places();
  void put_at_offered(const GameObject& object, Vec2 place, const Deliver& deliver);
  void point_at(Vec2 world, const Deliver& deliver);
  void let_go(const Deliver& deliver);
  /// Drops what is held and where it could go, and restarts the scanning clock.
  void forget_held();
  void carry(double dt, const Deliver& deliver);
  void scan(double dt, const Deliver& deliver);
  [[nodiscard]] bool scan_tick(double dt);
  [[nodiscard]] bool focusable(const GameObject& object) const;
  [[nodiscard]] Vec2 centre_on_screen(const GameObject& object) const;

  SceneTree& tree_;
  Camera& camera_;
  PointerRouter& pointer_;
  Input& input_;
  ObjectId focused_ = kNoObject;
  /// The object picked up by Enter, and the pointer carrying it (screen pixels).
  ObjectId held_ = kNoObject;
  Vec2 carried_{};
  /// From the held object's position to the point the pointer holds it by (world).
  Vec2 grip_{};
  /// Where the held object was picked up (its position, world).
  Vec2 home_{};
  /// Where the held object can go, the place it came from last, and the one offered.
  std::vector<Vec2> places_;
  std::size_t offered_ = 0;
  /// Moved to an offered place last frame: the release follows this frame,
  /// after the object's drag call has seen it there.
  bool letting_go_ = false;
  /// Held, still, at an offered place by an object that works while held.
  bool at_place_ = false;
  /// Lifted home last frame on the way back to this offered place (world).
  std::optional<Vec2> returning_to_;
  bool scanning_ = false;
  double scan_seconds_ = kScanSeconds;
  double scan_clock_ = 0;
};

}  // namespace platform
