/*
 * Evaluates a track at a given time by finding the keys on both sides, shaping the fraction
 * between them with the track's ease and mixing their values. Sampling relies on the keys being
 * sorted by time.
 */
#include "engine/anim/AnimTrack.h"

#include <algorithm>

namespace rb {

float ApplyEase(AnimEase ease, float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    switch (ease) {
        case AnimEase::Linear:
            return f;
        case AnimEase::Smooth:
            return f * f * (3 - 2 * f);
        case AnimEase::EaseIn:
            return f * f * f;
        case AnimEase::EaseOut: {
            float g = 1 - f;
            return 1 - g * g * g;
        }
        case AnimEase::Step:
            return f < 1 ? 0.0f : 1.0f;
    }
    return f;
}

Vec4 AnimTrack::Sample(float t) const {
    if (keys.empty()) return Vec4(0);
    // Written so that a NaN time lands on the first key rather than past the last.
    if (!(t > keys.front().time)) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const AnimKey& k) { return v < k.time; });
    // The checks above leave t strictly inside the key range, so a previous key exists and next is
    // not the end. Keys at 1 and 3 with t at 1.5 give a fraction of 0.25, which Smooth turns into
    // about 0.156.
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (t - prev->time) / span : 1.0f;
    return glm::mix(prev->value, next->value, ApplyEase(ease, f));
}

}  // namespace rb
