/*
 * Turns the JSON fields of one behaviour into typed values. Each read looks its field up through
 * Impl; an absent field gives the caller's fallback or an empty result, and a present one goes to
 * a content reader together with its full name for error messages. References take one more step,
 * from the name to the object in the scene tree and, where asked, to a component on it. finish
 * compares the fields given with those read, so it has to come after the last read.
 */
#include "platform/engine/field_reader.hpp"

#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/engine/detail/field_reader_impl.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/buttons.hpp"

namespace platform {

using content::read_flag;
using content::read_integer;
using content::read_number;
using content::read_text;
using content::read_texts;

FieldReader::FieldReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because Impl is complete here: the unique_ptr cannot destroy a type that
// field_reader.hpp only declares.
FieldReader::~FieldReader() = default;

namespace {
/// The object the field names; null when the field is absent.
GameObject* named_object(FieldReader::Impl& impl, std::string_view field) {
  const nlohmann::json* v = impl.get(field);
  // An explicit JSON null counts as absent too, so a scene can leave a reference empty without an
  // error.
  if (v == nullptr || v->is_null()) return nullptr;
  const std::string name = read_text(*v, impl.at, impl.name(field));
  GameObject* o = impl.tree.find(name);
  if (o == nullptr) impl.at.fail(impl.name(field), "no object named '" + name + "'");
  return o;
}

// No object named gives an empty Ref, but a named object without a T is an error. `kind` only
// words the message.
template <class T>
Ref<T> component_of(FieldReader::Impl& impl, std::string_view field, const char* kind) {
  GameObject* o = named_object(impl, field);
  if (o == nullptr) return {};
  T* c = o->find<T>();
  if (c == nullptr) impl.at.fail(impl.name(field), "object '" + o->name() + "' has no " + kind);
  return Ref<T>(c);
}
}  // namespace

Ref<GameObject> FieldReader::object(std::string_view field) {
  return Ref<GameObject>(named_object(*impl_, field));
}

Ref<TextMesh> FieldReader::text_mesh(std::string_view field) {
  return component_of<TextMesh>(*impl_, field, "text");
}

Ref<UIButton> FieldReader::ui_button(std::string_view field) {
  return component_of<UIButton>(*impl_, field, "ui_button");
}

Ref<Slider> FieldReader::slider(std::string_view field) {
  return component_of<Slider>(*impl_, field, "slider");
}

float FieldReader::number(std::string_view field, float fallback) {
  const nlohmann::json* v = impl_->get(field);
  return v == nullptr ? fallback : read_number(*v, impl_->at, impl_->name(field));
}

int FieldReader::integer(std::string_view field, int fallback) {
  const nlohmann::json* v = impl_->get(field);
  return v == nullptr ? fallback : read_integer(*v, impl_->at, impl_->name(field));
}

bool FieldReader::flag(std::string_view field, bool fallback) {
  const nlohmann::json* v = impl_->get(field);
  return v == nullptr ? fallback : read_flag(*v, impl_->at, impl_->name(field));
}

std::string FieldReader::text(std::string_view field, std::string fallback) {
  const nlohmann::json* v = impl_->get(field);
  return v == nullptr ? std::move(fallback) : read_text(*v, impl_->at, impl_->name(field));
}

std::vector<std::string> FieldReader::texts(std::string_view field) {
  const nlohmann::json* v = impl_->get(field);
  if (v == nullptr) return {};
  return read_texts(*v, impl_->at, impl_->name(field));
}

Vec2 FieldReader::vec2(std::string_view field, Vec2 fallback) {
  const nlohmann::json* v = impl_->get(field);
  return v == nullptr ? fallback : content::read_vec2(*v, impl_->at, impl_->name(field));
}

void FieldReader::finish() {
  // If a scene sets "speed" and "sped" and the behaviour read only "speed", this fails on "sped".
  for (const auto& [key, value] : impl_->fields.items()) {
    if (!impl_->read.contains(key)) impl_->at.fail(impl_->name(key), "unknown field");
  }
}

}  // namespace platform
