#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/tween/ease.hpp"

namespace platform {
class BehaviourRegistry;
class GameObject;
}  // namespace platform

namespace game {

// A level's counters live in the shared state; the values only point at them.
struct GameManager;

// The values in which the levels differ: one LevelData per level, written in
// the level's own file (levels/level_NN.cpp) and listed in level_list.hpp.
// The shared design in LevelController reads everything level-specific from
// here, the tools' level tables take their names and counts from the same
// rows, the content check takes the scene names it requires from them, and
// the level scenes are generated from them (scripts/make_level_scenes.py).

/// Every award but one is 10 points (the level tables give the exception).
inline constexpr int kAward = 10;
/// Swaying decorations and water turn at this many degrees per second.
inline constexpr float kSwaySpeed = 1.99f;

/// A point in the level's world coordinates (or local to a parent where said):
/// the platform's one point type.
using Point = platform::Vec2;

/// A move of a scene object to a world point.
struct Move {
  Point to{};
  float time = 1;
  float delay = 0;
  platform::Ease ease = platform::Ease::OutElastic;
};

/// What plays when a stage ends: sounds and particle systems, by object name.
struct Cheer {
  std::vector<std::string_view> sounds{};
  std::vector<std::string_view> particles{};
};

/// An endless gentle rocking of an object about z (a plant, the pool water).
struct Sway {
  std::string_view object{};
  float z = 0;
};

/// How the monitor opens the stage that follows the one it just ended.
enum class Handover {
  Call,         ///< calls the operation at once
  TweenThen,    ///< the tool's exit tween sends the operation when it completes
  InvokeLater,  ///< invokes the operation by name after `delay` seconds
};

struct NextStage {
  std::string_view operation{};
  Handover how = Handover::Call;
  float delay = 0;
};

/// "Net"'s own parts (head, mesh, shadow and rim): every level's net holds
/// them besides the leaves it catches.
inline constexpr int kNetOwnChildren = 4;

/// Registers a behaviour class of the level under the name its scene uses.
using AddClass = void (*)(platform::BehaviourRegistry& registry, std::string name);

/// The level's controller class (`LevelN`), as the registry and the trash need it.
struct ControllerClass {
  /// Registers the class under the given name.
  AddClass add = nullptr;
  /// Hands a piece of trash to the class's landing operation (T1Move ... T10Move) on
  /// `controller`; a controller object without that behaviour is reported as missing.
  void (*land)(platform::GameObject& controller, platform::GameObject& piece) = nullptr;
};

/// The level's scene objects and the behaviours its stages attach.
struct LevelScene {
  std::string_view controller{};  ///< object and behaviour name of the level's controller
  std::string_view trash_prefix{};
  int trash_count = 0;
  std::string_view leaf_prefix{};
  int leaf_count = 0;
  int water_spots = 0;  ///< "WaterSpot1" up to this number
  std::string_view replace_prefix{};
  std::string_view pool_water{};
  /// "Basket"'s own pictures, there before any trash goes in.
  int bin_own_children = 0;
  std::string_view mop_drag{};
  std::string_view net_drag{};
  std::string_view vacuum_drag{};
  std::string_view replace_drag{};
  std::string_view leaf_effect{};
  std::string_view net_arrow{};
  std::string_view vacuum_arrow{};
  /// The level's pair in the shared state: objects released, objects put back.
  std::int32_t GameManager::*released = nullptr;
  std::int32_t GameManager::*returned = nullptr;

  /// One object per entry of the placement schedule: counted from it when the
  /// level list is read, never written by hand.
  int replace_count = 0;

