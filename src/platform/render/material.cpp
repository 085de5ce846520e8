/*
 * Resolves texture offsets by slot and shared materials by name in ordered maps; a mesh renderer
 * holds just a name and looks it up in the run's one library at each call.
 */
#include "platform/render/material.hpp"

#include "platform/core/run_singletons.hpp"
#include "platform/core/services.hpp"

namespace platform {

Vec2 Material::texture_offset(std::string_view slot) const {
  const auto it = offsets_.find(slot);
  return it == offsets_.end() ? Vec2{} : it->second;
}

void Material::set_texture_offset(std::string_view slot, Vec2 offset) {
  const auto it = offsets_.find(slot);
  if (it == offsets_.end()) {
    offsets_.emplace(std::string(slot), offset);
  } else {
    it->second = offset;
  }
}

Material& MaterialLibrary::get(std::string_view name) {
  const auto it = materials_.find(name);
  if (it != materials_.end()) return it->second;
  // Adding a map entry does not move the others, so references handed out earlier stay valid.
  return materials_.emplace(std::string(name), Material{}).first->second;
}

Material& MeshRenderer::shared_material() const {
  return services().singletons.get<MaterialLibrary>().get(material);
}

}  // namespace platform
