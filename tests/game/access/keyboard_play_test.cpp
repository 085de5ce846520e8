// The way from the main menu into level 1 and through its trash with the keys
// alone: by Tab, Enter and the arrows, and by scanning with Space alone; and
// every level's trash, mop, net and vacuum by scanning. The focus never rests
// on anything a finger could not use.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "game/controller/level_names.hpp"
#include "game/level_data/level_data.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/scene_numbers.hpp"
#include "game/tools/scrub.hpp"
#include "game/tools/trash_levels.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/tap_target.hpp"
#include "support/game_harness.hpp"

namespace {

using Key = platform::InputEvent::Key;
using platform::GameObject;
namespace names = game::names;

constexpr int kMaxTabs = 40;
constexpr double kMenuSettle = 3.0;
constexpr double kMaxLoading = 30.0;
constexpr double kBinArrival = 4.0;
constexpr double kMopButtonIn = 10.0;
/// Carrying stops steering when the piece is this near the bin's middle.
constexpr float kNearEnough = 0.1f;
constexpr int kMaxCarryFrames = 600;
/// Scanning: a target is reached within a few rounds of the scan.
constexpr double kScanWait = 60.0;
/// A switch user working with a tool presses again this soon, well within
/// the time the ring rests on the place just chosen.
constexpr double kPressPace = 0.4;
/// A tool stage done by scanning ends within this.
constexpr double kToolStageWork = 90.0;
/// Entries of a cleaning head that fade a water spot or the mud from alpha 1.
constexpr int kEntriesToFade = 15;

const game::TrashLevel& level_one() {
  return game::trash_levels()[0];
}

platform::Vec2 middle_of_bin() {
  const game::OpenRect& bin = level_one().bin;
  return {(bin.x_min + bin.x_max) / 2, (bin.y_min + bin.y_max) / 2};
}

bool is_piece_of(const game::TrashLevel& level, const std::string& name) {
  return name.rfind(level.prefix, 0) == 0 && name.size() > level.prefix.size();
}

bool is_level_one_piece(const std::string& name) {
  return is_piece_of(level_one(), name);
}

std::function<bool(const std::string&)> named(std::string_view wanted) {
  return [wanted = std::string(wanted)](const std::string& name) { return name == wanted; };
}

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
  bool tab_to(const std::string& name) { return tab_to(named(name)); }

  float alpha(std::string_view name) { return game_.object(name).get<platform::Sprite>().color.a; }

  bool piece_in_bin(const game::TrashLevel& level, int k) {
    const GameObject& piece = game_.object(game::trash_piece_name(level, k));
    return piece.parent() != nullptr && piece.parent()->name() == "Basket";
  }
  bool all_trash_in_bin(const game::TrashLevel& level = level_one()) {
    for (int k = 1; k <= level.count; ++k) {
      if (!piece_in_bin(level, k)) return false;
    }
    return true;
  }
  bool mop_stage_open() {
    return game_.run_until(
        [&] {
          const auto* mop = game_.object(names::kMopButton).find<platform::TapButton>();
          return mop != nullptr && mop->enabled();
        },
        kMopButtonIn);
  }

  /// Holds the arrow towards `goal` (the held piece's position) until the
  /// game takes the piece from the pointer, or the frames run out.
  void carry_to(platform::Vec2 goal) {
    Key down = Key::None;
    for (int frame = 0; frame < kMaxCarryFrames && focus().held() != nullptr; ++frame) {
      const platform::Vec3 at = focus().held()->position();
      const float dx = goal.x - at.x;
      const float dy = goal.y - at.y;
      Key want = Key::None;
      if (std::abs(dx) > kNearEnough) {
        want = dx > 0 ? Key::Right : Key::Left;
      } else if (std::abs(dy) > kNearEnough) {
        want = dy > 0 ? Key::Up : Key::Down;
      }
      if (want != down) {
        if (down != Key::None) game_.key_up(down);
        if (want != Key::None) game_.key_down(want);
        down = want;
      }
      game_.step();
    }
    if (down != Key::None) game_.key_up(down);
    game_.step();
  }

