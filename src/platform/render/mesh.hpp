#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// 3D mesh data: one normal per vertex and, per sub-mesh, a triangle list of
/// three vertex indices per triangle (counter-clockwise seen from the front).
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<std::vector<int>> submesh_triangles;
};

/// The mesh an object shows. Several filters (and colliders) may share one
/// mesh; mesh() gives this filter a copy of its own first, so that changing
/// it leaves the other users as they are.
class MeshFilter final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "mesh_filter"; }

  /// This filter's own mesh, copied from the shared one on first use.
  Mesh& mesh();

  std::shared_ptr<Mesh> shared_mesh;

 private:
  bool owns_mesh_ = false;
};

/// A collision shape made of a mesh's triangles. Only the mesh reference is
/// kept so far: the 2D physics world does not test meshes.
class MeshCollider final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "mesh_collider"; }

  std::shared_ptr<Mesh> shared_mesh;
};

}  // namespace platform
