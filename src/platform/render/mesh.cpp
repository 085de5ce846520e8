/*
 * Detaches a filter from its shared mesh once, going by a flag and not the use count, so even a
 * sole holder copies.
 */
#include "platform/render/mesh.hpp"

namespace platform {

Mesh& MeshFilter::mesh() {
  if (!owns_mesh_) {
    shared_mesh = shared_mesh ? std::make_shared<Mesh>(*shared_mesh) : std::make_shared<Mesh>();
    owns_mesh_ = true;
  }
  return *shared_mesh;
}

}  // namespace platform
