#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/nav/NavBuildSettings.h"

namespace rb {

class World;
namespace detail {
class NavMesh;
}

/**
 * The navigation mesh of a World (Recast/Detour): built from the walkable colliders of the
 * scene, with every other solid static collider as an obstacle. The scene loader calls Build
 * after a scene loads; NavAgents ask it for paths and re-plan when it is rebuilt.
 */
class NavWorld : public Module {
  public:
    NavWorld();
    ~NavWorld() override;

    NavBuildSettings settings;

    /** (Re)builds from the active scene; false (and no navmesh) when nothing is walkable. */
    bool Build(World& world);
    bool IsBuilt() const { return mesh_ != nullptr; }
    /** Changes with every Build. */
    uint32_t Generation() const { return generation_; }
    /**
     * The corners of the shortest walk from start to end (start first). When end cannot be
     * reached, the walk ends at the reachable point nearest to it. False when either point is
     * off the navmesh or nothing is built.
     */
    bool FindPath(const Vec3& start, const Vec3& end, std::vector<Vec3>& corners) const;
    /** The point of the navmesh nearest to p (within a few metres). */
    bool ClosestPoint(const Vec3& p, Vec3& onMesh) const;
    int PolygonCount() const;

  private:
    std::unique_ptr<detail::NavMesh> mesh_;
    uint32_t generation_ = 0;
};

}  // namespace rb
