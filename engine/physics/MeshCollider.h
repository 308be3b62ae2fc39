#pragma once
#include <functional>
#include <memory>

#include "engine/physics/Collider.h"

namespace rb {

/**
 * A triangle mesh. The mesh comes from SetMesh or, when none was given, from the mesh source
 * (the renderer installs one that answers the object's mesh holder). Static and kinematic
 * meshes collide with their triangles; on a moving (dynamic) body, or with convex set, the
 * mesh collides as the convex hull of its points.
 */
class MeshCollider : public Collider {
  public:
    using MeshSource = std::function<std::shared_ptr<const MeshData>(const SceneObject&)>;

    bool convex = false;

    void Reflect(Reflector& r) override;
    ColliderShape Shape() const override;
    bool Matches(const ColliderShape& s) const override;

    /** Uses this mesh (shared, not copied); the physics picks the change up at the next step. */
    void SetMesh(std::shared_ptr<const MeshData> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<const MeshData>& Mesh() const { return mesh_; }

    /** Where colliders without a mesh of their own look for one (nullptr: nowhere). */
    static void SetMeshSource(MeshSource source) { Source() = std::move(source); }

  private:
    static MeshSource& Source();
    std::shared_ptr<const MeshData> mesh_;
};

}  // namespace rb
