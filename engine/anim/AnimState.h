#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimTrack.h"
#include "engine/core/ReflectTypes.h"

namespace rb {

/**
 * A named state of an animator: it runs for length seconds, then holds its last pose, loops,
 * or moves on to the state named next. In scene data:
 *   {"name": "FadeIn", "length": 0.5, "loop": false, "next": "",
 *    "tracks": [{"path": "", "component": "Image", "field": "color", "channel": 3,
 *                "ease": "smooth", "keys": [[0, 0], [0.5, 1]]}]}
 * A key is [time, number] or [time, [x, y, z(, w)]]; ease is linear, smooth, easeIn, easeOut
 * or step.
 */
struct AnimState {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;
    std::vector<AnimTrack> tracks;
};

/** From state from (or "*" for any state), trigger leads to state to. */
struct AnimTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

const FieldType* AnimStateFieldType();
const FieldType* AnimTransitionFieldType();

template <>
struct FieldTraits<AnimState> {
    static const FieldType* Get() { return AnimStateFieldType(); }
};
template <>
struct FieldTraits<AnimTransition> {
    static const FieldType* Get() { return AnimTransitionFieldType(); }
};

}  // namespace rb
