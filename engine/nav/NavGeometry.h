#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rb {

class Collider;
class World;

/**
 * World-space triangles that a navmesh is built from: the tops of walkable colliders to walk
 * on, every other solid static collider as an obstacle that cuts them.
 */
struct NavGeometry {
    std::vector<float> vertices;     // x, y, z per vertex
    std::vector<int32_t> triangles;  // three vertex indices per triangle
    std::vector<uint8_t> walkable;   // per triangle: 1 walkable (slope permitting), 0 obstacle

    /** The solid colliders of active objects that no body moves. */
    static NavGeometry FromWorld(const World& world);
    void Add(const Collider& collider);
    /** A triangle from three world points, counter-clockwise seen from its front (up). */
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkableFace);
    size_t TriangleCount() const { return walkable.size(); }
    bool HasWalkable() const;

  private:
    void AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size, bool walkableFace);
    int32_t Vertex(const Vec3& p);
};

}  // namespace rb
