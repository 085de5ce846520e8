#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/math/vec.hpp"
#include "platform/tween/tween_request.hpp"

namespace platform {

class SceneTree;
class GameObject;

using TweenId = std::uint64_t;

/// Runs TweenRequests. At most one tween of each kind runs on an object: a
/// request equal in every value to the running one of its kind is dropped,
/// any other replaces it (the replaced one ends without its message).
/// Loop and ping-pong tweens run until stopped and never send their message.
class Tweens {
 public:
  explicit Tweens(SceneTree& tree) : tree_(tree) {}

  /// Starts a tween; returns its id, or the running tween's id when dropped.
  TweenId start(GameObject& object, const TweenRequest& request);
  /// Ends every tween of the object, without messages.
  void stop_all(const GameObject& object);
  void pause_all(const GameObject& object);
  void resume_all(const GameObject& object);
  /// Ends one tween, without its message.
  void end(TweenId id);
  [[nodiscard]] bool is_running(TweenId id) const;
  /// The object's tweens, oldest first.
  [[nodiscard]] std::vector<TweenId> running(const GameObject& object) const;
  [[nodiscard]] std::size_t count() const { return tweens_.size(); }

  /// Frame phase: advances every tween by dt game seconds.
  void update(double dt);

 private:
  struct Tween {
    TweenId id = 0;
    ObjectId object = kNoObject;
    TweenRequest request;
    // Kept in double: long tweens (minutes) would drift in float.
    double elapsed = 0;  ///< seconds since the delay ended; negative while delayed
    double duration = 0;
    bool begun = false;
    bool paused = false;
    bool backwards = false;
    bool ended = false;
    Vec3 from{};
    Vec3 to{};
  };

  void begin(Tween& tween, GameObject& object);
  void apply(const Tween& tween, GameObject& object, float fraction) const;
  Vec3 current_value(const Tween& tween, const GameObject& object) const;
  void for_object(const GameObject& object, const std::function<void(Tween&)>& fn);

  SceneTree& tree_;
  std::vector<Tween> tweens_;
  TweenId next_id_ = 1;
};

}  // namespace platform
