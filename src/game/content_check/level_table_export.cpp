/*
 * Builds the JSON from the inside out: small helpers turn single values into finished JSON text,
 * Object and list() join such texts, and level_entry() nests them into one object per level.
 * Values are inserted as they stand, so whatever goes into add() or list() has to be JSON already;
 * names pass through text() and numbers through number() first. The levels are written in order,
 * followed by the settings they refer to by name.
 */
#include "game/content_check/level_table_export.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/content_check/tool_variant.hpp"
#include "game/level_data/level_table.hpp"
#include "game/level_data/settings.hpp"
#include "game/level_data/tool_list.hpp"
#include "game/state/scene_numbers.hpp"
#include "game/tools/mop_drag.hpp"
#include "game/tools/trash_levels.hpp"
#include "game/tools/vacuum_drag.hpp"
#include "platform/math/number_text.hpp"

namespace game {

namespace {

// Values are built as JSON text; the names in the tables are plain
// identifiers, so quoting needs no more than the two escapes JSON requires.

std::string number(float value) {
  return platform::shortest_number_text(value);
}

std::string number(int value) {
  return std::to_string(value);
}

// Puts a backslash before a quote or a backslash and copies other characters unchanged: a"b
// becomes "a\"b".
std::string text(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string joined(const std::vector<std::string>& parts, char open, char close) {
  std::string all(1, open);
  for (const std::string& part : parts) {
    // A size above 1 means a part already follows the opening bracket, so commas fall only between
    // parts: no parts give [] and two give [a, b].
    if (all.size() > 1) all += ", ";
    all += part;
  }
  return all + close;
}

std::string list(const std::vector<std::string>& values) {
  return joined(values, '[', ']');
}

std::string point(Point p) {
  return list({number(p.x), number(p.y)});
}

/// A JSON object written field by field, in the order given.
class Object {
 public:
  // Quotes the key but not the value. It returns the object itself so that calls can be chained,
  // even on a temporary, as long as str() ends the same expression. Keys are not compared, so
  // adding one twice writes it twice.
  Object& add(std::string_view key, std::string value) {
    fields_.push_back(text(key) + ": " + std::move(value));
    return *this;
  }
  [[nodiscard]] std::string str() const { return joined(fields_, '{', '}'); }

 private:
  std::vector<std::string> fields_;
};

// A numbered family of objects: prefix Leaf with count 3 gives {"prefix": "Leaf", "count": 3}.
std::string named(std::string_view prefix, int count) {
  return Object().add("prefix", text(prefix)).add("count", number(count)).str();
}

/// A tool (or the bin) comes to rest at `at` and leaves to `parked` when its stage is over.
std::string resting(Point at, Point parked) {
  return Object().add("at", point(at)).add("parked", point(parked)).str();
}

// Throws instead of returning null, so callers use the result without a check. The message gives
// the level and the class name, which is what one needs to find the wrong entry in the table.
template <class Tool>
std::unique_ptr<Tool> variant_of(int level, std::string_view class_name) {
  auto tool = tool_variant<Tool>(class_name);
  if (!tool) {
    throw std::logic_error("level " + std::to_string(level) + ": '" + std::string(class_name) +
                           "' is not a registered tool variant");
  }
  return tool;
}

// The arrows come from two places. The net's and the vacuum's are named in the level's scene data,
// while those of the water spots and the mud are held by the mop and vacuum variants, so a variant
// is created here just to be read.
std::string arrows(const LevelData& data) {
  std::vector<std::string> spots;
  for (const MopTool::WaterSpot& spot :
       variant_of<MopTool>(data.level, data.scene.mop_drag)->spots()) {
    spots.push_back(text(spot.arrow));
  }
  const auto vacuum = variant_of<VacuumTool>(data.level, data.scene.vacuum_drag);
  return Object()
      .add("spots", list(spots))
      .add("net", text(data.scene.net_arrow))
      .add("vacuum", text(data.scene.vacuum_arrow))
      .add("mud", text(vacuum->arrows().mud))
      .str();
}

std::string tint(const std::array<float, 3>& rgb) {
  return list({number(rgb[0]), number(rgb[1]), number(rgb[2])});
}

std::string looks(const LevelLooks& looks) {
  std::vector<std::string> decorations;
  for (const std::string_view kind : looks.sky_decorations) decorations.push_back(text(kind));
  return Object()
      .add("setting", text(looks.setting))
      .add("time_of_day", text(looks.time_of_day))
      .add("sky_tint", tint(looks.sky_tint))
      .add("tile_tint", tint(looks.tile_tint))
      .add("sky_decorations", list(decorations))
      .str();
}

/// The pictures of every setting, by name, for the scenes to draw.
std::string settings() {
  Object all;
  for (const Setting& setting : kSettings) {
    // The key is the same name that a level gives as its looks' setting, which ties the two halves
    // of the document together.
    all.add(setting.name, Object()
                              .add("backdrop", text(setting.backdrop))
                              .add("sky_above", text(setting.sky_above))
                              .add("deck_below", text(setting.deck_below))
                              .str());
  }
  return all.str();
}

// The grown-ups flag is written bare, as a JSON boolean; passing it through text() would make it a
// string.
std::string end_buttons(const LevelEnd& end) {
  std::vector<std::string> buttons;
  for (const EndButton& button : end.buttons) {
    buttons.push_back(Object()
                          .add("name", text(button.name))
                          .add("operation", text(button.operation))
                          .add("at", point(button.target))
                          .add("for_grown_ups", button.for_grown_ups ? "true" : "false")
                          .str());
  }
  return list(buttons);
}

}  // namespace

// Writes one object per visit, in the level's order, so a tool visited twice appears twice. An
// unknown tool still takes its place in the list and does not throw, unlike an unknown tool
// variant.
std::string added_stages_entry(const LevelData& data, std::span<const CleaningTool> tools) {
  std::vector<std::string> stages;
  for (const AddedStage& stage : data.added_stages) {
    const CleaningTool* tool = cleaning_tool(tools, stage.tool);
    if (tool == nullptr) {
      // The content check names the tool; the generator leaves the stage out.
      stages.push_back(Object().add("name", text(stage.tool)).add("unknown", "true").str());
      continue;
    }
    // What describes the tool comes from the tool list, with the head, button, hint and click
    // names derived from it. The dirt count and the three places belong to this visit, so they
    // come from the stage.
    stages.push_back(Object()
                         .add("name", text(tool->name))
                         .add("prefab", text(tool->prefab))
                         .add("picture", text(tool->picture))
                         .add("dirt_prefab", text(tool->dirt_prefab))
                         .add("dirt", named(tool->dirt, stage.dirt_count))
                         .add("head", text(head_of(*tool)))
                         .add("button_name", text(button_of(*tool)))
                         .add("hint", text(hint_of(*tool)))
                         .add("click", text(click_of(*tool)))
                         .add("sound", text(tool->sound))
                         .add("at", point(stage.entry))
                         .add("parked", point(stage.exit.to))
                         .add("button", point(stage.button_exit.to))
                         .str());
  }
  return list(stages);
}

namespace {

// `data` and `trash` must describe the same level; the caller pairs them, and nothing here
// compares them.
std::string level_entry(const LevelData& data, const TrashLevel& trash) {
  const LevelScene& scene = data.scene;
  const Monitor& monitor = data.monitor;
  // The drop area is written as x_min, x_max, y_min, y_max: both x limits come first, so the list
  // does not read as two corner points.
  const OpenRect& drop = trash.bin;
  std::vector<std::string> stage_buttons;
  // Of each move only its end point is exported, and the points keep the order of the vacuum
  // stage's moves.
  for (const Move& leave : monitor.vacuum.stage_buttons) stage_buttons.push_back(point(leave.to));
  Object entry;
  // Keys are written in the order of these calls. Each pair of resting places joins two parts of
  // the data: the bin's place comes from the start-up and its exit from the trash stage, the mop's
  // place from the entries and its exit from the mop stage. The replay button is the inverse of
  // restarts_by_itself, matching the scene check, which asks for that button only when the level
  // does not restart by itself.
  entry.add("level", number(data.level))
      .add("scene", number(scene_of_level(data.level)))
      .add("controller", text(scene.controller))
      .add("trash", Object()
                        .add("prefix", text(scene.trash_prefix))
                        .add("count", number(scene.trash_count))
                        .add("tag", text(trash.tag))
                        .add("drop", list({number(drop.x_min), number(drop.x_max),
                                           number(drop.y_min), number(drop.y_max)}))
                        .str())
      .add("leaves", named(scene.leaf_prefix, scene.leaf_count))
      .add("water_spots", number(scene.water_spots))
      .add("things", named(scene.replace_prefix, scene.replace_count))
      .add("pool_water", text(scene.pool_water))
      .add("bin_own_children", number(scene.bin_own_children))
      .add("bin", resting(data.start_up.bin_target, monitor.trash.bin_exit.to))
      .add("mop", resting(data.entries.mop, monitor.mop.exit.to))
      .add("net", resting(data.entries.net, monitor.net.exit.to))
      .add("vacuum", resting(data.entries.vacuum, monitor.vacuum.exit.to))
      .add("pump", resting(data.pump.entry, data.pump.exit))
      .add("pipe", resting(data.refill.entry, data.refill.exit))
      .add("arrows", arrows(data))
      .add("stage_buttons", list(stage_buttons))
      .add("end_buttons", end_buttons(data.end))
      .add("replay_button", data.end.restarts_by_itself ? "false" : "true")
      .add("mud", point(data.layout.mud))
      .add("plant", point(data.layout.plant))
      .add("looks", looks(data.looks));
  // Only a level that plays more than the seven stages says so: the others
  // export as they did before tools could be added.
  if (!data.added_stages.empty()) {
    entry.add("added_stages", added_stages_entry(data, kCleaningTools));
  }
  return entry.str();
}

}  // namespace

// Writes to `out` level by level. If a level names an unregistered tool variant, the exception
// leaves the text of the levels before it in the stream, so a caller must not take what was
// written as a whole document.
void export_level_table(std::ostream& out) {
  out << "{\"levels\": [\n";
  for (int level = 1; level <= kLevelCount; ++level) {
    // Levels count from 1 but the trash table from 0, so level 1 reads index 0.
    const auto index = static_cast<std::size_t>(level - 1);
    // JSON allows no comma after the last element, so the last level ends with a line break alone.
    out << level_entry(level_data(level), trash_levels().at(index))
        << (level < kLevelCount ? ",\n" : "\n");
  }
  out << "],\n\"settings\": " << settings() << "}\n";
}

}  // namespace game
