#pragma once

#include <array>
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
/// centre by anything else (so a dialog keeps the focus inside itself while it
/// is open; one that does not cover the corner buttons says so with
/// `keep_inside`). Order is reading order: rows top to bottom, each left to
/// right. Tab and Right or Down step forward, Shift+Tab and Left or Up back.
/// Enter or Space presses the focused button with a press and a release at its
/// centre, or picks up a dragged object. While an object is held, Tab and
/// Shift+Tab carry it from one of the places its behaviours offer to the next
/// (the place it came from last), the arrows carry it freely (a step per
/// press, continuously once a key has been held `kRepeatDelay`), and Enter or
/// Space puts it down, or, for an object that works while held (a cleaning
/// tool) at one of its places, lifts it off for a frame and brings it back:
/// one fresh arrival, one wipe. When what was focused goes away (a piece
/// taken by the bin, a button used up), the focus goes on to what follows
/// the place it had, not back to the start.
/// Every action reaches the game as pointer events, through `deliver`.
///
/// Scanning (one switch, on Space): the focus moves forward by itself every
/// `scan_seconds()` (`kScanSeconds` unless set; the first stop on a new screen rests
/// `kFirstScanSeconds`), and Space presses or picks up what it rests on. Buttons marked
/// `scan_at_round_end` come after everything else in a round. After
/// `kIdleRounds` rounds without a press the scan rests until Space, which only
/// wakes it. While an object is held the ring offers, in turn, the places its
/// behaviours say it can go and last the place it was picked up from; Space
/// puts it down at the one offered. A working object stays held at the place
/// instead, and the ring rests there a full period: Space again is one fresh
/// arrival, as with the keys. Space on the place it came from puts it down.
/// Each step of the ring calls `on_scan_step` (a soft tick).
class Focus final : public FocusRing {
 public:
  using Deliver = std::function<void(const InputEvent&)>;

  Focus(SceneTree& tree, Camera& camera, PointerRouter& pointer, Input& input)
      : tree_(tree), camera_(camera), pointer_(pointer), input_(input) {}

  /// How long the scanning focus rests on each target or place, unless set.
  static constexpr double kScanSeconds = 1.5;
  /// How long it rests on the first target of a new screen.
  static constexpr double kFirstScanSeconds = 3.0;
  /// Rounds of the scan without a press after which it rests until Space.
  static constexpr int kIdleRounds = 3;
  /// How long an arrow key is held before a carried object moves on by itself.
  static constexpr double kRepeatDelay = 0.4;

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
  /// Scanning has rested after rounds without a press; Space wakes it.
  [[nodiscard]] bool scan_resting() const { return resting_; }
  /// Called on each step the scanning ring takes by itself.
  void on_scan_step(std::function<void()> call) { on_scan_step_ = std::move(call); }

  /// While `root` is active, only it and what is under it can have the focus
  /// (a popup the corner buttons stay above). Cleared by `reset`.
  void keep_inside(ObjectId root) { inside_ = root; }
  /// The root the focus is kept inside (`kNoObject` when none), so that a
  /// dialog opened over a popup can hand the popup its keys back.
  [[nodiscard]] ObjectId kept_inside() const { return inside_; }

  /// The focused object while a finger could use it (or while it is held), or null.
  [[nodiscard]] GameObject* focused() const;
  /// The object picked up by the keys, or null.
  [[nodiscard]] GameObject* held() const;
  /// Scanning with an object held: the world point its position would go to
  /// on Space, or none.
  [[nodiscard]] std::optional<Vec2> offered_place() const;
  /// Where the focus ring goes this frame (the focused object's hit area).
  [[nodiscard]] std::optional<HitArea> ring() const override;
  /// The objects the focus can move to now: in reading order, and scanning,
  /// with the buttons kept for the end of a round last.
  [[nodiscard]] std::vector<GameObject*> targets() const;

 private:
  /// Where an object stands in the order of `targets`.
  struct Order {
    bool round_end = false;
    float row = 0;
    float x = 0;
    bool operator<(const Order& other) const;
  };
  [[nodiscard]] Order order_of(const GameObject& object) const;
  [[nodiscard]] bool inside_kept_root(const GameObject& object) const;
  void move(int by);
  /// The focused object went away: on to the target that now follows its place.
  void go_on_from_slot();
  /// Calls `go_on_from_slot` when the focus has lost its object (or scanning has none).
  void keep_on_a_target();
  void step_free(double dt, const Deliver& deliver);
  void step_held(double dt, const Deliver& deliver);
  void tab_to_place(int by, const GameObject& object, const Deliver& deliver);
  [[nodiscard]] Vec2 arrow_way(double dt);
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
  /// The scan's clock starts over: the ring rests a full period where it is,
  /// or, on a new screen, at least `kFirstScanSeconds`.
  void restart_scan_clock();
  void restart_scan_clock_for_new_screen();
  [[nodiscard]] bool focusable(const GameObject& object) const;
  [[nodiscard]] Vec2 centre_on_screen(const GameObject& object) const;

  SceneTree& tree_;
  Camera& camera_;
  PointerRouter& pointer_;
  Input& input_;
  ObjectId focused_ = kNoObject;
  /// Where the focused object stood in the order (kept while it is held).
  std::optional<Order> slot_;
  ObjectId inside_ = kNoObject;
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
  /// Keys: the place the held object was carried to by Tab, until it moves off.
  std::optional<Vec2> keyed_at_;
  /// Seconds each arrow key has been held, in the order of the directions.
  std::array<double, 4> arrow_held_{};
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
  double dwell_ = kScanSeconds;
  int idle_rounds_ = 0;
  bool resting_ = false;
  std::function<void()> on_scan_step_;
};

}  // namespace platform
