/*
 * Turns the running game into an indented JSON text and writes it to a file on request.
 * dump_state() walks the engine's objects and passes each one that is not removed to describe(),
 * then adds the focus and the game's own state reports. The ordered JSON type keeps keys in the
 * order they are inserted, so the order of the assignments is the order in the document.
 */
#include "platform/frontend/state_dump.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/log.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/focus.hpp"
#include "platform/io/write_file.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

// Four decimals keep dumps readable and free of float noise.
double rounded(float v) {
  // Widened to double first, so that the float nearest 0.1 comes out as 0.1; 1.23456 becomes
  // 12345.6, then 12346, then 1.2346.
  return std::round(static_cast<double>(v) * 1e4) / 1e4;
}
json triple(Vec3 v) {
  return json::array({rounded(v.x), rounded(v.y), rounded(v.z)});
}

// The "sprite" and "text" keys appear only on objects that have such a component, while the three
// component lists are always written, even when empty.
json describe(const GameObject& o) {
  json j;
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["active"] = o.active_in_hierarchy();
  j["parent"] = o.parent() != nullptr ? json(o.parent()->name()) : json(nullptr);
  j["position"] = triple(o.position());
  j["rotation"] = triple(o.rotation());
  j["scale"] = triple(o.lossy_scale());
  j["children"] = o.child_count();
  if (const auto* s = o.find<Sprite>()) {
    j["sprite"] = {{"color", json::array({rounded(s->color.r), rounded(s->color.g),
                                          rounded(s->color.b), rounded(s->color.a)})},
                   {"order", s->sorting_order}};
  }
  if (const auto* t = o.find<TextMesh>()) j["text"] = t->text;
  json colliders = json::array();
  json buttons = json::array();
  json behaviours = json::array();
  for (const auto& c : o.components()) {
    if (c->removed()) continue;
    // The first match wins, so a component lands in one list at most: a button that is also a
    // behaviour is listed as a button only.
    if (const auto* col = dynamic_cast<const Collider*>(c.get())) {
      colliders.push_back({{"type", col->type_name()}, {"enabled", col->enabled()}});
    } else if (const auto* tap = dynamic_cast<const TapButton*>(c.get())) {
      buttons.push_back({{"type", "tap_button"}, {"enabled", tap->enabled()}});
    } else if (const auto* ui = dynamic_cast<const UIButton*>(c.get())) {
      buttons.push_back({{"type", "ui_button"}, {"enabled", ui->interactable()}});
    } else if (const auto* b = c->as_behaviour()) {
      behaviours.push_back(b->class_name());
    }
  }
  j["colliders"] = colliders;
  j["buttons"] = buttons;
  j["behaviours"] = behaviours;
  return j;
}

}  // namespace

std::string dump_state(Engine& engine) {
  json doc;
  doc["scene"] = engine.scene();
  doc["frame"] = engine.time().frame;
  // Not done with rounded(), which takes a float: near 2000 s neighbouring floats are about 0.0001
  // apart, too coarse for four decimals.
  doc["time"] = std::round(engine.time().time * 1e4) / 1e4;
  json objects = json::array();
  engine.for_each_object([&](GameObject& o) {
    if (!o.removed()) objects.push_back(describe(o));
  });
  doc["objects"] = objects;
  const GameObject* focused = engine.focus().focused();
  doc["focus"] = focused != nullptr ? json(focused->name()) : json(nullptr);
  json state = json::object();
  for (const auto& [name, writer] : engine.state_reports()) {
    json fields = json::object();
    // A field name that came twice within one report would keep its later value.
    for (const auto& [field, value] : writer.fields()) fields[field] = value;
    state[name] = fields;
  }
  doc["state"] = state;
  // Strings must be valid UTF-8, or the library throws here.
  return doc.dump(1);
}

std::optional<std::string> write_state_dump(Engine& engine, const std::filesystem::path& file) {
  return write_file(file, dump_state(engine) + '\n');
}

}  // namespace platform
