#include "platform/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/core/services.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/focus_ring.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {
namespace {

/// The tint a user-interface button gets while it is not interactable.
constexpr Color kNotInteractableTint{0.78f, 0.78f, 0.78f, 0.5f};
/// A slider's own fill object, drawn cropped to the slider's fraction.
constexpr std::string_view kSliderFillName = "Fill";
/// Without a "Fill" object the slider draws a plain fill inside its frame
/// sprite, this far in from the frame's edges (fractions of the frame's height),
/// in the game's water blue.
constexpr float kPlainFillInset = 0.15f;
constexpr Color kPlainFillColor{0x38 / 255.0f, 0xc6 / 255.0f, 0xd9 / 255.0f, 1.0f};
/// The keyboard focus ring: drawn above everything, this much wider than the
/// focused object's hit area on each side (world units).
constexpr std::string_view kFocusRingImage = "sprites/focus_ring.svg";
constexpr int kFocusRingOrder = 100000;
constexpr float kFocusRingMargin = 0.08f;
/// Anything smaller than this on screen is not drawn.
constexpr float kSmallestPixels = 0.5f;

Vec2 on_screen(const Camera& camera, Vec3 world) {
  const Vec3 s = camera.world_to_screen(world);
  return {s.x, s.y};
}

Color clamped(Color c) {
  const auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// The colour an object's own picture or text is drawn in.
Color object_tint(const GameObject& object, Color color) {
  if (const auto* button = object.find<UIButton>(); button != nullptr && !button->interactable()) {
    color = times(clamped(color), kNotInteractableTint);
  }
  return clamped(color);
}

/// Places a box of `size` world units (at scale 1) on the object: the object's
/// world position, turn about z and scale, where a negative scale (or flip_x)
/// mirrors the box about its pivot.
void place_box(DrawItem& item, const Camera& camera, const GameObject& object, Vec2 size,
               Vec2 pivot, bool flip_x) {
  const float ppu = camera.pixels_per_unit();
  const Vec3 scale = object.lossy_scale();
  item.flip_h = (scale.x < 0) != flip_x;
  item.flip_v = scale.y < 0;
  item.width = std::abs(size.x * scale.x) * ppu;
  item.height = std::abs(size.y * scale.y) * ppu;
  const float from_left = item.flip_h ? 1.0f - pivot.x : pivot.x;
  const float from_bottom = item.flip_v ? 1.0f - pivot.y : pivot.y;
  item.pivot = {from_left, 1.0f - from_bottom};
  item.anchor = on_screen(camera, object.position());
  item.angle = -object.rotation().z;
}

/// Whether any part of an item can fall inside the view, so that one parked
/// off screen (a dialog waiting to slide in, a tool sent away) costs neither
/// a raster nor a copy. A text's size is known only once it is drawn, and an
/// item turned about its anchor is judged by the circle its corners can reach.
bool within_view(const DrawItem& item, const Camera& camera) {
  if (item.kind == DrawItem::Kind::Text) return true;
  float left = item.anchor.x - item.pivot.x * item.width;
  float top = item.anchor.y - item.pivot.y * item.height;
  float right = left + item.width;
  float bottom = top + item.height;
  if (item.angle != 0) {
    const float reach = std::hypot(item.width, item.height);
    left = item.anchor.x - reach;
    right = item.anchor.x + reach;
    top = item.anchor.y - reach;
    bottom = item.anchor.y + reach;
  }
  return right > 0 && bottom > 0 && left < static_cast<float>(camera.screen_width()) &&
         top < static_cast<float>(camera.screen_height());
}

bool visible(const DrawItem& item) {
  if (item.color.a <= 0 || item.shown <= 0) return false;
  if (item.kind == DrawItem::Kind::Text) return item.font_pixels >= kSmallestPixels;
  return item.width * item.shown >= kSmallestPixels && item.height >= kSmallestPixels;
}

class ListBuilder {
 public:
  ListBuilder(SceneTree& tree, std::vector<DrawItem>& items)
      : camera_(tree.services().camera), items_(items) {
    items_.clear();
  }

  void add_object(const GameObject& object) {
    for (const auto& component : object.components()) {
      if (component->removed()) continue;
      if (const auto* sprite = dynamic_cast<const Sprite*>(component.get())) {
        add_sprite(object, *sprite);
      } else if (const auto* text = dynamic_cast<const TextMesh*>(component.get())) {
        add_text(object, *text);
      } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
        add_particles(object, *particles);
      }
    }
  }

  void add_focus_ring(const HitArea& area) {
    const float scale = camera_.pixels_per_unit();
    DrawItem item;
    item.image = kFocusRingImage;
    item.anchor = on_screen(camera_, {area.centre.x, area.centre.y, 0});
    item.width = (area.size.x + 2 * kFocusRingMargin) * scale;
    item.height = (area.size.y + 2 * kFocusRingMargin) * scale;
    item.pivot = {0.5f, 0.5f};
    item.color = {1, 1, 1, 1};
    item.order = kFocusRingOrder;
    items_.push_back(item);
  }

  void sort() {
    // Every item has a key of its own, so an unstable sort (which needs no
    // buffer) gives the one order.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.object != b.object) return a.object < b.object;
      if (a.sequence != b.sequence) return a.sequence < b.sequence;
      return a.part < b.part;
    });
  }

 private:
  void add_sprite(const GameObject& object, const Sprite& sprite) {
    if (sprite.image.empty()) return;
    DrawItem item = start(object, sprite, sprite.sorting_order, sprite.color);
    item.image = sprite.image;
    place_box(item, camera_, object, sprite.size, sprite.pivot, sprite.flip_x);
    if (const Slider* slider = slider_of_fill(object)) item.shown = slider->fraction();
    push(item);
    if (const auto* slider = object.find<Slider>();
        slider != nullptr && object.find_child(kSliderFillName) == nullptr) {
      add_plain_fill(item, *slider);
    }
  }

  /// The fill inside a slider's frame when the scene has no "Fill" object:
  /// the frame's box, inset, cut at the slider's fraction.
  void add_plain_fill(const DrawItem& frame, const Slider& slider) {
    DrawItem fill = frame;
    fill.kind = DrawItem::Kind::PlainFill;
    fill.image = {};
    fill.color = kPlainFillColor;
    fill.color.a *= frame.color.a;
    const float inset = frame.height * kPlainFillInset;
    const float pivot_x = frame.pivot.x * frame.width;
    const float pivot_y = frame.pivot.y * frame.height;
    fill.width = std::max(0.0f, frame.width - 2 * inset);
    fill.height = std::max(0.0f, frame.height - 2 * inset);
    if (fill.width <= 0 || fill.height <= 0) return;
    fill.pivot = {(pivot_x - inset) / fill.width, (pivot_y - inset) / fill.height};
    fill.flip_h = false;
    fill.flip_v = false;
    fill.shown = slider.fraction();
    fill.part = frame.part + 1;  // drawn over its frame
    push(fill);
  }

  void add_text(const GameObject& object, const TextMesh& text) {
    if (text.text.empty()) return;
    DrawItem item = start(object, text, text.sorting_order, text.color);
    item.kind = DrawItem::Kind::Text;
    item.text = text.text;
    item.align = text.align;
    item.bold = text.bold;
    const Vec3 scale = object.lossy_scale();
    if (scale.y == 0) return;
    item.font_pixels = std::abs(text.size * scale.y) * camera_.pixels_per_unit();
    item.text_stretch_x = std::abs(scale.x / scale.y);
    item.flip_h = scale.x < 0;
    item.flip_v = scale.y < 0;
    float from_left = 0.5f;
    if (text.align == TextMesh::Align::Left) from_left = 0.0f;
    if (text.align == TextMesh::Align::Right) from_left = 1.0f;
    item.pivot = {item.flip_h ? 1.0f - from_left : from_left, 0.5f};
    item.anchor = on_screen(camera_, object.position());
    item.angle = -object.rotation().z;
    push(item);
  }

  /// Each live particle: its picture at the particle's place, size and turn,
  /// fading out over its life.
  void add_particles(const GameObject& object, const ParticleSystem& system) {
    const float ppu = camera_.pixels_per_unit();
    std::uint32_t part = 0;
    for (const auto& p : system.particles()) {
      DrawItem item = start(object, system, system.sorting_order, system.color);
      item.part = part++;
      item.image = system.image_of(p);
      if (item.image.empty()) continue;
      item.size_animated = true;
      const float life_left = p.lifetime > 0 ? 1.0f - p.age / p.lifetime : 0.0f;
      item.color.a *= std::clamp(life_left, 0.0f, 1.0f);
      item.width = p.size * ppu;
      item.height = p.size * ppu;
      item.picture_width = system.size * ppu;
      item.picture_height = system.size * ppu;
      item.pivot = {0.5f, 0.5f};
      item.anchor = on_screen(camera_, p.position);
      item.angle = -p.rotation;
      push(item);
    }
  }

  DrawItem start(const GameObject& object, const Component& component, int order, Color color) {
    DrawItem item;
    item.order = order;
    item.object = object.id();
    item.sequence = component.id();
    item.color = object_tint(object, color);
    return item;
  }

  void push(const DrawItem& item) {
    if (visible(item) && within_view(item, camera_)) items_.push_back(item);
  }

  static const Slider* slider_of_fill(const GameObject& object) {
    if (object.name() != kSliderFillName || object.parent() == nullptr) return nullptr;
    return object.parent()->find<Slider>();
  }

  const Camera& camera_;
  std::vector<DrawItem>& items_;
};

}  // namespace

std::vector<DrawItem> build_draw_list(SceneTree& tree) {
  std::vector<DrawItem> items;
  build_draw_list(tree, items);
  return items;
}

void build_draw_list(SceneTree& tree, std::vector<DrawItem>& items) {
  ListBuilder builder(tree, items);
  tree.for_each_object([&builder](GameObject& object) {
    if (!object.removed() && object.active_in_hierarchy()) builder.add_object(object);
  });
  if (const auto ring = tree.services().focus_ring.ring()) builder.add_focus_ring(*ring);
  builder.sort();
}

}  // namespace platform
