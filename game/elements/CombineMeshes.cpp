#include "game/elements/CombineMeshes.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshTools.h"

namespace {
using Parts = std::vector<std::pair<const rb::MeshData*, rb::Mat4>>;

/** True when some part's version `pick` differs from its `than`, so that merging those is worth
 * it. */
template <typename Pick, typename Than>
bool AnyCoarser(const std::vector<std::shared_ptr<const rb::RenderMesh>>& parts, Pick pick,
                Than than) {
    for (const auto& mesh : parts)
        if (&pick(*mesh) != &than(*mesh)) return true;
    return false;
}

const rb::RenderMesh& Full(const rb::RenderMesh& m) {
    return m;
}
const rb::RenderMesh& Coarse(const rb::RenderMesh& m) {
    return m.Coarse();
}
const rb::RenderMesh& Far(const rb::RenderMesh& m) {
    return m.Far();
}
}  // namespace

void CombineMeshes::OnStart() {
    // Without a holder of its own there is nowhere to put the result: the parts stay as they are.
    auto* own = GetComponent<rb::MeshHolder>();
    if (!own) return;
    auto holders = Object().GetComponentsInChildren<rb::MeshHolder>();
    // Each part's render mesh stays alive until the merge is done (the holder's may be replaced).
    std::vector<std::shared_ptr<const rb::RenderMesh>> kept;
    Parts parts, coarse, far;
    for (rb::MeshHolder* holder : holders) {
        if (!holder->GetRenderMesh()) continue;
        kept.push_back(holder->GetRenderMesh());
        rb::Mat4 place = holder->Object().LocalToWorld();
        parts.emplace_back(&kept.back()->Data(), place);
        coarse.emplace_back(&kept.back()->Coarse().Data(), place);
        far.emplace_back(&kept.back()->Far().Data(), place);
    }
    for (rb::MeshHolder* holder : holders) holder->Object().SetActive(false);
    if (!AnyCoarser(kept, Coarse, Full))
        own->SetMesh(rb::CombineMeshes(parts));
    else if (!AnyCoarser(kept, Far, Coarse))
        own->SetMesh(rb::CombineMeshes(parts), rb::CombineMeshes(coarse));
    else
        own->SetMesh(rb::CombineMeshes(parts), rb::CombineMeshes(coarse), rb::CombineMeshes(far));
    Object().SetActive(true);
}
