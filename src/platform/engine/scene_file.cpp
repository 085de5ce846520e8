/*
 * Builds a scene's objects from its JSON file. A loader finds the file and hands its contents to a
 * SceneBuilder, which expands prefabs, creates the objects with their components and children, and
 * puts aside whatever names other objects. Once the whole tree exists, it fills in the component
 * references and then lets the behaviours read their fields. Bad content is reported with the
 * file, the object and the field.
 */
#include "platform/engine/scene_file.hpp"

#include <algorithm>
#include <regex>

#include "platform/audio/audio_source.hpp"
#include "platform/content/detail/json_values.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/engine/detail/field_reader_impl.hpp"
#include "platform/engine/detail/prefabs.hpp"
#include "platform/locale/texts.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {

using content::check_keys;
using content::read_color;
using content::read_flag;
using content::read_integer;
using content::read_number;
using content::read_text;
using content::read_texts;
using content::read_vec2;
using content::read_vec3;
using content::Where;
using nlohmann::json;

namespace {

/// The most particles one burst, or one second of emission, may make, and the
/// longest a particle may live: far above any effect of the game, far below
/// what would exhaust memory (a burst of two billion asks for 120 GB).
constexpr int kMostParticles = 10000;
// Together with the rate limit this bounds a steady stream: 10000 particles a second, each living
// 60 seconds, make at most 600000 alive at once.
constexpr float kLongestParticleSeconds = 60;

// A component or behaviour field that names another object, resolved once
// every object of the scene exists.
struct PendingReference {
  // Points into a component the object has already adopted, so that component must stay in place
  // until resolve_references writes the id.
  ObjectId* slot;
  std::string target;
  Where at;
  std::string field;
};

// Holds an id, not a pointer, since the behaviour may be gone before its fields are read. The
// fields are a copy because the expanded definition they come from lives only for one turn of
// build's loop.
struct PendingBehaviour {
  ComponentId behaviour;
  json fields;
  Where at;
};

// Serves one load of one file: the pending lists gather over the whole scene and are worked off
// once at the end of build.
class SceneBuilder {
 public:
  SceneBuilder(SceneTree& tree, std::string file, const Texts* texts)
      : tree_(tree), file_(std::move(file)), texts_(texts) {}

  // The order of the three passes matters. An object may refer to one that stands later in the
  // file, so no name is looked up until every object has been created. Behaviour fields come last
  // because FieldReader looks names up at once.
  void build(const json& scene) {
    const Where at{file_, ""};
    check_keys(scene, {"objects", "comment"}, at, "");
    if (!scene.contains("objects") || !scene["objects"].is_array()) {
      at.fail("objects", "a scene needs a list of objects");
    }
    for (const auto& def : scene["objects"]) {
      create(content::expand_prefabs(def, tree_.content_dir(), file_), nullptr);
    }
    resolve_references();
    read_behaviour_fields();
  }

 private:
  // Creates the object, its components and then its children, parents before children. Expects an
  // expanded definition: prefab keys are not in the list of keys it accepts.
  void create(const json& def, GameObject* parent) {
    // Errors carry "?" as the object until its name has been read.
    Where at{file_, "?"};
    if (!def.contains("name")) at.fail("name", "every object needs a name");
    at.object = read_text(def["name"], at, "name");
    check_keys(def,
               {"name", "tag", "active", "position", "rotation", "scale", "sprite", "text",
                "box_collider", "circle_collider", "polygon_collider", "tap_button", "ui_button",
                "slider", "audio", "particles", "behaviours", "children", "comment"},
               at, "");
    GameObject& o = tree_.create_object(at.object, parent);
    if (def.contains("tag")) o.set_tag(read_text(def["tag"], at, "tag"));
    if (def.contains("position")) o.set_local_position(read_vec3(def["position"], at, "position"));
    if (def.contains("rotation")) {
      const json& r = def["rotation"];
      // A single number is a turn about z: 30 becomes {0, 0, 30}.
      o.set_local_rotation(r.is_number() ? Vec3{0, 0, read_number(r, at, "rotation")}
                                         : read_vec3(r, at, "rotation"));
    }
    if (def.contains("scale")) {
      const json& s = def["scale"];
      // A single number scales all three axes alike: 2 becomes {2, 2, 2}.
      if (s.is_number()) {
        const float f = read_number(s, at, "scale");
        o.set_local_scale({f, f, f});
      } else {
        o.set_local_scale(read_vec3(s, at, "scale", 1));
      }
    }
    add_components(o, def, at);
    if (def.contains("children")) {
      for (const auto& child : def["children"]) create(child, &o);
    }
    // Deactivating last lets the children exist before the object goes dark.
    if (def.contains("active") && !read_flag(def["active"], at, "active")) o.set_active(false);
  }

