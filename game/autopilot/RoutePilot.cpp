/*
 * Turns a route into one joystick deflection per call and, separately, a deflection into held
 * arrow keys. Steer first steps over legs whose end condition already holds, then steers for the
 * leg it stops on. The leg index, its start time and the anchor point carry over between calls, so
 * one pilot serves one run of a route. Watched objects are looked up afresh through the callback.
 */
#include "game/autopilot/RoutePilot.h"

#include <algorithm>
#include <cmath>

namespace {

// The leg's x holds the kind, so the ground point (x, z) sits in y and z.
rb::Vec2 Point(const rb::Vec4& leg) {
    return rb::Vec2(leg.y, leg.z);
}

bool Watches(float kind) {
    int k = static_cast<int>(kind);
    return k == RoutePilot::kNear || k == RoutePilot::kPast || k == RoutePilot::kRide;
}

bool Near(const std::optional<rb::Vec2>& at, rb::Vec2 point, float within) {
    return at && glm::length(*at - point) < within;
}

// Yaw 90 gives the direction (1, 0), so an object at x = 3 is past a point at x = 2. A missing
// object never counts as past, and the leg keeps holding.
bool Past(const std::optional<rb::Vec2>& at, rb::Vec2 point, float yawDegrees) {
    float yaw = glm::radians(yawDegrees);
    return at && glm::dot(*at - point, rb::Vec2(std::sin(yaw), std::cos(yaw))) > 0;
}

}  // namespace

rb::Vec2 Towards(rb::Vec2 at, rb::Vec2 target) {
    rb::Vec2 d = target - at;
    float distance = glm::length(d);
    // Stopping below 0.05 also keeps the division below away from zero. Further out, a distance of
    // 0.125 gives half deflection.
    if (distance < RoutePilot::kReach / 2) return rb::Vec2(0);
    return d / distance * std::min(1.0f, distance / RoutePilot::kEase);
}

RoutePilot::RoutePilot(std::vector<rb::Vec4> legs, rb::Vec2 start)
    : legs_(std::move(legs)), anchor_(start) {
    int next = 0;
    // Legs of kinds 0, 2, 1, 4 get the indices -1, 0, -1, 1, so the watched list needs one entry
    // per watching or riding leg, in order.
    for (const rb::Vec4& leg : legs_) watchOf_.push_back(Watches(leg.x) ? next++ : -1);
}

bool RoutePilot::LegDone(double t, rb::Vec2 ball, const WatchedAt& watched) const {
    const rb::Vec4& leg = legs_[leg_];
    switch (static_cast<int>(leg.x)) {
        case kGo:
            // A flight leg ends within 0.3 instead of 0.1.
            return glm::length(Point(leg) - ball) < kReach * (leg.w > 0 ? 3 : 1);
        case kWait:
            return t - legStart_ >= leg.w;
        case kNear:
            return Near(watched(WatchIndex()), Point(leg), leg.w);
        case kPast:
            return Past(watched(WatchIndex()), Point(leg), leg.w);
        case kRide:
            return Near(watched(WatchIndex()), Point(leg), leg.w);
        default:
            // An unknown kind ends at once, so it cannot stall the route.
            return true;
    }
}

void RoutePilot::Advance(double t) {
    const rb::Vec4& leg = legs_[leg_];
    int kind = static_cast<int>(leg.x);
    // The anchor is the leg's target, not the ball's position; waiting legs leave it alone, so
    // holds in a row keep the same spot.
    if (kind == kGo || kind == kRide) anchor_ = Point(leg);
    ++leg_;
    legStart_ = t;
}

rb::Vec2 RoutePilot::LegAxes(rb::Vec2 ball, const WatchedAt& watched) const {
    const rb::Vec4& leg = legs_[leg_];
    int kind = static_cast<int>(leg.x);
    if (kind == kGo) return Towards(ball, Point(leg));
    if (kind == kRide) {
        // Keep to the middle of the platform while it carries the ball.
        std::optional<rb::Vec2> platform = watched(WatchIndex());
        return platform ? Towards(ball, *platform) : rb::Vec2(0);
    }
    // Holding: stay where the last leg ended, whatever pushes the ball.
    return Towards(ball, anchor_);
}

rb::Vec2 RoutePilot::Steer(double t, rb::Vec2 ball, const WatchedAt& watched) {
    // A negative start means no call yet: the first leg's clock runs from the first Steer, not
    // from construction.
    if (legStart_ < 0) legStart_ = t;
    while (!Done() && LegDone(t, ball, watched)) Advance(t);
    return Done() ? Towards(ball, anchor_) : LegAxes(ball, watched);
}

int ArrowKeys::Axis(float value, float& carried) {
    carried += std::clamp(value, -1.0f, 1.0f);
    // A steady 0.4 gives the keys 0, 1, 0, 1, 0: two frames in five. The remainder stays within
    // half a key either way.
    int key = carried >= 0.5f ? 1 : carried <= -0.5f ? -1 : 0;
    carried -= static_cast<float>(key);
    return key;
}

ArrowKeys::Held ArrowKeys::Next(rb::Vec2 axes) {
    int h = Axis(axes.x, carried_.x);
    int v = Axis(axes.y, carried_.y);
    return {h<0, h> 0, v<0, v> 0};
}
