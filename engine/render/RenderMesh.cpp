/*
 * Builds immutable meshes with complete attributes, whose coarser versions hang off them as a
 * chain. The longer Make overloads wrap the first mesh and pass the remaining data to a shorter
 * overload, so every version gets its own id and bounds.
 */
#include "engine/render/RenderMesh.h"

#include <atomic>

#include "engine/render/MeshTools.h"

namespace rb {

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

std::shared_ptr<const RenderMesh> RenderMesh::Make(MeshData data) {
    return std::make_shared<const RenderMesh>(Token{}, std::move(data));
}

std::shared_ptr<const RenderMesh> RenderMesh::Make(MeshData data, MeshData coarse) {
    auto mesh = std::make_shared<RenderMesh>(Token{}, std::move(data));
    mesh->coarse_ = Make(std::move(coarse));
    return mesh;
}

std::shared_ptr<const RenderMesh> RenderMesh::Make(MeshData data, MeshData coarse, MeshData far) {
    // Without this, Far() would return a mesh with no triangles instead of falling back to the
    // coarse one.
    if (far.indices.empty()) return Make(std::move(data), std::move(coarse));
    auto mesh = std::make_shared<RenderMesh>(Token{}, std::move(data));
    mesh->coarse_ = Make(std::move(coarse), std::move(far));
    return mesh;
}

RenderMesh::RenderMesh(Token, MeshData data) : data_(std::move(data)), id_(nextMeshId++) {
    // A count that doesn't match the positions is treated as missing, so partial normals are
    // replaced whole.
    if (data_.normals.size() != data_.positions.size()) data_.normals = ComputeNormals(data_);
    if (data_.uvs.size() != data_.positions.size())
        data_.uvs.assign(data_.positions.size(), Vec2(0, 0));
    BoundingSphere(data_, center_, radius_);
}

}  // namespace rb
