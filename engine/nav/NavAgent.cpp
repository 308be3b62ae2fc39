/*
 * Moves an object along a list of path corners, one step per frame. SetDestination stores the goal
 * and plans; OnFrame plans again when the navmesh generation changes or the object is not where
 * the last step left it, then picks a speed, walks that far and turns. next_ is the corner being
 * walked to, and expected_ is the feet position that the next frame compares with.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace rb {

namespace {
constexpr float kSameDestination = 1e-3f;
constexpr float kArrived = 1e-3f;
/** Moved this far from its path by something else (a reset, a teleport): plan again. */
constexpr float kOffPath = 0.5f;
}  // namespace

void NavAgent::Reflect(Reflector& r) {
    r.Field("speed", speed);
    r.Field("acceleration", acceleration);
    r.Field("stoppingDistance", stoppingDistance);
    r.Field("radius", radius);
    r.Field("angularSpeed", angularSpeed);
    r.Field("baseOffset", baseOffset);
}

void NavAgent::OnDisable() {
    currentSpeed_ = 0;
    velocity_ = Vec3(0);
}

NavWorld* NavAgent::Nav() const {
    return GetWorld().Get<NavWorld>();
}

Vec3 NavAgent::Feet() const {
    return Object().Position() - Vec3(0, baseOffset, 0);
}

bool NavAgent::SetDestination(const Vec3& destination) {
    NavWorld* nav = Nav();
    if (!nav) return false;
    if (nav->Generation() == 0) nav->Build(GetWorld());  // nobody built one yet
    // The same goal on the same mesh returns the earlier result, a failure included, so repeated
    // calls start no new search.
    if (hasDestination_ && generation_ == nav->Generation() &&
        glm::length(destination - destination_) < kSameDestination)
        return planned_;
    destination_ = destination;
    hasDestination_ = true;
    return Plan();
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    planned_ = false;
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0;
    velocity_ = Vec3(0);
}

bool NavAgent::Plan() {
    NavWorld* nav = Nav();
    generation_ = nav ? nav->Generation() : 0;
    planned_ = nav && nav->FindPath(Feet(), destination_, corners_);
    // Corner 0 is the start itself, so the walk heads for corner 1.
    next_ = planned_ ? 1 : 0;
    expected_ = Feet();
    return planned_;
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    Vec3 pos = Feet();
    float total = glm::length(corners_[next_] - pos);
    for (size_t i = next_ + 1; i < corners_.size(); ++i)
        total += glm::length(corners_[i] - corners_[i - 1]);
    return total;
}

void NavAgent::OnFrame() {
    if (!hasDestination_) return;
    NavWorld* nav = Nav();
    float dt = GetWorld().GetTime().delta;
    if (!nav || dt <= 0) return;
    if (generation_ != nav->Generation() || glm::length(Feet() - expected_) > kOffPath) Plan();
    // Braking aims at the stopping distance, not the path's end. With acceleration 8, 0.25 left
    // caps the speed at sqrt(2 * 8 * 0.25) = 2.
    float left = RemainingDistance() - stoppingDistance;
    if (!HasPath() || left <= kArrived) {
        currentSpeed_ = 0;
        velocity_ = Vec3(0);
        return;
    }
    // Speed up towards speed, and never faster than lets it stop in the distance left.
    float target = std::min(speed, std::sqrt(2 * std::max(acceleration, 1e-3f) * left));
    float change = acceleration * dt;
    currentSpeed_ = std::clamp(target, currentSpeed_ - change, currentSpeed_ + change);
    Vec3 from = Feet();
    Vec3 pos = from;
    Walk(pos, std::min(currentSpeed_ * dt, left));
    Object().SetPosition(pos + Vec3(0, baseOffset, 0));
    expected_ = pos;
    velocity_ = (pos - from) / dt;
    Face(pos - from, dt);
}

// Spends distance leg by leg: 1.5 with a corner 1 away passes that corner and goes 0.5 into the
// next leg. A leg of length zero takes the lower branch, so the division is not reached with 0.
void NavAgent::Walk(Vec3& pos, float distance) {
    while (distance > 0 && next_ < corners_.size()) {
        Vec3 leg = corners_[next_] - pos;
        float length = glm::length(leg);
        if (length > distance) {
            pos += leg / length * distance;
            return;
        }
        pos = corners_[next_++];
        distance -= length;
    }
}

// Height is dropped so that slopes do not tilt the object; a step with almost no sideways part
// keeps the old rotation.
void NavAgent::Face(const Vec3& direction, float dt) {
    Vec3 flat(direction.x, 0, direction.z);
    if (glm::length(flat) < 1e-5f) return;
    Quat want = LookRotation(glm::normalize(flat));
    Object().SetRotation(RotateTowards(Object().Rotation(), want, angularSpeed * dt));
}

}  // namespace rb
