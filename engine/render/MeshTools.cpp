/*
 * Works on plain vertex and index arrays and keeps no state between calls. CombineMeshes bakes
 * each part's matrix into its vertices and appends them to one output, using ComputeNormals where
 * a part has no full set of normals. BoundingSphere reads positions alone, so vertices that no
 * triangle uses count too.
 */
#include "engine/render/MeshTools.h"

#include <algorithm>
#include <cmath>

namespace rb {

std::vector<Vec3> ComputeNormals(const MeshData& mesh) {
    std::vector<Vec3> normals(mesh.positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A triangle with an index past the vertices is skipped whole; one or two leftover indices
        // at the end never enter the loop.
        if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
        // The cross product is left unnormalised: its length is twice the triangle's area, which
        // is what weights the sum.
        Vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a],
                            mesh.positions[c] - mesh.positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // Unused vertices and normals that cancel out have no direction, and dividing by their
        // length would give NaN.
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    }
    return normals;
}

void BoundingSphere(const MeshData& mesh, Vec3& center, float& radius) {
    center = Vec3(0);
    radius = 0;
    if (mesh.positions.empty()) return;
    Vec3 lo = mesh.positions[0], hi = lo;
    for (auto& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    center = (lo + hi) * 0.5f;
    float r2 = 0;
    for (auto& p : mesh.positions) r2 = std::max(r2, glm::dot(p - center, p - center));
    radius = std::sqrt(r2);
}

MeshData CombineMeshes(const std::vector<std::pair<const MeshData*, Mat4>>& parts) {
    MeshData out;
    size_t vertices = 0, indices = 0;
    for (auto& [mesh, m] : parts) {
        if (!mesh) continue;
        vertices += mesh->positions.size();
        indices += mesh->indices.size();
    }
    out.positions.reserve(vertices);
    out.normals.reserve(vertices);
    out.uvs.reserve(vertices);
    out.indices.reserve(indices);
    for (auto& [mesh, m] : parts) {
        if (!mesh) continue;
        // Taken before this part's vertices are appended: with 24 vertices already in the output,
        // the part's index 3 becomes 27.
        uint32_t base = static_cast<uint32_t>(out.positions.size());
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        bool mirrored = glm::determinant(glm::mat3(m)) < 0;
        std::vector<Vec3> computed;
        const std::vector<Vec3>* normals = &mesh->normals;
        // A partly filled normal array counts as missing, so the loop below can index normals by
        // vertex without a check.
        if (mesh->normals.size() != mesh->positions.size()) {
            computed = ComputeNormals(*mesh);
            normals = &computed;
        }
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            out.positions.push_back(Vec3(m * Vec4(mesh->positions[i], 1.0f)));
            Vec3 n = normalMatrix * (*normals)[i];
            float len = glm::length(n);
            out.normals.push_back(len > 1e-12f ? n / len : Vec3(0, 1, 0));
            out.uvs.push_back(i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0, 0));
        }
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
            if (mirrored) std::swap(b, c);
            out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
        }
    }
    return out;
}

}  // namespace rb
