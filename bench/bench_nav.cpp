// Navmesh building for a 100 m x 20 m level through the adapter, against raw Recast/Detour on
// the same triangles in the same run; and a path query across it.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/RegisterNav.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"

namespace {

using namespace rb;

/**
 * A course 100 m long and 20 m wide: 50 walkable floor pieces of 2 m x 20 m, three raised
 * platforms, and 60 obstacles (walls and blocks) scattered over it.
 */
std::unique_ptr<World> Level() {
    // The component types must be known before the boxes below are added. Only the nav module goes
    // into this world, as the colliders serve purely as geometry and nothing is simulated.
    RegisterPhysicsComponents();
    RegisterNavComponents();
    auto w = std::make_unique<World>();
    w->AddModule(std::make_unique<NavWorld>());
    auto box = [&](Vec3 at, Vec3 size, bool walkable) {
        SceneObject& obj = w->CreateObject("Piece");
        obj.SetPosition(at);
        auto& b = obj.AddComponent<BoxCollider>();
        b.size = size;
        b.walkable = walkable;
    };
    // Centres at x = 1, 3, ... 99 make the pieces meet edge to edge from 0 to 100. Centre height
    // -0.5 with thickness 1 puts the walking surface at y = 0.
    for (int i = 0; i < 50; ++i) box(Vec3(2 * i + 1, -0.5f, 10), Vec3(2, 1, 20), true);
    // Platforms at x = 20, 50 and 80, with their tops 0.3 above the floor.
    for (int i = 0; i < 3; ++i) box(Vec3(20 + 30 * i, 0.15f, 15), Vec3(8, 0.3f, 6), true);
    for (int i = 0; i < 60; ++i) {
        // A fixed scatter instead of random numbers, so every benchmark gets the same level. x
        // stays within 3 to 96 and z within 2 to 17; i = 1 gives x = 3 + 37 = 40 and z = 2 + 53 %
        // 16 = 7.
        float x = 3 + (i * 37 % 94);
        float z = 2 + (i * 53 % 16);
        // Every third obstacle is a long thin wall: 20 walls and 40 blocks, all standing on the
        // floor and 2 high.
        bool wall = i % 3 == 0;
        box(Vec3(x, 1, z), wall ? Vec3(0.5f, 2, 6) : Vec3(1.5f, 2, 1.5f), false);
    }
    return w;
}

void BM_NavBuild100x20_Adapter(benchmark::State& state) {
    auto w = Level();
    NavWorld& nav = *w->Get<NavWorld>();
    // Build is handed the world and not a triangle list, so gathering the geometry counts here,
    // while the raw benchmark does it before timing starts.
    for (auto _ : state) benchmark::DoNotOptimize(nav.Build(*w));
    state.counters["polygons"] = nav.PolygonCount();
}
BENCHMARK(BM_NavBuild100x20_Adapter)->Unit(benchmark::kMillisecond);

/** The Recast pipeline called directly, with the adapter's settings, on the same triangles. */
dtNavMesh* RawBuild(const NavGeometry& g, const NavBuildSettings& s) {
    // False turns off Recast's logging and timers, which would add to the measured time.
    rcContext ctx(false);
    rcConfig cfg;
    // Fields not set below stay 0, among them the tile and border sizes, which suits a single
    // untiled mesh.
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Agent sizes become whole voxels, rounded to the strict side: height and radius up, climb
    // down. For example, a radius of 0.5 with 0.2 cells counts as 3 cells, and a climb of 0.5 with
    // 0.2 high cells as 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas are in cells: isolated regions below the first are dropped, and regions below the
    // second are merged into a neighbour where possible.
    cfg.minRegionArea = 64;
    cfg.mergeRegionArea = 400;
    // Six is the most vertices Detour accepts per polygon; a larger value would make the creation
    // of its data fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    int nv = static_cast<int>(g.vertices.size() / 3);
    int nt = static_cast<int>(g.TriangleCount());
    rcCalcBounds(g.vertices.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    rcHeightfield* solid = rcAllocHeightfield();
    rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    // The marking call only sets triangles that are flat enough and leaves the others alone, so
    // they must start as null.
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(),
                            nt, areas.data());
    // An obstacle's flat top passes the slope test, so its mark is taken back here. The triangle
    // is still rasterised and blocks the way.
    for (int i = 0; i < nt; ++i)
        if (!g.walkable[i]) areas[i] = RC_NULL_AREA;
    rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt, *solid,
                         cfg.walkableClimb);
    // The filters work on the solid spans, so they come before the compact field is built. The
    // first may make spans walkable again; the next two take away ledges and places without
    // headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
    rcFreeHeightField(solid);
    // Shrinks the walkable area by the agent's radius, so that a path for the agent's centre keeps
    // clear of walls.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    // The region builder reads this distance field, so it has to exist first.
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
    rcContourSet* cset = rcAllocContourSet();
    rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset);
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh);
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                          *dmesh);
    // Detour's default filter passes over polygons whose flags are 0, so without this no query
    // would find any.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in world units, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Copies everything it needs into one block, so the Recast meshes that params points into can
    // be freed afterwards.
    dtCreateNavMeshData(&params, &data, &size);
    dtNavMesh* mesh = dtAllocNavMesh();
    // The flag hands the block to the mesh, and dtFreeNavMesh releases both.
    mesh->init(data, size, DT_TILE_FREE_DATA);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    return mesh;
}

