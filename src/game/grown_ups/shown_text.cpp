/*
 * Fills a value into a translated phrase and puts words on an object's text mesh, changing nothing
 * when mark or mesh is absent.
 */
#include "game/grown_ups/shown_text.hpp"

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"

namespace game {

std::string with_mark_filled(std::string text, std::string_view mark, std::string_view value) {
  // Later marks stay: "{n} of {n}" filled with "3" gives "3 of {n}".
  if (const std::size_t at = text.find(mark); at != std::string::npos) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

void show_text(platform::Engine& engine, std::string_view object, std::string_view id,
               std::string words) {
  if (auto* mesh = engine.object(object).find<platform::TextMesh>()) {
    mesh->text = std::move(words);
    mesh->text_id = std::string(id);
  }
}

}  // namespace game