  // Behaviours are added last, so the object already carries its other components when
  // add_behaviour runs. Its children do not exist yet at that point.
  void add_components(GameObject& o, const json& def, const Where& at) {
    if (def.contains("sprite")) add_sprite(o, def["sprite"], at);
    if (def.contains("text")) add_text(o, def["text"], at);
    if (def.contains("box_collider"))
      add_collider(o, def["box_collider"], Collider::Shape::Box, at);
    if (def.contains("circle_collider")) {
      add_collider(o, def["circle_collider"], Collider::Shape::Circle, at);
    }
    if (def.contains("polygon_collider")) {
      add_collider(o, def["polygon_collider"], Collider::Shape::Polygon, at);
    }
    if (def.contains("tap_button")) add_tap_button(o, def["tap_button"], at);
    if (def.contains("ui_button")) add_ui_button(o, def["ui_button"], at);
    if (def.contains("slider")) add_slider(o, def["slider"], at);
    if (def.contains("audio")) add_audio(o, def["audio"], at);
    if (def.contains("particles")) add_particles(o, def["particles"], at);
    if (def.contains("behaviours")) add_behaviours(o, def["behaviours"], at);
  }

  // Overwrites only the fields the scene gives; the rest keep Sprite's own defaults. The sprite is
  // adopted when complete, so a failed read leaves no half-filled one on the object.
  void add_sprite(GameObject& o, const json& j, const Where& at) {
    check_keys(j, {"image", "size", "pivot", "color", "order", "flip_x"}, at, "sprite");
    auto s = std::make_unique<Sprite>();
    if (j.contains("image")) s->image = read_text(j["image"], at, "sprite.image");
    if (j.contains("size")) s->size = read_vec2(j["size"], at, "sprite.size");
    if (j.contains("pivot")) s->pivot = read_vec2(j["pivot"], at, "sprite.pivot");
    if (j.contains("color")) s->color = read_color(j["color"], at, "sprite.color");
    if (j.contains("order")) s->sorting_order = read_integer(j["order"], at, "sprite.order");
    if (j.contains("flip_x")) s->flip_x = read_flag(j["flip_x"], at, "sprite.flip_x");
    o.adopt(std::move(s));
  }

  void add_text(GameObject& o, const json& j, const Where& at) {
    check_keys(j, {"text", "id", "size", "color", "order", "align", "bold"}, at, "text");
    auto t = std::make_unique<TextMesh>();
    if (j.contains("text") && j.contains("id")) {
      at.fail("text.id", "a text has its words either by id or as they are, not both");
    }
    if (j.contains("text")) t->text = read_text(j["text"], at, "text.text");
    if (j.contains("id")) {
      t->text_id = read_text(j["id"], at, "text.id");
      // With a table of texts the id is turned into words now; without one the id itself is shown,
      // so "menu.play" appears as "menu.play". The id is kept beside the words in both cases.
      t->text = texts_ != nullptr ? texts_->text(t->text_id) : t->text_id;
    }
    if (j.contains("size")) t->size = read_number(j["size"], at, "text.size");
    if (j.contains("color")) t->color = read_color(j["color"], at, "text.color");
    if (j.contains("order")) t->sorting_order = read_integer(j["order"], at, "text.order");
    if (j.contains("bold")) t->bold = read_flag(j["bold"], at, "text.bold");
    if (j.contains("align")) {
      const std::string a = read_text(j["align"], at, "text.align");
      if (a == "left") {
        t->align = TextMesh::Align::Left;
      } else if (a == "right") {
        t->align = TextMesh::Align::Right;
      } else if (a == "center") {
        t->align = TextMesh::Align::Center;
      } else {
        at.fail("text.align", "expected left, center or right");
      }
    }
    o.adopt(std::move(t));
  }

