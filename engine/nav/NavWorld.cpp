/*
 * Holds the current navmesh and passes queries on to it, answering false or 0 while there is none.
 * Build replaces the mesh and raises generation_, which tells NavAgent that its path is out of
 * date.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/internal/NavMesh.h"

namespace rb {

NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

bool NavWorld::Build(World& world) {
    // One navmesh serves every agent, so it keeps the largest of them clear of walls.
    NavBuildSettings s = settings;
    float largest = 0;
    for (const SceneObject* obj : world.Objects())
        if (auto* agent = obj->GetComponent<NavAgent>()) largest = std::max(largest, agent->radius);
    if (largest > 0) s.agentRadius = largest;
    mesh_ = detail::NavMesh::Build(NavGeometry::FromWorld(world), s);
    // Counts failed builds too, so agents give up paths over the old mesh, and SetDestination,
    // which builds at generation 0, does not try again on each call.
    ++generation_;
    return mesh_ != nullptr;
}

bool NavWorld::FindPath(const Vec3& start, const Vec3& end, std::vector<Vec3>& corners) const {
    corners.clear();
    return mesh_ && mesh_->FindPath(start, end, corners);
}

bool NavWorld::ClosestPoint(const Vec3& p, Vec3& onMesh) const {
    return mesh_ && mesh_->ClosestPoint(p, onMesh);
}

int NavWorld::PolygonCount() const {
    return mesh_ ? mesh_->PolygonCount() : 0;
}

}  // namespace rb
