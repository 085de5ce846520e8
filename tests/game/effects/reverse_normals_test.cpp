/*
 * Turns small meshes inside out and compares normals, triangle indices and sharing with the mesh
 * they came from. The effect works in the first frame after it is added, so filters and colliders
 * are set up before that step and read again after it. Several objects hold the same mesh, which
 * shows whether a change leaks from one to another.
 */
#include "game/effects/reverse_normals.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/object.hpp"
#include "platform/render/mesh.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::GameObject;
using platform::Mesh;
using platform::Vec3;

/// A quad facing +z (two triangles) and a single triangle facing +x, as two sub-meshes.
std::shared_ptr<Mesh> two_part_mesh() {
  // Two sub-meshes with normals along different axes show that the flip reaches past the first
  // part and is not tied to one direction.
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
  mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
  mesh->submesh_triangles = {{0, 1, 2, 0, 2, 3}, {1, 4, 2}};
  return mesh;
}

class ReverseNormalsTest : public testing::Test {
 protected:
  GameObject& make(const std::string& name) { return harness.engine().create_object(name); }

  test::GameHarness harness;
};

TEST_F(ReverseNormalsTest, TurnsTheMeshInsideOutAndGivesItToTheCollider) {
  const std::shared_ptr<Mesh> asset = two_part_mesh();
  GameObject& dome = make("Dome");
  dome.add<platform::MeshFilter>().shared_mesh = asset;
  auto& collider = dome.add<platform::MeshCollider>();
  collider.shared_mesh = asset;
  GameObject& other = make("OtherDome");
  other.add<platform::MeshFilter>().shared_mesh = asset;

  dome.add<game::ReverseNormals>();
  harness.step();

  // The filter has to be read after the step, because it then points to a turned copy and no
  // longer to the asset.
  const Mesh& turned = *dome.get<platform::MeshFilter>().shared_mesh;
  EXPECT_EQ(turned.normals,
            (std::vector<Vec3>{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {-1, 0, 0}}));
  // The first two indices of each triangle change places: 0, 2, 3 becomes 2, 0, 3. That reverses
  // the winding, so the visible side matches the flipped normals.
  EXPECT_EQ(turned.submesh_triangles,
            (std::vector<std::vector<int>>{{1, 0, 2, 2, 0, 3}, {4, 1, 2}}));
  EXPECT_EQ(turned.vertices, asset->vertices);
  // Compares pointers: the collider must hold the very mesh the filter shows, not an equal one.
  EXPECT_EQ(collider.shared_mesh, dome.get<platform::MeshFilter>().shared_mesh);
  EXPECT_EQ(*other.get<platform::MeshFilter>().shared_mesh->normals.begin(), (Vec3{0, 0, 1}))
      << "another object showing the same mesh keeps it as it was";
}

TEST_F(ReverseNormalsTest, WithoutAFilterNothingChangesAndWithoutAColliderOnlyTheMeshDoes) {
  const std::shared_ptr<Mesh> asset = two_part_mesh();
  GameObject& bare = make("Bare");
  auto& collider = bare.add<platform::MeshCollider>();
  collider.shared_mesh = asset;
  bare.add<game::ReverseNormals>();

  GameObject& no_collider = make("NoCollider");
  no_collider.add<platform::MeshFilter>().shared_mesh = asset;
  no_collider.add<game::ReverseNormals>();
  harness.step();

  EXPECT_EQ(collider.shared_mesh, asset);
  // This also covers the second object, which started from the same asset and turned a copy of it.
  EXPECT_EQ(asset->normals.front(), (Vec3{0, 0, 1}));
  EXPECT_EQ(no_collider.get<platform::MeshFilter>().shared_mesh->normals.front(), (Vec3{0, 0, -1}));
  EXPECT_FALSE(harness.logged("mesh_collider")) << "a missing collider is not a fault here";
}

}  // namespace
