/*
 * Turns collider triangles into a Detour navmesh with Recast and answers path queries on it. Build
 * runs its steps in a fixed order: ConfigFor converts the settings to voxels, Voxelise fills a
 * heightfield, Polygonise makes polygons from its walkable part and MakeDetourData packs them into
 * one block for Detour. RecastParts carries the intermediate results from step to step. Queries
 * first snap their points to the mesh through Nearest, with the extents and filter that Build set.
 */
#include "engine/nav/internal/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rb::detail {

namespace {
// Size of the polygon buffer in FindPath. A longer route is cut off here, and FindPath then treats
// the last polygon as the farthest one reached.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 64;
// Ties MakeDetourData, which sets this flag on polygons, to the query filter in Build, which
// accepts only polygons that have it.
constexpr unsigned short kWalkFlag = 1;

/** Frees Recast's intermediate results however the build ends. */
struct RecastParts {
    // All start as null because a step that fails leaves the later ones unset, and Recast's free
    // functions accept null.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig ConfigFor(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards more clearance. A
    // radius of 0.5 with cells of 0.2 is 2.5 cells, which becomes 3, or 0.6 metres.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: with cells of 0.2, 64 cells are 2.56 square metres and 400 are 16.
    // Smaller isolated regions than the first are dropped; those below the second are merged into
    // a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    int nv = static_cast<int>(g.vertices.size() / 3);
    rcCalcBounds(g.vertices.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool Voxelise(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg, RecastParts& p) {
    int nv = static_cast<int>(g.vertices.size() / 3);
    int nt = static_cast<int>(g.TriangleCount());
    p.solid = rcAllocHeightfield();
    if (!p.solid || !rcCreateHeightfield(&ctx, *p.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                         cfg.cs, cfg.ch))
        return false;
    // Recast marks the triangles that are flat enough and leaves the others as they are, hence the
    // null start. It looks only at the slope, so the loop that clears obstacles has to come after
    // it.
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(),
                            nt, areas.data());
    for (int i = 0; i < nt; ++i)
        if (!g.walkable[i]) areas[i] = RC_NULL_AREA;  // obstacles: solid, never walked on
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt,
                              *p.solid, cfg.walkableClimb))
        return false;
    // Runs first because it can make low spans just above walkable ground walkable; the next two
    // then take that away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.solid);
    return true;
}

bool Polygonise(rcContext& ctx, const rcConfig& cfg, RecastParts& p) {
    p.compact = rcAllocCompactHeightfield();
    if (!p.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                 *p.solid, *p.compact))
        return false;
    // Shrinks the walkable area by the agent's radius, so that a path for a point keeps the whole
    // agent off the walls. Regions must be built from the shrunken area.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.compact)) return false;
    if (!rcBuildDistanceField(&ctx, *p.compact)) return false;
    if (!rcBuildRegions(&ctx, *p.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    p.contours = rcAllocContourSet();
    if (!p.contours ||
        !rcBuildContours(&ctx, *p.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.contours))
        return false;
    p.polys = rcAllocPolyMesh();
    if (!p.polys || !rcBuildPolyMesh(&ctx, *p.contours, cfg.maxVertsPerPoly, *p.polys))
        return false;
    p.detail = rcAllocPolyMeshDetail();
    return p.detail && rcBuildPolyMeshDetail(&ctx, *p.polys, *p.compact, cfg.detailSampleDist,
                                             cfg.detailSampleMaxError, *p.detail);
}

bool MakeDetourData(const rcConfig& cfg, const NavBuildSettings& s, RecastParts& p,
                    unsigned char*& data, int& size) {
    rcPolyMesh& pm = *p.polys;
    // Erosion and region filtering can leave nothing, even when some triangles were walkable.
    if (pm.npolys == 0) return false;
    // Recast leaves the flags at 0, and the query filter would reject every such polygon.
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = p.detail->meshes;
    params.detailVerts = p.detail->verts;
    params.detailVertsCount = p.detail->nverts;
    params.detailTris = p.detail->tris;
    params.detailTriCount = p.detail->ntris;
    // Detour takes these three in world units, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    return dtCreateNavMeshData(&params, &data, &size);
}
}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry,
                                        const NavBuildSettings& settings) {
    // Also keeps empty geometry away from the bounds calculation, which reads the first vertex.
    if (!geometry.HasWalkable()) return nullptr;
    rcContext ctx(false);
    rcConfig cfg = ConfigFor(geometry, settings);
    RecastParts parts;
    unsigned char* data = nullptr;
    int size = 0;
    if (!Voxelise(ctx, geometry, cfg, parts) || !Polygonise(ctx, cfg, parts) ||
        !MakeDetourData(cfg, settings, parts, data, size))
        return nullptr;
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh frees the block itself, but only once init has succeeded;
    // until then it belongs to this function.
    if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    nav->query_ = dtAllocNavMeshQuery();
    // A search that needs more than 2048 nodes ends in a partial path, which FindPath accepts. On
    // failure here, the destructor releases the mesh along with its data.
    if (!nav->query_ || dtStatusFailed(nav->query_->init(nav->mesh_, 2048))) return nullptr;
    nav->filter_.setIncludeFlags(kWalkFlag);
    // Half sizes of the box searched around a point. Radius 0.5 and height 1 give 2 sideways and 4
    // up and down; radius 0.75 gives 3 sideways.
    nav->extents_[0] = nav->extents_[2] = std::max(2.0f, settings.agentRadius * 4);
    nav->extents_[1] = std::max(4.0f, settings.agentHeight * 2);
    return nav;
}

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

dtPolyRef NavMesh::Nearest(const Vec3& p, Vec3& onMesh) const {
    dtPolyRef ref = 0;
    float nearest[3];
    // The search also succeeds when no polygon is in range, leaving ref at 0, so both are checked.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, extents_, &filter_, &ref, nearest)) || !ref)
        return 0;
    onMesh = Vec3(nearest[0], nearest[1], nearest[2]);
    return ref;
}

bool NavMesh::ClosestPoint(const Vec3& p, Vec3& onMesh) const {
    return Nearest(p, onMesh) != 0;
}

bool NavMesh::FindPath(const Vec3& start, const Vec3& end, std::vector<Vec3>& corners) const {
    corners.clear();
    Vec3 from, to;
    dtPolyRef startRef = Nearest(start, from);
    dtPolyRef endRef = Nearest(end, to);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, &from.x, &to.x, &filter_, polys, &count,
                                        kMaxPathPolys)) ||
        count == 0)
        return false;
    if (polys[count - 1] != endRef) {
        // Not reachable: head for the nearest point of the last polygon reached.
        float closest[3];
        if (dtStatusSucceed(query_->closestPointOnPoly(polys[count - 1], &to.x, closest, nullptr)))
            to = Vec3(closest[0], closest[1], closest[2]);
    }
    float straight[kMaxCorners * 3];
    int n = 0;
    // Pulls the route tight inside the polygon corridor, leaving corners only at its ends and
    // where it bends, up to kMaxCorners.
    if (dtStatusFailed(query_->findStraightPath(&from.x, &to.x, polys, count, straight, nullptr,
                                                nullptr, &n, kMaxCorners)))
        return false;
    for (int i = 0; i < n; ++i)
        corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    return !corners.empty();
}

int NavMesh::PolygonCount() const {
    const dtNavMesh* m = mesh_;
    int total = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        // Tile slots not in use have no header.
        if (tile && tile->header) total += tile->header->polyCount;
    }
    return total;
}

}  // namespace rb::detail
