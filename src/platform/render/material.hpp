#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// Surface settings shared by every renderer that names the material. So far
/// only texture offsets: how far the texture in a named slot (e.g. "_MainTex")
/// is scrolled, in texture widths and heights.
class Material {
 public:
  /// The offset of the slot; (0, 0) for a slot never set.
  [[nodiscard]] Vec2 texture_offset(std::string_view slot) const;
  void set_texture_offset(std::string_view slot, Vec2 offset);

 private:
  std::map<std::string, Vec2, std::less<>> offsets_;
};

/// The run's materials by name, each made on first use. One library serves the
/// whole run (engine.run_singleton<MaterialLibrary>()): like asset files,
/// materials outlive scenes and keep what was written to them.
class MaterialLibrary {
 public:
  /// The material of that name; references stay valid for the library's life.
  Material& get(std::string_view name);

 private:
  std::map<std::string, Material, std::less<>> materials_;
};

/// Draws the object's mesh with a material of the run's library, named here.
/// The front ends do not draw meshes yet; the material state is real.
class MeshRenderer final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "mesh_renderer"; }

  /// The named material, shared with every renderer that names it too.
  [[nodiscard]] Material& shared_material() const;

  std::string material;
};

}  // namespace platform
