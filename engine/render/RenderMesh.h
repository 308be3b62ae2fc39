#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/MeshData.h"

namespace rb {

/**
 * Immutable mesh geometry as the renderer draws it: complete attributes (normals and UVs filled
 * in when missing), a bounding sphere for culling, and an id that names its GPU copy.
 */
class RenderMesh : public std::enable_shared_from_this<RenderMesh> {
  public:
    /** Wraps data; missing normals are computed from the faces, missing UVs are zero. */
    static std::shared_ptr<const RenderMesh> Make(MeshData data);
    /** The same with a coarser version of the shape, drawn by the cheapest quality level. */
    static std::shared_ptr<const RenderMesh> Make(MeshData data, MeshData coarse);
    /** The same with a still coarser version, the coarse one's own, for objects a few pixels
     * across (none when far is empty). */
    static std::shared_ptr<const RenderMesh> Make(MeshData data, MeshData coarse, MeshData far);

    const MeshData& Data() const { return data_; }
    /** Unique for the life of the process; GPU buffers are cached under it. */
    uint64_t Id() const { return id_; }
    Vec3 BoundsCenter() const { return center_; }
    float BoundsRadius() const { return radius_; }
    uint32_t TriangleCount() const { return static_cast<uint32_t>(data_.indices.size() / 3); }
    /** The coarse version, or this mesh when it has none. */
    const RenderMesh& Coarse() const { return coarse_ ? *coarse_ : *this; }
    /** The version for an object a few pixels across at the cheapest level: the coarse
     * version's own coarse one, or the coarse version. */
    const RenderMesh& Far() const { return Coarse().Coarse(); }

    struct Token {};
    RenderMesh(Token, MeshData data);

  private:
    MeshData data_;
    uint64_t id_;
    Vec3 center_{0, 0, 0};
    float radius_ = 0;
    std::shared_ptr<const RenderMesh> coarse_;
};

}  // namespace rb
