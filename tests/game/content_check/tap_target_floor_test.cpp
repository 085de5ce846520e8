// The tap-target floor at its edge: a target a hundredth of a unit under
// 1.1 units is named, one a hundredth over it passes, whatever its shape and
// however its size comes about.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/content_check/tap_target_check.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/buttons.hpp"
#include "support/engine_harness.hpp"

namespace {

/// The smallest side a child's finger hits reliably, in world units.
constexpr float kFloor = 1.1f;
constexpr float kJustUnder = kFloor - 0.01f;
constexpr float kJustOver = kFloor + 0.01f;
/// The other side: well over the floor at any scale used here.
constexpr float kRoomy = 4;

struct FloorCase {
  const char* name;
  platform::Collider::Shape shape;
  float side;   ///< the box's smaller side or the circle's diameter, before scaling
  float scale;  ///< the object's own scale
  bool named;
};

void PrintTo(const FloorCase& row, std::ostream* out) {
  *out << row.name;
}

class TapTargetFloor : public testing::TestWithParam<FloorCase> {};

TEST_P(TapTargetFloor, NamesATargetUnderTheFloorAndPassesOneOverIt) {
  const FloorCase& row = GetParam();
  test::EngineHarness harness;
  platform::GameObject& button = harness.engine().create_object("Button");
  auto& collider = button.add<platform::Collider>(row.shape);
  collider.size = {row.side, kRoomy};
  collider.radius = row.side / 2;
  button.add<platform::TapButton>();
  button.set_local_scale({row.scale, row.scale, 1});

  std::ostringstream out;
  const int faults = game::check_tap_targets(harness.engine(), "floor.json", out);
  EXPECT_EQ(faults, row.named ? 1 : 0) << out.str();
  if (row.named) {
    EXPECT_NE(out.str().find("floor.json: object 'Button': tap target"), std::string::npos)
        << out.str();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TapTargetFloor,
    testing::Values(
        FloorCase{"BoxJustUnder", platform::Collider::Shape::Box, kJustUnder, 1, true},
        FloorCase{"BoxJustOver", platform::Collider::Shape::Box, kJustOver, 1, false},
        FloorCase{"CircleJustUnder", platform::Collider::Shape::Circle, kJustUnder, 1, true},
        FloorCase{"CircleJustOver", platform::Collider::Shape::Circle, kJustOver, 1, false},
        FloorCase{"ScaledJustUnder", platform::Collider::Shape::Box, 2 * kJustUnder, 0.5f, true},
        FloorCase{"ScaledJustOver", platform::Collider::Shape::Box, 2 * kJustOver, 0.5f, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
