#pragma once
// Geometry helpers over MeshData: combining meshes, normals, bounds.
#include <utility>
#include <vector>

#include "engine/core/MeshData.h"

namespace rb {

/**
 * One mesh from several, each placed by its local-to-world matrix: positions transformed,
 * normals by the inverse transpose (renormalised), UVs kept, indices offset. A mirroring matrix
 * reverses the winding of its triangles so that they keep facing outwards. Missing normals are
 * computed and missing UVs are zero.
 */
MeshData CombineMeshes(const std::vector<std::pair<const MeshData*, Mat4>>& parts);

/** Smooth per-vertex normals from the triangles (area weighted); unit length or (0, 1, 0). */
std::vector<Vec3> ComputeNormals(const MeshData& mesh);

/** A sphere around all positions (centre of the box, radius to the farthest vertex). */
void BoundingSphere(const MeshData& mesh, Vec3& center, float& radius);

}  // namespace rb
