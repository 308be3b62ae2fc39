#pragma once
#include <cstdint>

namespace rb {

/** What the last frame drew, counted the same way by every backend. */
struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int shadowDrawCalls = 0;
    int uiDrawCalls = 0;
    /** Mesh renderers drawn in the main pass and those culled as outside the view. */
    int visibleObjects = 0;
    int culledObjects = 0;
    int particles = 0;
    int uiQuads = 0;
};

}  // namespace rb
