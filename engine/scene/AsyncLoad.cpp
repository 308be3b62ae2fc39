/*
 * Reports load progress as 1 once done, otherwise the loader's figure limited by a cap.
 */
#include "engine/scene/AsyncLoad.h"

#include <algorithm>

namespace rb {

float AsyncLoad::Progress() const {
    if (done_) return 1.0f;
    return std::min(progress_.load(std::memory_order_relaxed),
                    cap_.load(std::memory_order_relaxed));
}

}  // namespace rb
