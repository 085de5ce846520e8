#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// What a scene object must carry for the code that uses it.
enum class ComponentKind {
  Object,  ///< only that the object exists
  Sprite,
  Text,
  TapButton,  ///< with `name`: the operation it must send to the scene's controller
  UIButton,   ///< with `name`: the operation it must send to the scene's controller
  Slider,
  Collider,
  TriggerCollider,  ///< a collider that reports overlaps (a tool's head)
  Audio,
  Particles,
  Behaviour,   ///< `name`: the behaviour class it must carry
  ChildCount,  ///< `count`: the number of direct children it must start with
  ChildOf,     ///< `name`: the object it must be a direct child of
  /// A way out or a grown-ups' control: its tap asks the gate (GrownUpsOnly),
  /// which sends `name` to `target` (the scene's controller when empty).
  GatedTapButton,
};

/// One thing a scene must hold: an object by name and what it carries.
struct Requirement {
  std::string object;
  ComponentKind component = ComponentKind::Object;
  std::string name = {};
  int count = 0;
  std::string target = {};
};

/// The requirements of one part of the game for a level (1 to 10).
using RequirementProvider = std::function<std::vector<Requirement>(int level)>;

/// Every provider the content check consults. Each part of the game that
/// relies on named level objects lists its needs in its own file and adds
/// its provider here (requirement_providers.cpp).
[[nodiscard]] const std::vector<RequirementProvider>& requirement_providers();

/// The needs of a scene that is not a level (the menus, the loading screen and
/// the fault screen).
struct SceneNeeds {
  int scene = 0;
  /// The object whose behaviour the scene's buttons talk to.
  std::string controller;
  std::vector<Requirement> needs;
  /// A scene loaded by its file's name under content/scenes rather than by
  /// `scene` (the fault screen); empty: by number.
  std::string file = {};
};
[[nodiscard]] std::vector<SceneNeeds> menu_requirements();

/// What the grown-ups' gate needs in a scene that has a way out, and the
/// grown-ups' corner in the main menu.
void add_grown_up_gate(std::vector<Requirement>& needs);
void add_grown_ups_corner(std::vector<Requirement>& needs);

}  // namespace game
