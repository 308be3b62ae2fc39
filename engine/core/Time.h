#pragma once
#include <cstdint>

namespace rb {

/** Frame and physics timing of a World. */
struct Time {
    /** Length of a physics step in seconds of game time. */
    static constexpr float kPhysicsStep = 0.02f;
    /** At most this many physics steps run in one frame; time beyond is dropped. */
    static constexpr int kMaxStepsPerFrame = 8;

    /** Seconds of game time of this frame (scaled); the step length inside a physics step. */
    float delta = 0;
    /** Real seconds of this frame, before scaling. */
    float unscaledDelta = 0;
    /** Global time scale: 0 stands the game still (no physics, delayed calls and waits). */
    float scale = 1;
    /** Scaled seconds since the world started. */
    double time = 0;
    /** Real seconds since the world started, suspended stretches excluded. */
    double unscaledTime = 0;
    uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace rb
