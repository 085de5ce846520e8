#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class SceneTree;
class Slider;
class TextMesh;
class UIButton;

/// Reads the fields a scene file sets on a behaviour. References name scene
/// objects; a reference to no object, a value of the wrong kind, or a field
/// the behaviour does not read is a content error naming the file, the object
/// and the field. References come as checked handles: the target may go
/// while the behaviour that holds the field lives on.
class FieldReader {
 public:
  struct Impl;
  explicit FieldReader(std::unique_ptr<Impl> impl);
  ~FieldReader();
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  /// A reference to a scene object; an empty handle when the field is absent.
  Ref<GameObject> object(std::string_view field);
  /// A reference to an object's text mesh (the object must carry one).
  Ref<TextMesh> text_mesh(std::string_view field);
  Ref<UIButton> ui_button(std::string_view field);
  Ref<Slider> slider(std::string_view field);
  float number(std::string_view field, float fallback);
  int integer(std::string_view field, int fallback);
  bool flag(std::string_view field, bool fallback);
  std::string text(std::string_view field, std::string fallback);
  std::vector<std::string> texts(std::string_view field);
  Vec2 vec2(std::string_view field, Vec2 fallback);

  /// Fails on any field that no read asked for (usually a misspelling).
  void finish();

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
