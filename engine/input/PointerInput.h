#pragma once
#include "engine/core/Math.h"

namespace rb {

/** One pointer change of a frame, in window units (origin top-left). */
struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    /** 0 is the mouse; touches count from 1 in the order fingers came down. */
    int pointerId = 0;
    Vec2 position{0, 0};
};

}  // namespace rb
