/*
 * Compares the pictures drawn by a loaded scene's background with those of the setting its level
 * names. The name is looked up first; if it is unknown there is nothing to compare with, so the
 * known settings are listed and the check ends with one fault. Otherwise each background object is
 * checked in turn, and one fault does not stop the rest.
 */
#include "game/content_check/setting_check.hpp"

#include <ostream>
#include <string_view>

#include "game/level_data/level_table.hpp"
#include "game/level_data/settings.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"

namespace game {

namespace {

struct BackdropPart {
  std::string_view object;
  // Points to a field of Setting rather than to a picture, so one loop can read a different field
  // for each object.
  std::string_view Setting::*picture;
};

// The objects of the background prefab and which of a setting's pictures each draws.
constexpr BackdropPart kBackdropParts[] = {
    {"Background", &Setting::backdrop},
    {"SkyAbove", &Setting::sky_above},
    {"DeckBelow", &Setting::deck_below},
};

}  // namespace

int check_setting(const platform::Engine& engine, int level, const std::string& file,
                  std::ostream& out) {
  const std::string_view name = level_data(level).looks.setting;
  const Setting* setting = find_setting(name);
  if (setting == nullptr) {
    out << "level " << level << ": no setting '" << name << "'; the settings are";
    for (const Setting& known : kSettings) out << ' ' << known.name;
    out << '\n';
    return 1;
  }
  int faults = 0;
  for (const BackdropPart& part : kBackdropParts) {
    const std::string_view wanted = setting->*part.picture;
    const platform::GameObject* object = engine.find(part.object);
    // A missing object and one without a sprite both give null here; the message below tells them
    // apart.
    const auto* sprite = object != nullptr ? object->find<platform::Sprite>() : nullptr;
    if (sprite != nullptr && sprite->image == wanted) continue;
    out << file << ": object '" << part.object << "': ";
    if (sprite == nullptr) {
      out << (object == nullptr ? "missing" : "has no sprite");
    } else {
      out << "draws '" << sprite->image << "'";
    }
    out << ", level " << level << "'s setting '" << name << "' draws '" << wanted << "'\n";
    ++faults;
  }
  return faults;
}

}  // namespace game
