/*
 * Edits the mesh's normals and triangle indices in place once at start-up, then hands the filter's
 * shared mesh to the collider if there is one.
 */
#include "game/effects/reverse_normals.hpp"

#include <utility>

#include "platform/core/object.hpp"
#include "platform/render/mesh.hpp"

namespace game {

namespace {
constexpr std::size_t kIndicesPerTriangle = 3;
}  // namespace

void ReverseNormals::start() {
  auto* filter = object().find<platform::MeshFilter>();
  if (filter == nullptr) return;
  platform::Mesh& mesh = filter->mesh();
  for (platform::Vec3& n : mesh.normals) n = n * -1.0f;
  // Swapping two corners of each triangle flips the side it faces.
  for (std::vector<int>& triangles : mesh.submesh_triangles) {
    // Corners (a, b, c) become (b, a, c); a second run on the same mesh would undo this.
    for (std::size_t i = 0; i + 1 < triangles.size(); i += kIndicesPerTriangle) {
      std::swap(triangles[i], triangles[i + 1]);
    }
  }
  if (auto* collider = object().find<platform::MeshCollider>()) {
    collider->shared_mesh = filter->shared_mesh;
  }
}

}  // namespace game
