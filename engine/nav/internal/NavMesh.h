#pragma once
// Internal: a built Detour navmesh and its query. Never include from a public header.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

namespace rb::detail {

class NavMesh {
  public:
    /** Builds with Recast from geometry; nullptr when nothing walkable comes out. */
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry,
                                          const NavBuildSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /** Corners of the straight path from start to the reachable point nearest end. */
    bool FindPath(const Vec3& start, const Vec3& end, std::vector<Vec3>& corners) const;
    bool ClosestPoint(const Vec3& p, Vec3& onMesh) const;
    int PolygonCount() const;

  private:
    NavMesh() = default;
    dtPolyRef Nearest(const Vec3& p, Vec3& onMesh) const;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    float extents_[3] = {2, 4, 2};
};

}  // namespace rb::detail
