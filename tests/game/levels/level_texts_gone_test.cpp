// The clock and score texts are other objects of the scene: when one of them
// is destroyed, the level goes on with the others and says once what is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_play.hpp"
#include "platform/render/sprite.hpp"

namespace {

using game::LevelController;
using TextField = platform::Ref<platform::TextMesh> LevelController::*;

struct Case {
  const char* field;
  TextField text;
  double
      seconds;  ///< long enough for the controller to write that text again, and the clock to move
};

const Case kCases[] = {
    {"second", &LevelController::second, 2},
    {"minute", &LevelController::minute, 62},  // the first minute step comes after 61 s
    {"score", &LevelController::score, 2},
};

TEST(LevelTextsGone, ControllerGoesOnWhenOneOfItsTextsIsDestroyed) {
  for (const Case& c : kCases) {
    test::LevelPlay play(1);
    auto& game = play.game();
    LevelController& controller = play.controller();
    platform::TextMesh* text = (controller.*c.text).get();
    ASSERT_NE(text, nullptr) << c.field;
    game.engine().destroy(text->object());
    game.run_for(c.seconds);

    EXPECT_EQ((controller.*c.text).get(), nullptr) << c.field;
    // The clock started at 2 and 60 and has moved on.
    EXPECT_TRUE(controller.m < 2 || controller.s < 60) << c.field;
    for (const Case& other : kCases) {
      if (other.text == c.text) continue;
      EXPECT_NE((controller.*other.text).get(), nullptr) << other.field << " stays";
    }

    const std::string line =
        "Level1 on 'Level1': the target of field '" + std::string(c.field) + "' is gone";
    const auto& lines = game.log_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << c.field;
  }
}

}  // namespace
