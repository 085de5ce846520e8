#pragma once

#include <string>
#include <vector>

#include "game/tools/drag_event.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/math/vec.hpp"

namespace game {

struct ReplacementLevel;

/// The drag of a displaced object back onto its place marker (the object's
/// name with "a" appended). While held the marker shows faintly; the moment
/// the object is within the marker's square it is placed: it vanishes, the
/// marker turns solid, the score rises and the level controller releases the
/// next object or moves the level on. Each level's class selects its row.
class ObjectReplacement : public platform::Behaviour {
 public:
  /// Sorting order of a held object, above the rest of the scene.
  static constexpr int kHeldOrder = 200;
  /// Half the side of the square around the marker that counts as in place.
  static constexpr float kPlaceTolerance = 0.4f;
  /// Alpha of the marker while its object is held.
  static constexpr float kMarkerHintAlpha = 0.5f;

  explicit ObjectReplacement(int level);
  [[nodiscard]] bool moves_with_pointer() const override { return true; }

  /// The level row this behaviour places by.
  [[nodiscard]] const ReplacementLevel& level_row() const { return level_; }

  void start() override;
  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
  /// The object's place marker.
  [[nodiscard]] std::vector<platform::Vec2> drop_places() const override;

  /// Places `first_object` if it is within the square of `second_object`.
  void place_sprites(const std::string& first_object, const std::string& second_object);

  platform::Vec3 offset{};
  DragEvent ActionDownEvent;
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;
  platform::Vec3 pos{};
  int sortOrder = 0;

 private:
  [[nodiscard]] std::string marker_name() const;
  void after_placement(int placed);
  const ReplacementLevel& level_;
};

class ReplaceDrag : public ObjectReplacement {
 public:
  ReplaceDrag() : ObjectReplacement(1) {}
};
class ReplaceObjects2Drag : public ObjectReplacement {
 public:
  ReplaceObjects2Drag() : ObjectReplacement(2) {}
};
class ReplaceObjectDrag3 : public ObjectReplacement {
 public:
  ReplaceObjectDrag3() : ObjectReplacement(3) {}
};
class ReplaceObject4 : public ObjectReplacement {
 public:
  ReplaceObject4() : ObjectReplacement(4) {}
};
class ReplaceObjects5 : public ObjectReplacement {
 public:
  ReplaceObjects5() : ObjectReplacement(5) {}
};
class ReplaceObject6 : public ObjectReplacement {
 public:
  ReplaceObject6() : ObjectReplacement(6) {}
};
class ReplaceObject7 : public ObjectReplacement {
 public:
  ReplaceObject7() : ObjectReplacement(7) {}
};
class ReplaceObject8 : public ObjectReplacement {
 public:
  ReplaceObject8() : ObjectReplacement(8) {}
};
class ReplaceObject9 : public ObjectReplacement {
 public:
  ReplaceObject9() : ObjectReplacement(9) {}
};
class ReplaceObject10 : public ObjectReplacement {
 public:
  ReplaceObject10() : ObjectReplacement(10) {}
};

}  // namespace game
