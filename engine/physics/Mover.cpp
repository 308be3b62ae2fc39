/*
 * Carries a kinematic body along a route that OnStart fixes from the start position plus markers
 * or points. Each physics step spends its time in Advance on waiting and travelling, and
 * NextTarget picks the next waypoint at each arrival.
 */
#include "engine/physics/Mover.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"

namespace rb {

namespace {
/** Steps of 0.02 s and float positions do not sum exactly. */
constexpr float kSlack = 1e-5f;
}  // namespace

void Mover::Reflect(Reflector& r) {
    r.Field("points", points);
    r.Field("markers", markers);
    r.Field("speed", speed);
    r.Field("waitTime", waitTime);
    r.Field("loop", loop);
}

void Mover::OnStart() {
    route_.assign(1, Object().Position());
    if (!markers.empty()) {
        for (auto& m : markers)
            if (m) route_.push_back(m->Position());
    } else {
        route_.insert(route_.end(), points.begin(), points.end());
    }
    target_ = 1;
    direction_ = 1;
    waitLeft_ = 0;
    PhysicsBody* body = GetComponent<PhysicsBody>();
    if (!body) body = &Object().AddComponent<PhysicsBody>();
    body->isKinematic = true;
}

void Mover::OnPhysicsStep() {
    // The negated test also stops a NaN speed; Advance divides by speed and needs a second
    // waypoint.
    if (route_.size() < 2 || !(speed > 0)) return;
    Advance(GetWorld().GetTime().delta);
}

void Mover::Advance(float dt) {
    Vec3 pos = Object().Position();
    // Time left over on reaching a waypoint counts towards its wait and the next leg; bounded,
    // as one step cannot pass every waypoint more than twice.
    for (size_t guard = 0; guard < 2 * route_.size() + 2 && dt > 0; ++guard) {
        if (waitLeft_ > 0) {
            float spent = std::min(waitLeft_, dt);
            waitLeft_ -= spent;
            dt -= spent;
            if (waitLeft_ > kSlack) break;
            waitLeft_ = 0;
        }
        Vec3 to = route_[target_];
        float gap = glm::length(to - pos);
        float reach = speed * dt;
        if (gap > reach + kSlack) {
            pos += (to - pos) / gap * reach;
            break;
        }
        pos = to;
        // With speed 2 and 0.02 s left, a gap of 0.01 m takes 0.005 s, so 0.015 s remain for the
        // wait and the next leg.
        dt -= gap / speed;
        NextTarget();
        waitLeft_ = waitTime;
    }
    Object().SetPosition(pos);
}

void Mover::NextTarget() {
    size_t last = route_.size() - 1;
    if (loop) {
        target_ = target_ == last ? 0 : target_ + 1;
        return;
    }
    // With three waypoints the targets run 1, 2, 1, 0, 1: the sign turns at an end before it is
    // added, so the index stays in range.
    if (target_ == last) direction_ = -1;
    if (target_ == 0) direction_ = 1;
    target_ = static_cast<size_t>(static_cast<int>(target_) + direction_);
}

}  // namespace rb
