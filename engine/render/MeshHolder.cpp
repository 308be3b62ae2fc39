/*
 * Swaps the object's shared mesh as a whole, so a pointer handed out earlier still sees the old
 * geometry. SetPrimitive stores the name beside the mesh and both SetMesh overloads clear it,
 * which keeps a stale name from describing geometry built by code.
 */
#include "engine/render/MeshHolder.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Primitives.h"

namespace rb {

void MeshHolder::Reflect(Reflector& r) {
    r.Field("mesh", mesh);
}

const MeshData& MeshHolder::Mesh() const {
    static const MeshData empty;
    return mesh.mesh ? mesh.mesh->Data() : empty;
}

void MeshHolder::SetMesh(MeshData data) {
    mesh.name.clear();
    mesh.mesh = RenderMesh::Make(std::move(data));
}

void MeshHolder::SetMesh(MeshData data, MeshData coarse, MeshData far) {
    mesh.name.clear();
    mesh.mesh = RenderMesh::Make(std::move(data), std::move(coarse), std::move(far));
}

bool MeshHolder::SetPrimitive(std::string_view name) {
    auto found = FindPrimitive(name);
    if (!found) return false;
    mesh.name = std::string(name);
    mesh.mesh = std::move(found);
    return true;
}

std::shared_ptr<const MeshData> HeldMesh(const SceneObject& obj) {
    auto* holder = obj.GetComponent<MeshHolder>();
    if (!holder || !holder->mesh.mesh) return nullptr;
    const std::shared_ptr<const RenderMesh>& mesh = holder->mesh.mesh;
    // The aliasing constructor points at the MeshData but shares ownership of the RenderMesh
    // around it.
    return std::shared_ptr<const MeshData>(mesh, &mesh->Data());
}

}  // namespace rb
