/*
 * Builds the Bullet collision shape for one collider description, with the object's scale applied.
 * The constructor chooses by kind and hands meshes to BuildMesh, which also stores what Bullet
 * only points to: the mesh data, the vertex array and the edge info. offset_ carries the scaled
 * centre, since it is not built into the shape.
 */
#include "engine/physics/internal/BulletShape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletConvert.h"

namespace rb::detail {

namespace {
constexpr float kMinExtent = 1e-4f;

float MaxOf(float a, float b) {
    return std::max(a, b);
}
}  // namespace

BulletShape::BulletShape(const ColliderShape& shape, const Vec3& scale, bool forHull) {
    // Sizes use the scale without its sign, while the centre keeps it: centre x 1 at scale -2
    // lands at -2.
    Vec3 s = glm::abs(scale);
    offset_ = shape.center * scale;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            Vec3 half = glm::max(glm::abs(shape.size) * s * 0.5f, Vec3(kMinExtent));
            shape_ = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            float r = std::abs(shape.radius) * MaxOf(s.x, MaxOf(s.y, s.z));
            shape_ = std::make_unique<btSphereShape>(std::max(r, kMinExtent));
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int a = shape.axis;
            float axisScale = s[a];
            float sideScale = MaxOf(s[(a + 1) % 3], s[(a + 2) % 3]);
            float r = std::max(std::abs(shape.radius) * sideScale, kMinExtent);
            // Bullet's capsule height excludes the caps: height 2 with radius 0.5 leaves 1. A
            // capsule shorter than its diameter gets 0.
            float straight = std::max(std::abs(shape.height) * axisScale - 2 * r, 0.0f);
            if (a == 0)
                shape_ = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (a == 2)
                shape_ = std::make_unique<btCapsuleShapeZ>(r, straight);
            else
                shape_ = std::make_unique<btCapsuleShape>(r, straight);
            break;
        }
        case ColliderShape::Kind::Mesh:
            BuildMesh(shape, s, forHull);
            break;
    }
}

BulletShape::~BulletShape() = default;

void BulletShape::BuildMesh(const ColliderShape& shape, const Vec3& scale, bool forHull) {
    meshData_ = shape.mesh;
    const MeshData* m = meshData_.get();
    bool hasTriangles = m && m->indices.size() >= 3 && !m->positions.empty();
    if (!hasTriangles) {
        shape_ = std::make_unique<btEmptyShape>();
        return;
    }
    if (forHull || shape.convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the loop.
        for (const Vec3& p : m->positions) hull->addPoint(ToBt(p), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(ToBt(scale));
        shape_ = std::move(hull);
        return;
    }
    // Bullet reads these arrays in place, so meshData_ must live as long as the shape.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(m->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(m->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m->positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    vertexArray_ = std::make_unique<btTriangleIndexVertexArray>();
    vertexArray_->addIndexedMesh(part, PHY_INTEGER);
    // Must precede the next shape, whose constructor builds its tree from the scaled vertices.
    vertexArray_->setScaling(ToBt(scale));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(vertexArray_.get(), true);
    edgeInfo_ = std::make_unique<btTriangleInfoMap>();
    // Records how neighbouring triangles meet, which Bullet's contact adjustment needs to stop
    // bodies catching on inner edges.
    btGenerateInternalEdgeInfo(mesh.get(), edgeInfo_.get());
    triangleMesh_ = mesh.get();
    shape_ = std::move(mesh);
}

}  // namespace rb::detail