  // The three collider keys share this reader and one list of accepted keys: a radius given to a
  // box is stored, not refused. The component's type name serves as the prefix of the field names
  // in errors.
  void add_collider(GameObject& o, const json& j, Collider::Shape shape, const Where& at) {
    auto c = std::make_unique<Collider>(shape);
    const std::string prefix(c->type_name());
    check_keys(j, {"size", "radius", "points", "offset", "trigger", "enabled"}, at, prefix);
    if (j.contains("size")) c->size = read_vec2(j["size"], at, prefix + ".size");
    if (j.contains("radius")) c->radius = read_number(j["radius"], at, prefix + ".radius");
    if (j.contains("offset")) c->offset = read_vec2(j["offset"], at, prefix + ".offset");
    if (j.contains("trigger")) c->trigger = read_flag(j["trigger"], at, prefix + ".trigger");
    if (j.contains("enabled")) c->set_enabled(read_flag(j["enabled"], at, prefix + ".enabled"));
    if (j.contains("points")) {
      if (!j["points"].is_array()) at.fail(prefix + ".points", "expected a list of [x, y]");
      for (const auto& p : j["points"]) c->points.push_back(read_vec2(p, at, prefix + ".points"));
    }
    // Stands outside the check for "points" so that a polygon that gives none is tested too. 3 and
    // 8 points pass, 2 and 9 fail.
    if (shape == Collider::Shape::Polygon && (c->points.size() < 3 || c->points.size() > 8)) {
      at.fail(prefix + ".points", "a polygon needs 3 to 8 points");
    }
    o.adopt(std::move(c));
  }

  // Checks now that the value is text, but leaves the lookup to resolve_references. The location
  // and field name are copied so that a later error can still name the place.
  void reference(ObjectId& slot, const json& j, const Where& at, const std::string& field) {
    references_.push_back({&slot, read_text(j, at, field), at, field});
  }

  void add_tap_button(GameObject& o, const json& j, const Where& at) {
    check_keys(j, {"target", "operation", "enabled", "scan_at_round_end"}, at, "tap_button");
    auto& b = o.adopt(std::make_unique<TapButton>());
    if (!j.contains("operation"))
      at.fail("tap_button.operation", "a tap button needs an operation");
    b.operation = read_text(j["operation"], at, "tap_button.operation");
    // Without a target the button acts on its own object. With one, this id stands only until
    // resolve_references overwrites it.
    b.target = o.id();
    if (j.contains("target")) reference(b.target, j["target"], at, "tap_button.target");
    if (j.contains("enabled")) b.set_enabled(read_flag(j["enabled"], at, "tap_button.enabled"));
    if (j.contains("scan_at_round_end")) {
      b.scan_at_round_end = read_flag(j["scan_at_round_end"], at, "tap_button.scan_at_round_end");
    }
  }

  void add_ui_button(GameObject& o, const json& j, const Where& at) {
    check_keys(j, {"target", "operation", "argument", "interactable"}, at, "ui_button");
    auto& b = o.adopt(std::make_unique<UIButton>());
    if (!j.contains("operation")) at.fail("ui_button.operation", "a UI button needs an operation");
    b.operation = read_text(j["operation"], at, "ui_button.operation");
    // The default target is the button's own object, as for a tap button.
    b.target = o.id();
    if (j.contains("target")) reference(b.target, j["target"], at, "ui_button.target");
    if (j.contains("argument")) b.argument = read_integer(j["argument"], at, "ui_button.argument");
    if (j.contains("interactable")) {
      b.set_interactable(read_flag(j["interactable"], at, "ui_button.interactable"));
    }
  }

  void add_slider(GameObject& o, const json& j, const Where& at) {
    check_keys(j, {"value", "min", "max"}, at, "slider");
    auto s = std::make_unique<Slider>();
    if (j.contains("min")) s->min_value = read_number(j["min"], at, "slider.min");
    if (j.contains("max")) s->max_value = read_number(j["max"], at, "slider.max");
    // Runs even if only one end was given, testing it against Slider's default for the other.
    // Equal ends are allowed.
    if (s->max_value < s->min_value) at.fail("slider.max", "the range ends before it starts");
    // Comes after the range so that set_value meets the final ends. Without a value the slider
    // starts at its minimum: a range from 2 to 10 starts at 2.
    s->set_value(j.contains("value") ? read_number(j["value"], at, "slider.value") : s->min_value);
    o.adopt(std::move(s));
  }

