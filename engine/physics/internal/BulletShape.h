#pragma once
// Internal: Bullet collision shapes built from ColliderShape descriptions.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

struct btTriangleInfoMap;

namespace rb::detail {

/** A Bullet shape for one collider at one scale, with everything it points into. */
class BulletShape {
  public:
    /** Builds shape at the object's absolute scale; forHull makes meshes convex hulls. */
    BulletShape(const ColliderShape& shape, const Vec3& scale, bool forHull);
    ~BulletShape();
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btCollisionShape* Get() const { return shape_.get(); }
    /** The center offset, scaled. */
    Vec3 Offset() const { return offset_; }
    /** Triangle meshes with internal-edge data get their contacts smoothed. */
    bool IsTriangleMesh() const { return triangleMesh_ != nullptr; }

  private:
    void BuildMesh(const ColliderShape& shape, const Vec3& scale, bool forHull);

    std::shared_ptr<const MeshData> meshData_;
    std::unique_ptr<btTriangleIndexVertexArray> vertexArray_;
    std::unique_ptr<btTriangleInfoMap> edgeInfo_;
    std::unique_ptr<btCollisionShape> shape_;
    btBvhTriangleMeshShape* triangleMesh_ = nullptr;
    Vec3 offset_{0, 0, 0};
};

}  // namespace rb::detail