void BM_NavBuild100x20_RawRecast(benchmark::State& state) {
    auto w = Level();
    NavGeometry g = NavGeometry::FromWorld(*w);  // the same triangles, gathered once
    NavBuildSettings s;
    // Freeing the mesh is timed along with building it.
    for (auto _ : state) dtFreeNavMesh(RawBuild(g, s));
}
BENCHMARK(BM_NavBuild100x20_RawRecast)->Unit(benchmark::kMillisecond);

void BM_NavPathAcross_Adapter(benchmark::State& state) {
    auto w = Level();
    NavWorld& nav = *w->Get<NavWorld>();
    nav.Build(*w);
    std::vector<Vec3> corners;
    for (auto _ : state)
        benchmark::DoNotOptimize(nav.FindPath(Vec3(1, 0, 1), Vec3(99, 0, 19), corners));
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavPathAcross_Adapter)->Unit(benchmark::kMicrosecond);

void BM_NavPathAcross_RawDetour(benchmark::State& state) {
    auto w = Level();
    dtNavMesh* mesh = RawBuild(NavGeometry::FromWorld(*w), NavBuildSettings{});
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // The second argument caps the search nodes of a single query.
    query->init(mesh, 2048);
    dtQueryFilter filter;
    // ext holds half sizes: the nearest polygon is looked for within 2 m sideways and 4 m up or
    // down. a and b are the end points of the adapter's query.
    const float ext[3] = {2, 4, 2}, a[3] = {1, 0, 1}, b[3] = {99, 0, 19};
    dtPolyRef polys[256];
    float straight[64 * 3];
    int n = 0;
    for (auto _ : state) {
        dtPolyRef ra, rb;
        float pa[3], pb[3];
        query->findNearestPoly(a, ext, &filter, &ra, pa);
        query->findNearestPoly(b, ext, &filter, &rb, pb);
        int count = 0;
        // Gives a corridor of at most 256 polygons between the snapped ends; the next call pulls
        // it straight into at most 64 corners.
        query->findPath(ra, rb, pa, pb, &filter, polys, &count, 256);
        query->findStraightPath(pa, pb, polys, count, straight, nullptr, nullptr, &n, 64);
        benchmark::DoNotOptimize(n);
    }
    state.counters["corners"] = n;
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}
BENCHMARK(BM_NavPathAcross_RawDetour)->Unit(benchmark::kMicrosecond);

}  // namespace