  void add_audio(GameObject& o, const json& j, const Where& at) {
    check_keys(j, {"clip", "loop", "play_on_awake"}, at, "audio");
    auto a = std::make_unique<AudioSource>();
    if (!j.contains("clip")) at.fail("audio.clip", "an audio source needs a clip");
    // Only the clip's name is stored; whether such a clip exists is not checked here.
    a->clip = read_text(j["clip"], at, "audio.clip");
    if (j.contains("loop")) a->loop = read_flag(j["loop"], at, "audio.loop");
    if (j.contains("play_on_awake")) {
      a->play_on_awake = read_flag(j["play_on_awake"], at, "audio.play_on_awake");
    }
    o.adopt(std::move(a));
  }

  void add_particles(GameObject& o, const json& j, const Where& at) {
    check_keys(
        j,
        {"image", "images", "burst", "rate", "duration", "looping", "lifetime", "speed", "spread",
         "direction", "gravity", "size", "color", "order", "play_on_awake", "seed"},
        at, "particles");
    auto p = std::make_unique<ParticleSystem>();
    // Leaves `out` alone when the key is absent, so ParticleSystem's default stands.
    const auto number = [&](const char* key, float& out) {
      if (j.contains(key)) out = read_number(j[key], at, std::string("particles.") + key);
    };
    // Both ends are allowed: with a limit of 10000, 0 and 10000 pass while -1 and 10001 fail.
    const auto at_most = [&](const char* key, float value, float most) {
      if (value < 0 || value > most) {
        at.fail(std::string("particles.") + key,
                "expected a number from 0 to " + std::to_string(static_cast<int>(most)));
      }
    };
    if (j.contains("image")) p->image = read_text(j["image"], at, "particles.image");
    if (j.contains("images")) p->images = read_texts(j["images"], at, "particles.images");
    if (j.contains("burst")) p->burst = read_integer(j["burst"], at, "particles.burst");
    number("rate", p->rate);
    number("duration", p->duration);
    number("lifetime", p->lifetime);
    // The limits are tested on the final values, defaults included. Turning the burst into a float
    // cannot slip a large one past the check: whole numbers are exact up to 16777216, and rounding
    // beyond that stays far above the limit.
    at_most("burst", static_cast<float>(p->burst), kMostParticles);
    at_most("rate", p->rate, kMostParticles);
    at_most("lifetime", p->lifetime, kLongestParticleSeconds);
    number("speed", p->speed);
    number("spread", p->spread_degrees);
    number("direction", p->direction_degrees);
    number("gravity", p->gravity);
    number("size", p->size);
    if (j.contains("looping")) p->looping = read_flag(j["looping"], at, "particles.looping");
    if (j.contains("color")) p->color = read_color(j["color"], at, "particles.color");
    if (j.contains("order")) p->sorting_order = read_integer(j["order"], at, "particles.order");
    if (j.contains("play_on_awake")) {
      p->play_on_awake = read_flag(j["play_on_awake"], at, "particles.play_on_awake");
    }
    if (j.contains("seed")) {
      // A negative seed is accepted and wraps around modulo 2^32: -1 becomes 4294967295.
      p->seed = static_cast<std::uint32_t>(read_integer(j["seed"], at, "particles.seed"));
    }
    o.adopt(std::move(p));
  }

