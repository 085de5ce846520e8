/*
 * Tests whether the texts of a loaded scene stay inside the picture or view they sit on, and words
 * a fault for those that don't. check_text_fit walks the scene's objects and passes each to
 * text_fit_fault, which picks a Panel, measures the text's ink at the supported view heights and
 * hands both to overflow. A Panel holds the permitted area and the text's placement in one common
 * frame, so the two can be compared side by side.
 */
#include "game/content_check/text_fit.hpp"

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "game/content_check/text_areas.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_ink_box.hpp"

namespace game {

namespace {

using platform::GameObject;
using platform::TextBox;

/// Less than a pixel of the largest view: anti-aliasing, not an overflow.
constexpr float kSlack = 0.005f;

/// Where a text must stay, in the frame of the object whose picture it is
/// (at that object's scale 1), and the text's own place in that frame.
struct Panel {
  std::string name;
  TextBox area;
  platform::Vec2 text_at;
  platform::Vec2 text_scale{1, 1};
};

// Turns the picture's fractions, which run down from the top edge, into a box around the pivot
// with y up; this is why min.y comes from a.bottom. A 6 x 2.2 title.svg with a centred pivot has
// its left edge at -3 and its top at 1.1, giving x from -2.5 to 2.5 and y from -0.58 to 0.68. A
// picture without an entry yields its whole rectangle.
TextBox picture_area(const platform::Sprite& sprite) {
  const platform::Vec2 size = sprite.size;
  const float left = -sprite.pivot.x * size.x;
  const float bottom = -sprite.pivot.y * size.y;
  const TextArea a = text_area(sprite.image).value_or(TextArea{});
  const float top = bottom + size.y;
  return {{left + a.left * size.x, top - a.bottom * size.y},
          {left + a.right * size.x, top - a.top * size.y}};
}

// The holder's own sprite wins over its parent's. A grandparent's picture isn't looked for, so
// such a text is held to the view instead.
std::optional<Panel> panel_of(const GameObject& holder) {
  if (const auto* own = holder.find<platform::Sprite>()) {
    return Panel{holder.name(), picture_area(*own), {0, 0}};
  }
  const GameObject* parent = holder.parent();
  if (parent == nullptr) return std::nullopt;
  const auto* picture = parent->find<platform::Sprite>();
  if (picture == nullptr) return std::nullopt;
  const platform::Vec3 at = holder.local_position();
  const platform::Vec3 scale = holder.local_scale();
  // The parent's frame is used here, so the holder's local offset and scale have to be applied to
  // the ink. The absolute scale keeps min below max when the holder is flipped.
  return Panel{
      parent->name(), picture_area(*picture), {at.x, at.y}, {std::abs(scale.x), std::abs(scale.y)}};
}

/// Without a panel a text must stay inside the 16:9 view.
Panel view_panel(const GameObject& holder) {
  const float half_width = platform::Camera::kHalfHeight * platform::Camera::kDefaultAspect;
  const float half_height = platform::Camera::kHalfHeight;
  const platform::Vec3 at = holder.position();
  const platform::Vec3 scale = holder.lossy_scale();
  return {"the view",
          {{-half_width, -half_height}, {half_width, half_height}},
          {at.x, at.y},
          {std::abs(scale.x), std::abs(scale.y)}};
}

/// The side the text runs past its panel on and by how much, or nothing.
std::optional<std::string> overflow(const Panel& panel, const TextBox& ink) {
  const TextBox text{{panel.text_at.x + ink.min.x * panel.text_scale.x,
                      panel.text_at.y + ink.min.y * panel.text_scale.y},
                     {panel.text_at.x + ink.max.x * panel.text_scale.x,
                      panel.text_at.y + ink.max.y * panel.text_scale.y}};
  // A positive `by` means past the edge: a right edge at 2.62 against an area ending at 2.5 reads
  // "right by 0.12".
  const struct {
    const char* side;
    float by;
  } sides[] = {{"left", panel.area.min.x - text.min.x},
               {"right", text.max.x - panel.area.max.x},
               {"bottom", panel.area.min.y - text.min.y},
               {"top", text.max.y - panel.area.max.y}};
  std::ostringstream said;
  for (const auto& s : sides) {
    if (s.by <= kSlack) continue;
    said << (said.tellp() > 0 ? ", " : "") << s.side << " by " << std::round(s.by * 100) / 100;
  }
  if (said.tellp() == 0) return std::nullopt;
  return said.str();
}

}  // namespace

std::optional<std::string> text_fit_fault(const GameObject& holder) {
  const auto* text = holder.find<platform::TextMesh>();
  if (text == nullptr || text->text.empty()) return std::nullopt;
  const Panel panel = panel_of(holder).value_or(view_panel(holder));
  for (const int height : kTextFitViewHeights) {
    const auto ink = platform::text_ink_box(*text, height);
    std::optional<std::string> problem;
    // A text that can't be measured counts as a fault, so a missing font can't pass for a fit.
    if (!ink) {
      problem = "cannot be measured (no font)";
    } else if (const auto past = overflow(panel, *ink)) {
      problem = "runs past " + panel.name + " (" + *past + ")";
    }
    // The first failing height ends the search, so an object gives at most one fault however many
    // views it fails on.
    if (problem) {
      return "object '" + holder.name() + "': text \"" + text->text + "\" " + *problem +
             " on a view " + std::to_string(height) + " pixels high";
    }
  }
  return std::nullopt;
}

int check_text_fit(const platform::Engine& engine, const std::string& file, std::ostream& out) {
  int faults = 0;
  engine.for_each_object([&](GameObject& holder) {
    if (const auto fault = text_fit_fault(holder)) {
      out << file << ": " << *fault << "\n";
      ++faults;
    }
  });
  return faults;
}

}  // namespace game