  /// Scanning: waits, checking every stop, until the focus rests on an object
  /// `wanted` accepts, and presses Space.
  bool space_on(const std::function<bool(const std::string&)>& wanted) {
    const GameObject* last = nullptr;
    const bool reached = game_.run_until(
        [&] {
          const GameObject* o = focus().focused();
          if (o == nullptr || o == last) return false;
          last = o;
          expect_usable(*o);
          return wanted(o->name());
        },
        kScanWait);
    if (reached) game_.press_key(Key::Space);
    return reached;
  }
  /// Scanning with a piece held: waits until the bin is offered, and presses Space.
  bool space_at_bin(const game::TrashLevel& level = level_one()) {
    const bool offered = game_.run_until(
        [&] {
          const auto place = focus().offered_place();
          return place && level.bin.contains(place->x, place->y);
        },
        kScanWait);
    if (offered) game_.press_key(Key::Space);
    return offered;
  }

  /// Scanning: picks up each piece of the level's trash and puts it in the bin.
  void clear_trash_by_scanning(const game::TrashLevel& level = level_one()) {
    for (int k = 1; k <= level.count; ++k) {
      ASSERT_TRUE(space_on([&](const std::string& n) { return is_piece_of(level, n); }))
          << "piece " << k;
      ASSERT_NE(focus().held(), nullptr);
      ASSERT_TRUE(space_at_bin(level)) << "piece " << k;
      game_.step();
      EXPECT_EQ(focus().held(), nullptr);
    }
  }

  /// Scanning: Space on the stage button, then on its tool once it has come
  /// in, and then, with the tool held, Space again and again whenever the
  /// ring offers a place other than the one the tool came from, until the
  /// stage ends and the game takes the tool away. Returns the presses made
  /// with the tool held, or -1 when the tool was not picked up or the stage
  /// did not end.
  int clean_with(std::string_view button, std::string_view tool) {
    if (!space_on(named(button)) || !space_on(named(tool))) return -1;
    const GameObject* held = focus().held();
    if (held == nullptr || held->name() != tool) return -1;
    const platform::Vec2 home{held->position().x, held->position().y};
    int presses = 0;
    const bool ended = game_.run_until(
        [&] {
          if (focus().held() == nullptr) return true;
          const auto place = focus().offered_place();
          if (place && !(*place == home)) {
            game_.press_key(Key::Space);
            ++presses;
            game_.run_for(kPressPace);
          }
          return false;
        },
        kToolStageWork);
    return ended ? presses : -1;
  }

  test::GameHarness game_;
};

TEST_F(KeyboardPlay, MenuToLevelOneAndItsTrashByKeys) {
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
  // Each piece: Tab to it, Enter picks it up, the arrows carry it into the bin.
  for (int k = 1; k <= level_one().count; ++k) {
    ASSERT_TRUE(tab_to(is_level_one_piece)) << "piece " << k;
    game_.press_key(Key::Enter);
    ASSERT_NE(focus().held(), nullptr);
    carry_to(middle_of_bin());
    EXPECT_EQ(focus().held(), nullptr);
  }
  EXPECT_TRUE(all_trash_in_bin());
  EXPECT_TRUE(mop_stage_open());
}

TEST_F(KeyboardPlay, EnterPutsACarriedPieceDownWhereItIsAndItGoesHome) {
  game_.load(3);
  game_.run_for(kBinArrival);
  ASSERT_TRUE(tab_to(is_level_one_piece));
  GameObject* piece = focus().focused();
  const platform::Vec3 home = piece->position();
  game_.press_key(Key::Enter);
  game_.press_key(Key::Left);
  EXPECT_LT(piece->position().x, home.x);
  game_.press_key(Key::Enter);
  EXPECT_EQ(focus().held(), nullptr);
  EXPECT_FLOAT_EQ(piece->position().x, home.x);
}

TEST_F(KeyboardPlay, ScanningWithSpaceAloneReachesLevelOneAndClearsItsTrash) {
  focus().set_scanning(true);
  game_.run_for(kMenuSettle);
  ASSERT_TRUE(space_on([](const std::string& n) { return n == "Play"; }));
  ASSERT_EQ(game_.engine().scene(), 1);
  ASSERT_TRUE(space_on([](const std::string& n) {
    EXPECT_TRUE(n == "LevelButton1" || n.rfind("LevelButton", 0) != 0) << n;
    return n == "LevelButton1";
  }));
  ASSERT_TRUE(game_.run_until([&] { return game_.engine().scene() == 3; }, kMaxLoading));

  clear_trash_by_scanning();
  EXPECT_TRUE(all_trash_in_bin());
  EXPECT_TRUE(mop_stage_open());
}

