#pragma once
#include <vector>

#include "engine/core/Component.h"

/**
 * The route a level carries for the autopilot: joystick deflections held in turn, each for a
 * number of seconds of game time. Authored from the course geometry; the ball's speed is set,
 * not accelerated, so a deflection held for t seconds moves it a known distance.
 */
class AutopilotRoute : public rb::Component {
  public:
    /** (h, v, seconds): horizontal and vertical deflection in [-1, 1] and how long to hold it. */
    std::vector<rb::Vec3> steps;

    void Reflect(rb::Reflector& r) override;

    /** Seconds from the first step's start to the last step's end. */
    float Duration() const;
    /** The deflection to hold t seconds after the route began; (0, 0) outside the route. */
    rb::Vec2 AxesAt(double t) const;
};
