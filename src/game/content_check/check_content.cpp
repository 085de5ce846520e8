/*
 * Checks the game's content by loading scenes into scratch engines and comparing them with lists
 * of requirements. `check_content` goes through the menu scenes, then the levels, then the
 * pictures. For a menu or level, one engine in the fallback language serves the structural checks,
 * while `check_languages` loads the scene anew for each shipped language to check its texts.
 * `check` gives the problem of a single requirement as text, and `check_requirements` puts the
 * file and object in front of it. The functions return fault counts that their callers add up, and
 * a failed load counts as one fault.
 */
#include "game/content_check/check_content.hpp"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/content_check/added_stage_requirements.hpp"
#include "game/content_check/gate_question_fit.hpp"
#include "game/content_check/requirement.hpp"
#include "game/content_check/setting_check.hpp"
#include "game/content_check/tap_target_check.hpp"
#include "game/content_check/text_fit.hpp"
#include "game/controller/level_controller.hpp"
#include "game/game.hpp"
#include "game/grown_ups/grown_ups_only.hpp"
#include "game/level_data/level_table.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/engine/scene_file.hpp"
#include "platform/locale/language_tags.hpp"
#include "platform/locale/pseudo_language.hpp"
#include "platform/locale/texts.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/picture_check.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"

namespace game {

namespace {

using platform::Engine;
using platform::GameObject;

// Shared by the kinds where having the component is enough. The result is the end of a sentence
// that `check_requirements` starts with the file and the object.
template <class T>
std::optional<std::string> needs(const GameObject& object, std::string_view what) {
  if (object.find<T>() != nullptr) return std::nullopt;
  return "has no " + std::string(what);
}

// A requirement with no name is met by a tap button with any target and operation; with a name,
// both must match. The target is compared by id, so the controller is first looked up by name, and
// without a controller no named requirement passes.
std::optional<std::string> check_tap(const Engine& engine, const GameObject& object,
                                     const Requirement& need, std::string_view controller) {
  const auto* tap = object.find<platform::TapButton>();
  if (tap == nullptr) return "has no tap_button";
  const GameObject* target = engine.find(controller);
  const bool to_controller = target != nullptr && tap->target == target->id();
  if (need.name.empty() || (to_controller && tap->operation == need.name)) return std::nullopt;
  // Looked up only to name it in the fault; a target id that finds no object prints as 'nothing'.
  const GameObject* actual = engine.find_object(tap->target);
  return "tap_button sends '" + tap->operation + "' to '" +
         (actual != nullptr ? actual->name() : std::string("nothing")) + "', expected '" +
         need.name + "' to '" + std::string(controller) + "'";
}

// Stricter than `check_tap`: an empty name is no wildcard here, so the operation is compared even
// then, and the target must be the controller. The fault names the operation sent but not the
// object it went to.
std::optional<std::string> check_ui(const Engine& engine, const GameObject& object,
                                    const Requirement& need, std::string_view controller) {
  const auto* button = object.find<platform::UIButton>();
  if (button == nullptr) return "has no ui_button";
  const GameObject* target = engine.find(controller);
  const bool to_controller = target != nullptr && button->target == target->id();
  if (to_controller && button->operation == need.name) return std::nullopt;
  return "ui_button sends '" + button->operation + "', expected '" + need.name + "' to '" +
         std::string(controller) + "'";
}

// A gated tap goes in two steps: the button sends `kAsk` to its own object, and the gate there
// holds the real operation and target. The first step is checked before the second, since the
// gate's fields matter only when the tap reaches it.
std::optional<std::string> check_gated(const GameObject& object, const Requirement& need,
                                       std::string_view controller) {
  const auto* tap = object.find<platform::TapButton>();
  if (tap == nullptr) return "has no tap_button";
  const auto* gate = object.find<GrownUpsOnly>();
  if (gate == nullptr || tap->target != object.id() || tap->operation != GrownUpsOnly::kAsk) {
    return "is a way out or a grown-ups' control, but its tap does not ask the gate (a "
           "GrownUpsOnly behaviour on itself, sent '" +
           std::string(GrownUpsOnly::kAsk) + "')";
  }
  // The goal may be another object than the controller, and it is compared by name here, not by id
  // as in `check_tap`.
  const std::string_view expected = need.target.empty() ? controller : need.target;
  const GameObject* target = gate->Target.get();
  if (target != nullptr && target->name() == expected && gate->Operation == need.name) {
    return std::nullopt;
  }
  return "its gate sends '" + gate->Operation + "' to '" +
         (target != nullptr ? target->name() : std::string("nothing")) + "', expected '" +
         need.name + "' to '" + std::string(expected) + "'";
}

/// What is wrong with one requirement, or nothing.
std::optional<std::string> check(const Engine& engine, const Requirement& need,
                                 std::string_view controller) {
  // Reported once per requirement, so a missing object with four requirements gives four 'missing'
  // lines.
  const GameObject* object = engine.find(need.object);
  if (object == nullptr) return "missing";
  switch (need.component) {
    case ComponentKind::Object:
      return std::nullopt;
    case ComponentKind::Sprite:
      return needs<platform::Sprite>(*object, "sprite");
    case ComponentKind::Text:
      return needs<platform::TextMesh>(*object, "text");
    case ComponentKind::Collider:
      return needs<platform::Collider>(*object, "collider");
    case ComponentKind::TriggerCollider: {
      const auto* collider = object->find<platform::Collider>();
      if (collider == nullptr) return "has no collider";
      if (collider->trigger) return std::nullopt;
      return "has a collider that is not a trigger";
    }
    case ComponentKind::Audio:
      return needs<platform::AudioSource>(*object, "audio");
    case ComponentKind::Particles:
      return needs<platform::ParticleSystem>(*object, "particles");
    case ComponentKind::TapButton:
      return check_tap(engine, *object, need, controller);
    case ComponentKind::UIButton:
      return check_ui(engine, *object, need, controller);
    case ComponentKind::GatedTapButton:
      return check_gated(*object, need, controller);
    case ComponentKind::Slider:
      return needs<platform::Slider>(*object, "slider");
    case ComponentKind::Behaviour:
      if (object->find_behaviour(need.name) != nullptr) return std::nullopt;
      return "has no behaviour '" + need.name + "'";
    case ComponentKind::ChildCount:
      // The count must be exact: with 3 expected, both 2 and 4 children are faults.
      if (object->child_count() == static_cast<std::size_t>(need.count)) return std::nullopt;
      return "has " + std::to_string(object->child_count()) + " children, expected " +
             std::to_string(need.count);
    case ComponentKind::ChildOf: {
      // Only the direct parent counts: an object one level deeper fails, and so does one without a
      // parent, which prints as a child of 'nothing'.
      const GameObject* parent = object->parent();
      if (parent != nullptr && parent->name() == need.name) return std::nullopt;
      return "is a child of '" + (parent != nullptr ? parent->name() : std::string("nothing")) +
             "', expected '" + need.name + "'";
    }
  }
  // Reached only for a kind the switch does not list, which then passes without a check; give a
  // new kind a case of its own above.
  return std::nullopt;
}

/// The controller's clock and score texts are references set in the scene.
int check_controller_texts(const Engine& engine, std::string_view controller,
                           const std::string& file, std::ostream& out) {
  const GameObject* object = engine.find(controller);
  const auto* level = object != nullptr ? object->find<LevelController>() : nullptr;
  if (level == nullptr) return 0;  // already reported as a missing behaviour
  int faults = 0;
  const auto report = [&](const platform::TextMesh* text, std::string_view field) {
    if (text != nullptr) return;
    out << file << ": object '" << controller << "': field '" << field << "' names no text mesh\n";
    ++faults;
  };
  // Each empty reference is a fault of its own, so one controller can add up to three.
  report(level->minute.get(), "minute");
  report(level->second.get(), "second");
  report(level->score.get(), "score");
  return faults;
}

/// A scratch engine with the game installed and one scene loaded (by its
/// number, or by its file's name when `by_name` is given); null (and the fault
/// written) when the scene cannot be loaded.
std::unique_ptr<Engine> load(const std::filesystem::path& content_dir, int scene, std::string& file,
                             std::ostream& out,
                             std::string_view language = platform::kFallbackLanguage,
                             const std::string& by_name = {}) {
  std::unique_ptr<Engine> engine;
  // The setup is inside the `try` as well, so an exception from the engine or from `install` is
  // written out and counted like a scene that fails to load.
  try {
    engine = std::make_unique<Engine>(
        platform::EngineConfig{.content_dir = content_dir, .language = std::string(language)},
        platform::EngineServices{});
    install(*engine);
    // With `by_name` set, the scene number is not used at all.
    if (by_name.empty()) {
      file = platform::scene_file_path(content_dir, scene).string();
      engine->load_scene_now(scene);
    } else {
      file = (content_dir / "scenes" / by_name).string();
      engine->load_named_scene_now(by_name);
    }
  } catch (const std::exception& e) {
    out << e.what() << '\n';
    return nullptr;
  }
  return engine;
}

/// The languages a player can be shown: every catalogue, not the pseudo-language
/// the tests use.
std::vector<std::string> shipped_languages(const std::filesystem::path& content_dir) {
  // This engine loads no scene; it is built only to ask which languages the content folder has.
  const Engine probe(platform::EngineConfig{.content_dir = content_dir},
                     platform::EngineServices{});
  std::vector<std::string> languages = probe.texts().languages();
  std::erase(languages, std::string(platform::kPseudoLanguage));
  return languages;
}

/// Each text the scene names by id must be in the language's own catalogue:
/// the game would show it in English instead.
int check_text_ids(const Engine& engine, const std::string& file, std::ostream& out) {
  const platform::Texts& texts = engine.texts();
  int faults = 0;
  engine.for_each_object([&](GameObject& holder) {
    const auto* text = holder.find<platform::TextMesh>();
    // Texts without an id pass. The others are looked up under the engine's current language
    // alone, so an entry in another catalogue cannot hide a gap.
    if (text == nullptr || text->text_id.empty()) return;
    if (texts.find(texts.language(), text->text_id) != nullptr) return;
    out << file << ": object '" << holder.name() << "': text id '" << text->text_id
        << "' is not in the catalogue of '" << texts.language() << "' ("
        << platform::catalogue_path("content", texts.language()).string() << ")\n";
    ++faults;
  });
  return faults;
}

/// The scene's texts in every language (the scene by its number, or by its
/// file's name when `by_name` is given): each id in its catalogue, each
/// translation inside its panel at every view size.
int check_languages(const std::filesystem::path& content_dir, int scene, std::ostream& out,
                    const std::string& by_name = {}) {
  int faults = 0;
  for (const std::string& language : shipped_languages(content_dir)) {
    std::string file;
    const auto engine = load(content_dir, scene, file, out, language, by_name);
    // `load` has already written the reason. The remaining languages are not tried, so one broken
    // scene does not repeat its fault for each of them.
    if (!engine) return faults + 1;
    std::string labelled = file;
    labelled.append(" [").append(language).append("]");
    faults += check_text_ids(*engine, labelled, out) + check_text_fit(*engine, labelled, out) +
              check_gate_question_fit(*engine, labelled, out);
  }
  return faults;
}

int check_level(const std::filesystem::path& content_dir, int level, std::ostream& out) {
  std::string file;
  const auto engine = load(content_dir, scene_of_level(level), file, out);
  // A level that fails here counts one fault, and the language checks, which would load the same
  // scene again, are not run.
  if (!engine) return 1;
  const std::string_view controller = level_data(level).scene.controller;
  int faults = 0;
  // Every provider gets the level number and returns its own list, so further requirements join
  // the check by being added to `requirement_providers`.
  for (const RequirementProvider& provider : requirement_providers()) {
    faults += check_requirements(*engine, provider(level), controller, file, out);
  }
  faults += check_added_tools(level_data(level), out);
  faults += check_controller_texts(*engine, controller, file, out);
  faults += check_setting(*engine, level, file, out);
  return faults + check_tap_targets(*engine, file, out) +
         check_languages(content_dir, scene_of_level(level), out);
}

int check_menu(const std::filesystem::path& content_dir, const SceneNeeds& scene,
               std::ostream& out) {
  std::string file;
  // An empty `scene.file` makes `load` go by the scene number instead, both here and in
  // `check_languages`.
  const auto engine =
      load(content_dir, scene.scene, file, out, platform::kFallbackLanguage, scene.file);
  if (!engine) return 1;
  return check_requirements(*engine, scene.needs, scene.controller, file, out) +
         check_tap_targets(*engine, file, out) +
         check_languages(content_dir, scene.scene, out, scene.file);
}

}  // namespace

// `check` stops at the first problem it finds, so each requirement adds at most one line and one
// fault.
int check_requirements(const Engine& engine, const std::vector<Requirement>& needs,
                       std::string_view controller, const std::string& file, std::ostream& out) {
  int faults = 0;
  for (const Requirement& need : needs) {
    if (const auto problem = check(engine, need, controller)) {
      out << file << ": object '" << need.object << "': " << *problem << '\n';
      ++faults;
    }
  }
  return faults;
}

// The result is 0 or 1, not the count, which appears only in the last line written: with 3 faults
// it prints 3 and returns 1.
int check_content(const std::filesystem::path& content_dir, std::ostream& out) {
  int faults = 0;
  const std::vector<SceneNeeds> menus = menu_requirements();
  for (const SceneNeeds& scene : menus) faults += check_menu(content_dir, scene, out);
  for (int level = 1; level <= kLevelCount; ++level) faults += check_level(content_dir, level, out);
  for (const std::string& fault : platform::picture_faults(content_dir)) {
    out << fault << '\n';
    ++faults;
  }
  if (faults == 0) {
    out << "Content check passed: " << menus.size() << " other scenes and " << kLevelCount
        << " level scenes\n";
    return 0;
  }
  out << "Content check failed: " << faults << " fault(s)\n";
  return 1;
}

}  // namespace game
