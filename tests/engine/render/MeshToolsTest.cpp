/*
 * Checks the geometry rules that merged and uploaded meshes rely on: indices are rebased, normals
 * stay unit length, faces keep pointing outward and absent attributes are filled in. Small
 * hand-made triangles give results that can be worked out on paper, and a sphere covers the
 * general case. No renderer is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshTools.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderMesh.h"

using namespace rb;

namespace {

// A triangle lying in the XZ plane. The order 0, 2, 1 matters: the cross product of its edges then
// points along +y, matching the stored normals.
MeshData Triangle() {
    MeshData m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    m.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    m.uvs = {{0, 0}, {1, 0}, {0, 1}};
    m.indices = {0, 2, 1};
    return m;
}

void ExpectVec(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(CombineMeshes, PlacesEachPartByItsMatrixAndOffsetsIndices) {
    MeshData tri = Triangle();
    Mat4 moved = glm::translate(Mat4(1), Vec3(5, 0, 0));
    MeshData out = CombineMeshes({{&tri, Mat4(1)}, {&tri, moved}});
    ASSERT_EQ(out.positions.size(), 6u);
    ASSERT_EQ(out.indices.size(), 6u);
    ExpectVec(out.positions[4], Vec3(6, 0, 0));
    // The second part's indices 0, 2, 1 move up by the three vertices before it and become 3, 5,
    // 4.
    EXPECT_EQ(out.indices[3], 3u);
    EXPECT_EQ(out.indices[4], 5u);
    EXPECT_EQ(out.uvs[5], Vec2(0, 1));
}

TEST(CombineMeshes, RotatesNormalsAndKeepsThemUnitUnderNonUniformScale) {
    // Multiplying normals by the matrix itself would tilt them wrongly under this uneven scale,
    // and would leave them longer than one.
    MeshData sphere = MakeSphere(0.5f, 16, 8);
    Mat4 m = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1)) *
             glm::scale(Mat4(1), Vec3(4, 1, 1));
    MeshData out = CombineMeshes({{&sphere, m}});
    for (size_t i = 0; i < out.normals.size(); ++i) {
        ASSERT_NEAR(glm::length(out.normals[i]), 1.0f, 1e-4f);
        // An outward normal of the stretched ellipsoid points away from its centre.
        EXPECT_GT(glm::dot(out.normals[i], out.positions[i]), -1e-4f);
    }
    // The stretched axis (x) ends up along y after the rotation.
    float top = -1e9f;
    for (auto& p : out.positions) top = std::max(top, p.y);
    // Radius 0.5 stretched four times gives 2.
    EXPECT_NEAR(top, 2.0f, 1e-4f);
}

TEST(CombineMeshes, MirroringMatrixKeepsFacesOutward) {
    MeshData tri = Triangle();
    // Negating x reverses the winding, so the unchanged order 0, 2, 1 would face -y. The indices
    // must be reordered for the face to agree with its normal again.
    MeshData out = CombineMeshes({{&tri, glm::scale(Mat4(1), Vec3(-1, 1, 1))}});
    Vec3 face = glm::cross(out.positions[out.indices[1]] - out.positions[out.indices[0]],
                           out.positions[out.indices[2]] - out.positions[out.indices[0]]);
    EXPECT_GT(glm::dot(face, out.normals[0]), 0);
    ExpectVec(out.normals[0], Vec3(0, 1, 0));
}

TEST(CombineMeshes, FillsMissingNormalsAndUvsAndSkipsNullParts) {
    MeshData bare;
    bare.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    bare.indices = {0, 1, 2};
    // The null part must add no vertices, hence three normals rather than more. The filled normal
    // is the face's own, +y for this winding.
    MeshData out = CombineMeshes({{nullptr, Mat4(1)}, {&bare, Mat4(1)}});
    ASSERT_EQ(out.normals.size(), 3u);
    ASSERT_EQ(out.uvs.size(), 3u);
    ExpectVec(out.normals[0], Vec3(0, 1, 0));
}

TEST(RenderMesh, CompletesAttributesAndBoundsItsVertices) {
    MeshData bare;
    bare.positions = {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}};
    bare.indices = {0, 2, 1};
    auto mesh = RenderMesh::Make(bare);
    EXPECT_EQ(mesh->Data().normals.size(), 3u);
    EXPECT_EQ(mesh->Data().uvs.size(), 3u);
    EXPECT_EQ(mesh->TriangleCount(), 1u);
    for (auto& p : bare.positions)
        EXPECT_LE(glm::distance(p, mesh->BoundsCenter()), mesh->BoundsRadius() + 1e-5f);
    // Two meshes made from equal data still get different ids, so an id stands for the mesh object
    // and not its content.
    EXPECT_NE(RenderMesh::Make(bare)->Id(), mesh->Id());
}

}  // namespace
