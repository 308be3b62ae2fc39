/*
 * Gathers the static solid colliders of a world into one list of world-space triangles for the
 * navmesh builder. FromWorld picks the colliders, Add turns each shape into triangles, and both
 * boxes and meshes end in AddTriangle, which keeps one walkable entry for every three indices.
 * Spheres and capsules are approximated by the boxes around them.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace rb {

NavGeometry NavGeometry::FromWorld(const World& world) {
    NavGeometry g;
    for (const SceneObject* obj : world.Objects()) {
        if (!obj->ActiveInHierarchy()) continue;
        if (obj->GetComponent<PhysicsBody>()) continue;  // moving bodies are not terrain
        for (const auto& c : obj->Components())
            if (auto* collider = dynamic_cast<const Collider*>(c.get());
                collider && collider->IsEnabled())
                g.Add(*collider);
    }
    return g;
}

bool NavGeometry::HasWalkable() const {
    return std::find(walkable.begin(), walkable.end(), 1) != walkable.end();
}

void NavGeometry::Add(const Collider& collider) {
    ColliderShape s = collider.Shape();
    if (s.isTrigger) return;
    const Mat4& toWorld = collider.Object().LocalToWorld();
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            AddBox(toWorld, s.center, s.size, collider.walkable);
            break;
        case ColliderShape::Kind::Sphere:
            AddBox(toWorld, s.center, Vec3(2 * s.radius), collider.walkable);
            break;
        case ColliderShape::Kind::Capsule: {
            // Radius 0.5 and height 2 along axis 1 give a box of 1 x 2 x 1. A height below the
            // diameter counts as the diameter.
            Vec3 size(2 * s.radius);
            size[s.axis] = std::max(s.height, 2 * s.radius);
            AddBox(toWorld, s.center, size, collider.walkable);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh) break;
            const MeshData& m = *s.mesh;
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                auto at = [&](uint32_t k) {
                    return Vec3(toWorld * Vec4(m.positions[m.indices[i + k]], 1));
                };
                // Has to run before at(), which reads positions unchecked. A triangle with a bad
                // index is dropped and the rest of the mesh is kept.
                if (m.indices[i] >= m.positions.size() || m.indices[i + 1] >= m.positions.size() ||
                    m.indices[i + 2] >= m.positions.size())
                    continue;
                AddTriangle(at(0), at(1), at(2), collider.walkable);
            }
            break;
        }
    }
}

void NavGeometry::AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size,
                         bool walkableFace) {
    Vec3 h = size * 0.5f;
    Vec3 corner[8];
    // Bits 0, 1 and 2 of i choose the + side in x, y and z: corner 5 is +x, -y, +z. kFaces relies
    // on this numbering.
    for (int i = 0; i < 8; ++i) {
        Vec3 local = center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        corner[i] = Vec3(toWorld * Vec4(local, 1));
    }
    Vec3 middle = Vec3(toWorld * Vec4(center, 1));
    // Faces by corner bits: -x, +x, -y, +y, -z, +z; each wound to face outwards, so that only
    // a box's top can be walked on.
    static const int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                     {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : kFaces) {
        Vec3 a = corner[f[0]], b = corner[f[1]], c = corner[f[2]], d = corner[f[3]];
        // A normal pointing towards the box's middle means the face is wound inwards, and swapping
        // b and d turns it round. Testing the transformed corners also covers scales that mirror
        // the box.
        if (glm::dot(glm::cross(b - a, c - a), (a + c) * 0.5f - middle) < 0) std::swap(b, d);
        AddTriangle(a, b, c, walkableFace);
        AddTriangle(a, c, d, walkableFace);
    }
}

void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkableFace) {
    triangles.insert(triangles.end(), {Vertex(a), Vertex(b), Vertex(c)});
    walkable.push_back(walkableFace ? 1 : 0);
}

// Adds a new vertex for each call, without sharing equal points, and returns its index: the first
// three floats give 3 / 3 - 1 = 0.
int32_t NavGeometry::Vertex(const Vec3& p) {
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
    return static_cast<int32_t>(vertices.size() / 3 - 1);
}

}  // namespace rb
