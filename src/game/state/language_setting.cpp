/*
 * Links the language number in the preference store with the catalogue the texts are drawn from.
 * At start the stored number is turned into a language and chosen; a later choice switches the
 * catalogue, stores the number and then rewrites the texts already on screen.
 */
#include "game/state/language_setting.hpp"

#include <algorithm>

#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/locale/texts.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/render/sprite.hpp"

namespace game {

namespace {

// No row of kLanguageNumbers has the number 0, so this value finds no language in stored_language,
// just like an absent key.
constexpr int kFollowSystem = 0;

/// Every text of the current scene in the language shown now.
void relabel(platform::Engine& engine) {
  const platform::Texts& texts = engine.texts();
  engine.for_each_object([&texts](platform::GameObject& object) {
    // A text without an id has no catalogue entry to be refreshed from, so it keeps its words.
    if (auto* text = object.find<platform::TextMesh>(); text != nullptr && !text->text_id.empty()) {
      text->text = texts.text(text->text_id);
    }
  });
}

}  // namespace

std::optional<std::string_view> stored_language(platform::Engine& engine) {
  const int number = engine.prefs().get_int(kLanguageKey);
  const auto* row = std::find_if(kLanguageNumbers.begin(), kLanguageNumbers.end(),
                                 [number](const LanguageNumber& r) { return r.number == number; });
  if (row == kLanguageNumbers.end()) return std::nullopt;
  return row->language;
}

void apply_language_setting(platform::Engine& engine) {
  engine.texts().choose(stored_language(engine).value_or(""));
  engine.log().info("Texts shown in '" + engine.texts().language() + "'");
}

bool set_language(platform::Engine& engine, std::string_view language) {
  platform::Texts& texts = engine.texts();
  if (language.empty()) {
    engine.prefs().set_int(kLanguageKey, kFollowSystem);
    texts.choose("");
  } else {
    const auto* row =
        std::find_if(kLanguageNumbers.begin(), kLanguageNumbers.end(),
                     [language](const LanguageNumber& r) { return r.language == language; });
    // The row is checked first, so the catalogue is not switched to a language that has no number
    // to store. Either failure returns before the store and the labels are touched.
    if (row == kLanguageNumbers.end() || !texts.use(language)) return false;
    engine.prefs().set_int(kLanguageKey, row->number);
  }
  relabel(engine);
  return true;
}

}  // namespace game
