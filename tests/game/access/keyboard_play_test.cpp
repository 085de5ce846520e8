// The way from the main menu into level 1 with the keys alone: the focus moves
// by Tab and Enter presses. The focus never rests on anything a finger could
// not use.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/focus.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/tap_target.hpp"
#include "support/game_harness.hpp"

namespace {

using Key = platform::InputEvent::Key;
using platform::GameObject;

constexpr int kMaxTabs = 40;
constexpr double kMenuSettle = 3.0;
constexpr double kMaxLoading = 30.0;
constexpr double kBinArrival = 4.0;

class KeyboardPlay : public testing::Test {
 protected:
  KeyboardPlay() : game_({.scene = 0}) {}

  platform::Focus& focus() { return game_.engine().focus(); }
  std::string focused_name() {
    const GameObject* o = focus().focused();
    return o != nullptr ? o->name() : std::string();
  }

  // A finger could use the object now: active, its button on, nothing above its centre.
  void expect_usable(const GameObject& object) {
    EXPECT_TRUE(object.active_in_hierarchy()) << object.name();
    const auto* tap = object.find<platform::TapButton>();
    const auto* ui = object.find<platform::UIButton>();
    const bool pressable =
        (tap != nullptr && tap->enabled()) || (ui != nullptr && ui->interactable());
    const bool draggable = tap == nullptr && ui == nullptr;
    EXPECT_TRUE(pressable || draggable) << object.name();
    const platform::Vec2 centre = platform::hit_area(*object.find<platform::Collider>()).centre;
    EXPECT_EQ(game_.engine().pointer().topmost_at(centre), &object) << object.name();
  }

  /// Tabs until the focus rests on an object `wanted` accepts; checks every stop.
  bool tab_to(const std::function<bool(const std::string&)>& wanted) {
    for (int i = 0; i < kMaxTabs; ++i) {
      game_.press_key(Key::Tab);
      const GameObject* o = focus().focused();
      if (o == nullptr) continue;
      expect_usable(*o);
      if (wanted(o->name())) return true;
    }
    return false;
  }
  bool tab_to(const std::string& name) {
    return tab_to([&](const std::string& n) { return n == name; });
  }

  test::GameHarness game_;
};

TEST_F(KeyboardPlay, MenuToLevelOneByTabAndEnter) {
  game_.run_for(kMenuSettle);
  ASSERT_TRUE(tab_to("Play"));
  game_.press_key(Key::Enter);
  ASSERT_EQ(game_.engine().scene(), 1);

  game_.run_for(kMenuSettle);
  // Only level 1 is open on a fresh installation: the locked buttons are never focused.
  ASSERT_TRUE(tab_to([](const std::string& n) {
    EXPECT_TRUE(n == "LevelButton1" || n.rfind("LevelButton", 0) != 0) << n;
    return n == "LevelButton1";
  }));
  game_.press_key(Key::Enter);
  ASSERT_TRUE(game_.run_until([&] { return game_.engine().scene() == 3; }, kMaxLoading));

  game_.run_for(kBinArrival);
  // The trash is out and draggable: the focus reaches a piece.
  EXPECT_TRUE(tab_to([](const std::string& n) { return n.size() == 2 && n[0] == 't'; }));
}

TEST_F(KeyboardPlay, ShiftTabGoesBackWrappingAround) {
  game_.run_for(kMenuSettle);
  const auto order = focus().targets();
  ASSERT_GE(order.size(), 2u);
  game_.press_key(Key::Tab);
  game_.press_key(Key::Tab);
  EXPECT_EQ(focus().focused(), order[1]);
  game_.press_key(Key::Tab, true);
  EXPECT_EQ(focus().focused(), order[0]);
  game_.press_key(Key::Tab, true);
  EXPECT_EQ(focus().focused(), order.back());
}

}  // namespace
