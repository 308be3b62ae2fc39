#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rb {

/** Triangle mesh geometry shared by rendering and physics (indices in threes). */
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
};

}  // namespace rb