TEST_F(KeyboardPlay, ScanningOffersThePlaceAPieceCameFromLast) {
  focus().set_scanning(true);
  game_.load(3);
  game_.run_for(kBinArrival);
  ASSERT_TRUE(space_on(is_level_one_piece));
  GameObject* piece = focus().held();
  ASSERT_NE(piece, nullptr);
  const platform::Vec3 home = piece->position();
  // The bin first, then home again.
  ASSERT_TRUE(game_.run_until(
      [&] {
        const auto place = focus().offered_place();
        return place && !level_one().bin.contains(place->x, place->y);
      },
      kScanWait));
  EXPECT_FLOAT_EQ(focus().offered_place()->x, home.x);
  game_.press_key(Key::Space);
  game_.step();
  EXPECT_EQ(focus().held(), nullptr);
  EXPECT_TRUE(piece->parent() == nullptr || piece->parent()->name() != "Basket");
  EXPECT_FLOAT_EQ(piece->position().x, home.x);
}

TEST_F(KeyboardPlay, ScanningOffersAToolThatLostItsHeadOnlyHomeAndLogsTheFault) {
  focus().set_scanning(true);
  game_.load(3);
  clear_trash_by_scanning();
  game_.engine().destroy_now(game_.object(names::kMopHead));
  ASSERT_TRUE(space_on(named(names::kMopButton)));
  ASSERT_TRUE(space_on(named(names::kMop)));
  const GameObject* mop = focus().held();
  ASSERT_NE(mop, nullptr);
  const platform::Vec3 home = mop->position();
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(focus().offered_place().has_value());
    EXPECT_FLOAT_EQ(focus().offered_place()->x, home.x);
    game_.run_for(platform::Focus::kScanSeconds);
  }
  EXPECT_TRUE(game_.logged("Missing scene object 'MopCollider'"));
  game_.press_key(Key::Space);
  game_.step();
  EXPECT_EQ(focus().held(), nullptr);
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

// Each level by scanning with Space alone, from its trash to its mud. A tool
// stays in the hand at the place chosen: each Space brings its head onto the
// spot, leaf or mud anew, so the presses count the head's entries. Only
// what is still to do is offered, so no press is wasted.
class ScanningLevel : public KeyboardPlay, public testing::WithParamInterface<int> {};

TEST_P(ScanningLevel, SpaceAloneClearsTheTrashAndEveryToolsStage) {
  const int level = GetParam();
  const game::LevelScene& scene = game::level_data(level).scene;
  const game::TrashLevel& trash = game::trash_levels().at(static_cast<std::size_t>(level - 1));
  focus().set_scanning(true);
  game_.load(game::scene_of_level(level));

  clear_trash_by_scanning(trash);
  ASSERT_TRUE(all_trash_in_bin(trash));

  EXPECT_EQ(clean_with(names::kMopButton, names::kMop), scene.water_spots * kEntriesToFade);
  for (int k = 1; k <= scene.water_spots; ++k) {
    EXPECT_LE(alpha(names::numbered(names::kWaterSpotPrefix, k)), 0) << "spot " << k;
  }

  const int net_presses = clean_with(names::kNetButton, names::kNet);
  EXPECT_GE(net_presses, 1);
  EXPECT_LE(net_presses, scene.leaf_count);
  EXPECT_EQ(game_.object(names::kNet).child_count(), static_cast<std::size_t>(scene.full_net()));

  ASSERT_TRUE(space_on(named(names::kPump)));
  EXPECT_EQ(clean_with(names::kVacuumButton, names::kVacuum), kEntriesToFade);
  EXPECT_LE(alpha(names::kMud), 0);
}

std::string level_name(const testing::TestParamInfo<int>& info) {
  return "Level" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ScanningLevel, testing::Range(1, game::kLevelCount + 1),
                         level_name);

}  // namespace
