#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MeshData.h"
#include "engine/render/MeshAsset.h"

namespace rb {

/** Holds the mesh of its object: a named primitive from scene data, or geometry set by code. */
class MeshHolder : public Component {
  public:
    MeshAsset mesh;

    void Reflect(Reflector& r) override;

    /** The geometry (empty when there is none). */
    const MeshData& Mesh() const;
    /** The drawable form, or nullptr when there is no mesh. */
    const std::shared_ptr<const RenderMesh>& GetRenderMesh() const { return mesh.mesh; }
    /** Replaces the mesh with geometry built by code (missing normals are computed). */
    void SetMesh(MeshData data);
    /** The same with a coarser version, drawn by the cheapest quality level, and optionally a
     * coarser one still for where it is a few pixels across (see RenderMesh::Far). */
    void SetMesh(MeshData data, MeshData coarse, MeshData far = {});
    /** Switches to a primitive by name; false (and no change) for an unknown name. */
    bool SetPrimitive(std::string_view name);
};

/**
 * The geometry of obj's MeshHolder, sharing its ownership (the same pointer while the holder
 * keeps its mesh); null when obj has no holder or the holder no mesh. The mesh source of mesh
 * colliders (installed by RegisterEngineComponents).
 */
std::shared_ptr<const MeshData> HeldMesh(const SceneObject& obj);

}  // namespace rb
