#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace platform {
class Material;
}

namespace game {

/// Drifts the object along its own axes at `speed` times `direction` units a
/// second (by default 3 units a second towards its own -x), without end.
class ScrollScript : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void update() override;

  platform::Vec2 speed{3, 0};
  platform::Vec2 direction{-1, 0};
};

/// Slides a tiling background left from where it starts, by up to one tile
/// length, and jumps back: the picture seems to scroll without end.
// The class names are the ones scene files use.
class Done_BGScroller : public platform::Behaviour {  // NOLINT(readability-identifier-naming)
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  float scrollSpeed = 0;
  /// Must be greater than 0; with any other value the object stays put.
  float tileSizeZ = 0;
  platform::Vec3 startPosition{};

 private:
  bool scrolls_ = false;
};

/// Scrolls the main texture of the object's shared material sideways, one
/// texture width every 1 / `speed` seconds, and starts the two particle
/// systems "collision" and "partical1" in front of it. Every renderer of that
/// material scrolls along; disabling puts the material back as it was found.
class bgScrollling : public platform::Behaviour {  // NOLINT(readability-identifier-naming)
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;
  void on_disable() override;

  float speed = 0;
  platform::Vec2 savedOffset{};

 private:
  /// The scrolled material. The run's material library owns it; it is found
  /// there again by the name recorded at start-up, so no pointer into the
  /// library is kept. Unset before start-up.
  std::optional<std::string> material_name_;
  [[nodiscard]] platform::Material& material() const;
};

}  // namespace game
