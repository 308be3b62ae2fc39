#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

/**
 * Closed-loop steering along an autopilot route: each frame it looks at where the ball is (and
 * where the watched objects are) and gives the joystick deflection for the leg it is on, so a
 * push, a platform or a jump does not throw the rest of the route off.
 */
class RoutePilot {
  public:
    enum Kind { kGo = 0, kWait = 1, kNear = 2, kPast = 3, kRide = 4 };
    /** Where watched object k is on the ground plane (x, z); nullopt when it is gone. */
    using WatchedAt = std::function<std::optional<rb::Vec2>(int k)>;

    /** A point counts as reached this close (x, z). */
    static constexpr float kReach = 0.1f;
    /** Closer than this to its target the deflection shrinks, so the ball does not overshoot. */
    static constexpr float kEase = 0.25f;

    RoutePilot(std::vector<rb::Vec4> legs, rb::Vec2 start);

    /** The deflection (h along +x, v along +z) for time t with the ball at ball (x, z). */
    rb::Vec2 Steer(double t, rb::Vec2 ball, const WatchedAt& watched);
    /** True once every leg is done. */
    bool Done() const { return leg_ >= legs_.size(); }
    /** The leg being taken (legs.size() when done). */
    size_t Leg() const { return leg_; }

  private:
    bool LegDone(double t, rb::Vec2 ball, const WatchedAt& watched) const;
    void Advance(double t);
    rb::Vec2 LegAxes(rb::Vec2 ball, const WatchedAt& watched) const;
    int WatchIndex() const { return watchOf_[leg_]; }

    std::vector<rb::Vec4> legs_;
    std::vector<int> watchOf_;
    size_t leg_ = 0;
    double legStart_ = -1;
    rb::Vec2 anchor_;
};

/** The deflection towards target from at, full beyond RoutePilot::kEase, none within kReach / 2. */
rb::Vec2 Towards(rb::Vec2 at, rb::Vec2 target);

/**
 * The arrow keys a player would hold for a joystick deflection: at most one of left/right and
 * one of up/down. Keys are all or nothing, so a part deflection is held for that share of the
 * frames (an error carried from frame to frame, per axis).
 */
class ArrowKeys {
  public:
    /** Which keys are held: left, right, down, up. */
    struct Held {
        bool left = false, right = false, down = false, up = false;
    };
    /** The keys to hold this frame for the deflection axes (h along +x, v along +z). */
    Held Next(rb::Vec2 axes);

  private:
    static int Axis(float value, float& carried);
    rb::Vec2 carried_{0};
};
