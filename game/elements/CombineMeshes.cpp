#include "game/elements/CombineMeshes.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshTools.h"

void CombineMeshes::OnStart() {
    // Without a holder of its own there is nowhere to put the result: the parts stay as they are.
    auto* own = GetComponent<rb::MeshHolder>();
    if (!own) return;
    std::vector<std::pair<const rb::MeshData*, rb::Mat4>> parts;
    std::vector<rb::MeshData> meshes;
    auto holders = Object().GetComponentsInChildren<rb::MeshHolder>();
    meshes.reserve(holders.size());
    for (rb::MeshHolder* holder : holders) {
        meshes.push_back(holder->Mesh());
        parts.emplace_back(&meshes.back(), holder->Object().LocalToWorld());
        holder->Object().SetActive(false);
    }
    own->SetMesh(rb::CombineMeshes(parts));
    Object().SetActive(true);
}