  /// "Basket"'s children once every piece of trash is in.
  [[nodiscard]] int full_bin() const { return bin_own_children + trash_count; }
  /// "Net"'s children once every leaf is caught.
  [[nodiscard]] int full_net() const { return kNetOwnChildren + leaf_count; }
};

/// An open rectangle in world units: x_min < x < x_max and y_min < y < y_max.
struct OpenRect {
  float x_min{};
  float x_max{};
  float y_min{};
  float y_max{};
  [[nodiscard]] bool contains(float x, float y) const {
    return x_min < x && x < x_max && y_min < y && y < y_max;
  }
};

/// How the level's trash is tagged and how the bin takes a piece.
struct TrashRules {
  std::string_view tag{};
  Point arrow{};         ///< guidance arrow point over the bin
  OpenRect drop{};       ///< a released piece inside this rectangle goes in
  Point enters_at{};     ///< local to "Basket": where an accepted piece appears
  Point settles_at{};    ///< local to "Basket": where it then drops to
  int landed_order = 0;  ///< the piece's sorting order once in the bin
};

struct StartUp {
  std::vector<std::string_view> locked_buttons{};
  bool locks_mud = false;  ///< otherwise the mud's collider stays as the scene sets it
  std::optional<Sway> sway{};
  Point bin_target{};
};

/// Where each tool comes in when its stage button is tapped.
struct ToolEntries {
  Point mop{};
  Point net{};
  Point vacuum{};
};

struct PumpStage {
  Point entry{};
  float entry_delay = 0;
  Point arrow{};
  float drain_time = 0;
  Point exit{};
  Cheer cheer{};
  bool tap_locks_pump = true;  ///< one level leaves the pump tappable while it drains
};

struct RefillStage {
  Point entry{};
  float entry_delay = 0;
  Point arrow{};
  float refill_delay = 0;
  Point exit{};
  std::string_view exit_then{};  ///< sent when the pipe has left
  Cheer cheer{};
  bool sound_on_every_tap = false;   ///< otherwise only the first tap plays the water
  std::optional<Sway> sway_after{};  ///< the refilled water rocks after the second tap
};

// The per-frame progress monitor's tests.

// The trash and net tests wait for LevelScene::full_bin() and full_net().

struct TrashTest {
  Move bin_exit{};
  Cheer cheer{};
};

struct MopTest {
  Move exit{};
  int award = 0;
  Cheer cheer{};
  NextStage next{};
};

struct NetTest {
  Move exit{};
  Cheer cheer{};
  NextStage next{};
};

struct VacuumTest {
  Move exit{};
  Cheer cheer{};
  NextStage next{};
  std::array<Move, 3> stage_buttons{};  ///< "Btn1", "Btn2", "Btn3" leave
};

struct Monitor {
  TrashTest trash{};
  MopTest mop{};
  NetTest net{};
  VacuumTest vacuum{};
  int completion_score = 0;
};

/// A level's visit of a cleaning tool with a stage of its own (tool_list.hpp):
/// the stage before it opens it by the tool's opening operation in its `next`.
struct AddedStage {
  /// A name of kCleaningTools.
  std::string_view tool{};
  /// Spots of its dirt, "<dirt>1" up to this number, laid out on the patio by
  /// the scene generator.
  int dirt_count = 0;
  /// Where the tool comes in to when its button is tapped.
  Point entry{};
  /// Where it goes once the dirt is gone, then on out of the view.
  Move exit{};
  /// Where its stage button goes then (it comes in a little further inside).
  Move button_exit{};
  int award = kAward;
  Cheer cheer{};
  NextStage next{};
};

/// A button that comes in when the level is complete.
struct EndButton {
  std::string_view name{};
  Point target{};
  std::string_view operation{};  ///< what its tap sends to the controller
  /// A way out of the game: its tap asks the grown-ups' gate first, and the
  /// button is smaller, set apart and marked for grown-ups.
  bool for_grown_ups = false;
};

struct LevelEnd {
  std::vector<EndButton> buttons{};
  /// After a time-out: restart without a tap (otherwise "okbtn" offers it).
  bool restarts_by_itself = false;
  /// The level whose key "Next" unlocks; none for the last level.
  std::optional<int> unlocks{};
};

/// What one placement of the replacement stage plays: the sound
/// "task<sound>", the particles "Particle<particles>", and "Particle33" as
/// well when marked.
struct PlacementCue {
  int sound{};
  int particles{};
  bool with_particle33 = false;
};

/// What the last placement of a level asks of its controller.
enum class AfterLastPlacement { PipeCome, NextCome, Nothing };

struct Placements {
  /// Entry k - 1 is played by placement k; its size is the number of objects.
  std::vector<PlacementCue> schedule{};
  AfterLastPlacement after_last = AfterLastPlacement::NextCome;
};

/// Where the scene generator lays out what the game finds only by name.
struct SceneLayout {
  Point mud{};    ///< "MudL" on the pool floor
  Point plant{};  ///< the foot of "plant", the potted palm
};

/// Each level's own look, chosen by the scene generator: the light of the
/// time of day over the garden (a tint of the backdrop), the colour of the
/// pool's tiles (a tint of the basin) and what decorates the sky. Tints keep
/// the patio light and warm (never bluer than red) and the tiles clear of the
/// water's and the mud's colours, so that puddles, water and mud read alike
/// in every level.
struct LevelLooks {
  /// Where the level is played: a name of kSettings (settings.hpp).
  std::string_view setting{};
  std::string_view time_of_day{};
  std::array<float, 3> sky_tint{1, 1, 1};
  std::array<float, 3> tile_tint{1, 1, 1};
  /// "bunting", "lights", "birds", "balloons", "butterflies" (the generator's pictures).
  std::vector<std::string_view> sky_decorations{};
};

struct LevelData {
  int level = 0;
  ControllerClass controller{};
  /// The class of the replacement stage's drag, registered as `scene.replace_drag`.
  AddClass replacement = nullptr;
  LevelScene scene{};
  StartUp start_up{};
  TrashRules trash{};
  ToolEntries entries{};
  PumpStage pump{};
  RefillStage refill{};
  bool logs_release_count = false;
  Monitor monitor{};
  /// Stages of tools beyond the seven, each opened by the one before it.
  std::vector<AddedStage> added_stages{};
  Placements placements{};
  LevelEnd end{};
  SceneLayout layout{};
  LevelLooks looks{};
};

}  // namespace game