  void add_behaviours(GameObject& o, const json& list, const Where& at) {
    if (!list.is_array()) at.fail("behaviours", "expected a list of behaviours");
    for (const auto& j : list) {
      // An entry is either the bare class name or an object with "class" and optional "enabled"
      // and "fields". Anything else gives an empty name, which the next check refuses.
      const std::string cls = j.is_string() ? j.get<std::string>()
                                            : (j.is_object() && j.contains("class")
                                                   ? read_text(j["class"], at, "behaviours.class")
                                                   : std::string());
      if (cls.empty()) at.fail("behaviours", "each behaviour needs a class");
      if (j.is_object()) check_keys(j, {"class", "fields", "enabled"}, at, "behaviours." + cls);
      // Asked before add_behaviour so that an unknown class is reported as a content error with
      // the object's name.
      if (!tree_.registry().has(cls))
        at.fail("behaviours", "no behaviour class named '" + cls + "'");
      Behaviour* b = o.add_behaviour(cls);
      if (j.is_object() && j.contains("enabled")) {
        b->set_enabled(read_flag(j["enabled"], at, "behaviours." + cls + ".enabled"));
      }
      json fields = j.is_object() && j.contains("fields") ? j["fields"] : json::object();
      if (!fields.is_object()) at.fail("behaviours." + cls + ".fields", "expected an object");
      // Queued even when no fields are given: read_fields still has to run for the behaviour to
      // get its fallbacks, and it can only run once all objects exist.
      behaviours_.push_back({b->id(), std::move(fields), at});
    }
  }

  // Replaces each noted name with the id of the object found. It relies on fail not returning,
  // since the target is used right after the check.
  void resolve_references() {
    for (const auto& r : references_) {
      GameObject* target = tree_.find(r.target);
      if (target == nullptr) r.at.fail(r.field, "no object named '" + r.target + "'");
      *r.slot = target->id();
    }
  }

  // Goes through the behaviours in the order they were attached, so a parent's come before those
  // of its children.
  void read_behaviour_fields() {
    for (auto& p : behaviours_) {
      Behaviour* b = tree_.find_behaviour(p.behaviour);
      if (b == nullptr) continue;  // removed itself already
      // Each behaviour gets a reader of its own, so a field read by one never counts as read for
      // another. finish follows read_fields directly, while that record is complete.
      FieldReader reader(std::make_unique<FieldReader::Impl>(
          tree_, p.fields, Where{p.at.file, p.at.object}, b->class_name()));
      b->read_fields(reader);
      reader.finish();
    }
  }

  SceneTree& tree_;
  std::string file_;
  const Texts* texts_;
  std::vector<PendingReference> references_;
  std::vector<PendingBehaviour> behaviours_;
};

}  // namespace

// Finds the one file in scenes/ whose name starts with the scene's number, so the rest of the name
// is free to change. No match and several matches are both errors.
std::filesystem::path scene_file_path(const std::filesystem::path& content_dir, int number) {
  const auto folder = content_dir / "scenes";
  char prefix[8];
  // Pads to two digits: 3 gives "03_" and 12 gives "12_". The underscore keeps scene 10 from
  // matching "100_x.json". The buffer has room for six digits, the underscore and the closing
  // zero.
  std::snprintf(prefix, sizeof prefix, "%02d_", number);
  std::error_code error;
  std::vector<std::filesystem::path> matches;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && entry.path().extension() == ".json") {
      matches.push_back(entry.path());
    }
  }
  // Tested before the matches: a folder that cannot be opened yields no entries and would
  // otherwise be reported as a missing scene file.
  if (error) throw ContentError(folder.string() + ": cannot be read: " + error.message());
  if (matches.empty()) {
    throw ContentError(folder.string() + ": no scene file for scene " + std::to_string(number) +
                       " (expected " + prefix + "<name>.json)");
  }
  // Directory entries come in no set order, so taking the first of several could load a different
  // scene on another machine.
  if (matches.size() > 1) {
    throw ContentError(folder.string() + ": more than one file for scene " +
                       std::to_string(number));
  }
  return matches.front();
}

// Loads by scene number. The path found also becomes the file name in the builder's error
// messages.
void SceneFileLoader::load(SceneTree& tree, int number) {
  const std::string file = scene_file_path(tree.content_dir(), number).string();
  SceneBuilder(tree, file, texts_).build(content::read_json_file(file));
}

// Takes the file name as given, extension included, so a scene without a number prefix can be
// loaded too.
void SceneFileLoader::load_named(SceneTree& tree, const std::string& file_name) {
  const std::string file = (tree.content_dir() / "scenes" / file_name).string();
  SceneBuilder(tree, file, texts_).build(content::read_json_file(file));
}

}  // namespace platform
