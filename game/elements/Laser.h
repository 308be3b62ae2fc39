#pragma once
#include "engine/core/Component.h"

namespace rb {
class LineRenderer;
}

/**
 * A beam drawn every frame from the emitter along its forward to the first solid thing in the
 * way, or 5000 units out. It only draws: what kills is the colliders the scene gives it.
 */
class Laser : public rb::Component {
  public:
    /** The line renderer on the laser's own object; points 0 and 1 are used. */
    rb::Ref<rb::LineRenderer> lr;

    /** How far the beam reaches when nothing is in its way. */
    static constexpr float kReach = 5000;

    void Reflect(rb::Reflector& r) override;
    /** Finds the line renderer. */
    void OnStart() override;
    /** Redraws the beam. */
    void OnFrame() override;
};
