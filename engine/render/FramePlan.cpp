/*
 * Returns a frame plan to its defaults for reuse; the emptied vectors keep their allocated memory.
 */
#include "engine/render/FramePlan.h"

namespace rb {

void FramePlan::Clear() {
    globals = FrameGlobals{};
    instances.clear();
    shadowBatches.clear();
    opaqueBatches.clear();
    transparentBatches.clear();
    effects.clear();
    blendedEffectCount = 0;
    ui.clear();
    uiBatches.clear();
    stats = RenderStats{};
}

}  // namespace rb
