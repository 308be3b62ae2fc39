#include "game/elements/CombineMeshes.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshTools.h"

namespace {
using Parts = std::vector<std::pair<const rb::MeshData*, rb::Mat4>>;

/** True when some part has a coarse version of its own, so that merging those is worth it. */
bool AnyCoarse(const std::vector<rb::MeshHolder*>& holders) {
    for (rb::MeshHolder* holder : holders) {
        const auto& mesh = holder->GetRenderMesh();
        if (mesh && &mesh->Coarse() != mesh.get()) return true;
    }
    return false;
}
}  // namespace

void CombineMeshes::OnStart() {
    // Without a holder of its own there is nowhere to put the result: the parts stay as they are.
    auto* own = GetComponent<rb::MeshHolder>();
    if (!own) return;
    auto holders = Object().GetComponentsInChildren<rb::MeshHolder>();
    // Each part's render mesh stays alive until the merge is done (the holder's may be replaced).
    std::vector<std::shared_ptr<const rb::RenderMesh>> kept;
    Parts parts, coarse;
    for (rb::MeshHolder* holder : holders) {
        if (!holder->GetRenderMesh()) continue;
        kept.push_back(holder->GetRenderMesh());
        rb::Mat4 place = holder->Object().LocalToWorld();
        parts.emplace_back(&kept.back()->Data(), place);
        coarse.emplace_back(&kept.back()->Coarse().Data(), place);
    }
    bool withCoarse = AnyCoarse(holders);
    for (rb::MeshHolder* holder : holders) holder->Object().SetActive(false);
    if (withCoarse)
        own->SetMesh(rb::CombineMeshes(parts), rb::CombineMeshes(coarse));
    else
        own->SetMesh(rb::CombineMeshes(parts));
    Object().SetActive(true);
}
