// The one list of level controller classes: the registry makes each under its
// own name as the controller of its own level, each level's replacement drag
// places by that level's row, and a piece of trash that lands
// where the controller behaviour is missing is reported, not fatal.
#include "game/levels/level_classes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "game/controller/level_controller.hpp"
#include "game/level_data/level_table.hpp"
#include "game/registry.hpp"
#include "game/tools/object_replacement.hpp"
#include "game/tools/replacement_levels.hpp"
#include "game/tools/trash_levels.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/behaviour_registry.hpp"
#include "platform/core/object.hpp"
#include "support/game_harness.hpp"

namespace {

TEST(LevelClasses, EachIsRegisteredUnderItsNameAsTheControllerOfItsOwnLevel) {
  platform::BehaviourRegistry registry;
  game::register_behaviours(registry);
  int level = 0;
  for (const game::LevelClass& entry : game::level_classes()) {
    ++level;
    const std::unique_ptr<platform::Behaviour> made = registry.create(entry.name);
    const auto* controller = dynamic_cast<const game::LevelController*>(made.get());
    ASSERT_NE(controller, nullptr) << entry.name;
    EXPECT_EQ(controller->level(), level) << entry.name;
  }
}

TEST(LevelClasses, EachLevelsReplacementDragPlacesByItsOwnLevel) {
  platform::BehaviourRegistry registry;
  game::register_behaviours(registry);
  for (int level = 1; level <= game::kLevelCount; ++level) {
    const std::string_view name = game::level_data(level).scene.replace_drag;
    const std::unique_ptr<platform::Behaviour> made = registry.create(name);
    const auto* drag = dynamic_cast<const game::ObjectReplacement*>(made.get());
    ASSERT_NE(drag, nullptr) << name;
    EXPECT_EQ(drag->level_row().level, level) << name;
  }
}

TEST(LevelClasses, TrashLandingWithoutTheControllerBehaviourIsReportedAndPlayGoesOn) {
  constexpr int kLevel1Scene = 3;
  constexpr double kTrashReadySeconds = 1.0;  // the bin has arrived, the pieces are draggable
  test::GameHarness game({.scene = kLevel1Scene});
  game.run_for(kTrashReadySeconds);
  platform::GameObject& controller = game.object("Level1");
  controller.remove_behaviour("Level1");
  game.step();

  const game::OpenRect bin = game::trash_levels()[0].bin;
  const platform::Vec3 piece = game.object("t1").position();
  game.drag({piece.x, piece.y}, {(bin.x_min + bin.x_max) / 2, (bin.y_min + bin.y_max) / 2});
  game.step();

  EXPECT_TRUE(game.logged("Level1: level controller behaviour"));
  EXPECT_EQ(game.object("t1").parent(), &game.object("Basket")) << "the bin still takes the piece";
  EXPECT_EQ(game.state().ScoreCounter, 0) << "no controller, no award";
}

}  // namespace
