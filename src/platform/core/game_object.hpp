#pragma once

// What a scene object holds. Only the parts of the platform that make, keep
// and remove objects include this: game_object.cpp (the object's own
// functions) and scene_tree.cpp (creation, removal at the end of the frame,
// objects kept across scene loads, the change list physics follows).
// Everything else, the game above all, uses objects through object.hpp, so
// that a change here rebuilds those two files and nothing more; the build
// rejects this header in game code.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/math/vec.hpp"

namespace platform {

struct GameObject::State {
  State(SceneTree& owner, ObjectId object_id, std::string object_name)
      : tree(owner), id(object_id), name(std::move(object_name)) {}

  SceneTree& tree;
  ObjectId id;
  std::string name;
  std::string tag;
  bool active = true;
  /// Destruction was asked for; the object goes at the end of the frame.
  bool removed = false;
  /// The object survives scene loads.
  bool kept = false;
  /// The tree's change list holds the object already (until it is taken).
  bool change_noted = false;
  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
  Vec3 local_position{};
  Vec3 local_rotation{};
  Vec3 local_scale{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace platform
