#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rb {

/** How a track moves between two keys. */
enum class AnimEase : int32_t { Linear, Smooth, EaseIn, EaseOut, Step };

struct AnimKey {
    float time = 0;
    /** Up to four channels; a one-channel track uses x. */
    Vec4 value{0};
};

/**
 * One animated property: a reflected number or vector field of a component (or a transform
 * property) on the animator's object or on a descendant of it, keyed over the state's time.
 */
struct AnimTrack {
    /** Child path below the animator's object; empty for the object itself. */
    std::string path;
    /** Registered class name of the component, or "Transform". */
    std::string component;
    /** Reflected field (a number, Vec2, Vec3 or Vec4), or for "Transform" one of localPosition,
     *  localScale, localEuler. */
    std::string field;
    /** -1: all channels of the field; 0..3: only that channel (3 is a colour's alpha). */
    int32_t channel = -1;
    AnimEase ease = AnimEase::Linear;
    /** Sorted by time. */
    std::vector<AnimKey> keys;

    /** The value at time t: held at the first key before it and at the last key after it. */
    Vec4 Sample(float t) const;
};

/** Shapes a 0..1 fraction by an ease. */
float ApplyEase(AnimEase ease, float f);

}  // namespace rb
