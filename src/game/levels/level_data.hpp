#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/state/game_manager.hpp"
#include "platform/tween/ease.hpp"

namespace game {

// The values in which the levels differ, one row per level. The shared
// design in LevelController reads everything level-specific from here, the
// tools' level tables take their names and counts from the same rows, the
// content check takes the scene names it requires from them, and the level
// scenes are generated from them (scripts/make_level_scenes.py).

/// Every award but one is 10 points (the level tables give the exception).
inline constexpr int kAward = 10;
/// Swaying decorations and water turn at this many degrees per second.
inline constexpr float kSwaySpeed = 1.99f;

/// A point in the level's world coordinates (or local to a parent where said).
struct Point {
  float x = 0;
  float y = 0;
};

/// A move of a scene object to a world point.
struct Move {
  Point to;
  float time = 1;
  float delay = 0;
  platform::Ease ease = platform::Ease::OutElastic;
};

/// What plays when a stage ends: sounds and particle systems, by object name.
struct Cheer {
  std::vector<std::string_view> sounds;
  std::vector<std::string_view> particles;
};

/// An endless gentle rocking of an object about z (a plant, the pool water).
struct Sway {
  std::string_view object;
  float z = 0;
};

/// How the monitor opens the stage that follows the one it just ended.
enum class Handover {
  Call,         ///< calls the operation at once
  TweenThen,    ///< the tool's exit tween sends the operation when it completes
  InvokeLater,  ///< invokes the operation by name after `delay` seconds
};

struct NextStage {
  std::string_view operation;
  Handover how = Handover::Call;
  float delay = 0;
};

/// "Net"'s own parts (head, mesh, shadow and rim): every level's net holds
/// them besides the leaves it catches.
inline constexpr int kNetOwnChildren = 4;

/// The level's scene objects and the behaviours its stages attach.
struct LevelScene {
  std::string_view trash_prefix;
  int trash_count = 0;
  std::string_view leaf_prefix;
  int leaf_count = 0;
  int water_spots = 0;  ///< "WaterSpot1" up to this number
  std::string_view replace_prefix;
  std::string_view pool_water;
  /// "Basket"'s own pictures, there before any trash goes in.
  int bin_own_children = 0;
  std::string_view mop_drag;
  std::string_view net_drag;
  std::string_view vacuum_drag;
  std::string_view replace_drag;
  std::string_view leaf_effect;
  std::string_view net_arrow;
  std::string_view vacuum_arrow;
  /// The level's pair in the shared state: objects released, objects put back.
  std::int32_t GameManager::*released = nullptr;
  std::int32_t GameManager::*returned = nullptr;

  // Taken from the other tables when the level rows are assembled.
  std::string_view controller = {};  ///< object and behaviour name, from the level classes
  int replace_count = 0;             ///< one object per entry of the placement schedule

  /// "Basket"'s children once every piece of trash is in.
  [[nodiscard]] int full_bin() const { return bin_own_children + trash_count; }
  /// "Net"'s children once every leaf is caught.
  [[nodiscard]] int full_net() const { return kNetOwnChildren + leaf_count; }
};

struct StartUp {
  std::vector<std::string_view> locked_buttons;
  bool locks_mud = false;  ///< otherwise the mud's collider stays as the scene sets it
  std::optional<Sway> sway;
  Point bin_target;
};

/// Where each tool comes in when its stage button is tapped.
struct ToolEntries {
  Point mop;
  Point net;
  Point vacuum;
};

struct PumpStage {
  Point entry;
  float entry_delay = 0;
  Point arrow;
  float drain_time = 0;
  Point exit;
  Cheer cheer;
  bool tap_locks_pump = true;  ///< one level leaves the pump tappable while it drains
};

struct RefillStage {
  Point entry;
  float entry_delay = 0;
  Point arrow;
  float refill_delay = 0;
  Point exit;
  std::string_view exit_then;  ///< sent when the pipe has left
  Cheer cheer;
  bool sound_on_every_tap = false;  ///< otherwise only the first tap plays the water
  std::optional<Sway> sway_after;   ///< the refilled water rocks after the second tap
};

// The per-frame progress monitor's tests.

// The trash and net tests wait for LevelScene::full_bin() and full_net().

struct TrashTest {
  Move bin_exit;
  Cheer cheer;
};

struct MopTest {
  Move exit;
  int award = 0;
  Cheer cheer;
  NextStage next;
};

struct NetTest {
  Move exit;
  Cheer cheer;
  NextStage next;
};

struct VacuumTest {
  Move exit;
  Cheer cheer;
  NextStage next;
  std::array<Move, 3> stage_buttons;  ///< "Btn1", "Btn2", "Btn3" leave
};

struct Monitor {
  TrashTest trash;
  MopTest mop;
  NetTest net;
  VacuumTest vacuum;
  int completion_score = 0;
};

/// A button that comes in when the level is complete.
struct EndButton {
  std::string_view name;
  Point target;
  std::string_view operation;  ///< what its tap sends to the controller
  /// A way out of the game: its tap asks the grown-ups' gate first, and the
  /// button is smaller, set apart and marked for grown-ups.
  bool for_grown_ups = false;
};

struct LevelEnd {
  std::vector<EndButton> buttons;
  /// After a time-out: restart without a tap (otherwise "okbtn" offers it).
  bool restarts_by_itself = false;
  /// The level whose key "Next" unlocks; none for the last level.
  std::optional<int> unlocks;
};

/// What one placement of the replacement stage plays: the sound
/// "task<sound>", the particles "Particle<particles>", and "Particle33" as
/// well when marked.
struct PlacementCue {
  int sound;
  int particles;
  bool with_particle33;
};

/// What the last placement of a level asks of its controller.
enum class AfterLastPlacement { PipeCome, NextCome, Nothing };

struct Placements {
  /// Entry k - 1 is played by placement k; its size is the number of objects.
  std::vector<PlacementCue> schedule;
  AfterLastPlacement after_last = AfterLastPlacement::NextCome;
};

/// Where the scene generator lays out what the game finds only by name.
struct SceneLayout {
  Point mud;    ///< "MudL" on the pool floor
  Point plant;  ///< the foot of "plant", the potted palm
};

struct LevelData {
  int level = 0;
  LevelScene scene;
  StartUp start_up;
  Point trash_landing;  ///< local position inside the bin
  ToolEntries entries;
  PumpStage pump;
  RefillStage refill;
  bool logs_release_count = false;
  Monitor monitor;
  Placements placements;
  LevelEnd end;
  SceneLayout layout;
};

}  // namespace game
