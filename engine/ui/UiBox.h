#pragma once
#include "engine/core/Math.h"

namespace rb {

/** An axis-aligned rectangle in window units, origin top-left, y down. */
struct UiBox {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    UiBox Intersect(const UiBox& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

}  // namespace rb
