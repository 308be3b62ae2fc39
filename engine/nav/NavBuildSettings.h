#pragma once

namespace rb {

/** How finely a navmesh is built and for what size of walker. */
struct NavBuildSettings {
    /** Voxel size across and up (metres). */
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentHeight = 1.0f;
    /** Walkable areas keep this far from walls and edges (the largest NavAgent's radius wins). */
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
};

}  // namespace rb
