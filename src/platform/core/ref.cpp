/*
 * Keeps a reference as a tree pointer plus ids and resolves it afresh on each use, so a removed
 * target turns into null instead of a dangling pointer.
 */
#include "platform/core/ref.hpp"

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"

namespace platform {

void RefBase::point_at(const GameObject& object) {
  if (object.is_stand_in()) return;
  tree_ = &object.tree();
  object_ = object.id();
  component_ = 0;
}

void RefBase::point_at(const Component& component) {
  // Only components attached to a real object have an id.
  if (component.id() == 0) return;
  tree_ = &component.tree();
  object_ = component.object().id();
  component_ = component.id();
}

GameObject* RefBase::live_object() const {
  if (tree_ == nullptr) return nullptr;
  GameObject* o = tree_->find_object(object_);
  return o != nullptr && !o->removed() ? o : nullptr;
}

Component* RefBase::live_component() const {
  GameObject* o = live_object();
  if (o == nullptr) return nullptr;
  for (const auto& c : o->components()) {
    // The id match settles the search: a component already marked removed gives null although its
    // memory is still there.
    if (c->id() == component_) return c->removed() ? nullptr : c.get();
  }
  return nullptr;
}

// Needs a handle that was given a target, since tree_ is used unchecked; get_or_report tests
// empty() first.
void RefBase::report_gone(const Component& holder, std::string_view field) const {
  tree_->report_missing(std::string(holder.type_name()) + " on '" + holder.object().name() +
                        "': the target of field '" + std::string(field) + "' is gone");
}

}  // namespace platform
