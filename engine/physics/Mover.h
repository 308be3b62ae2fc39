#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace rb {

/**
 * Moves its object back and forth along waypoints at a set speed, once per physics step, as a
 * kinematic body (one is added when the object has none), so that bodies resting on it are
 * carried by friction and children ride along. The route starts at the object's position at
 * start-up, then the markers' world positions (read once, so markers may be children of the
 * moving object) or, without markers, the points.
 */
class Mover : public Component {
  public:
    std::vector<Vec3> points;
    std::vector<Ref<SceneObject>> markers;
    /** Metres per second along the route. */
    float speed = 2;
    /** Seconds to stand at each waypoint, the ends included. */
    float waitTime = 0;
    /** True: from the last waypoint straight back to the first; false: back and forth. */
    bool loop = false;

    void Reflect(Reflector& r) override;
    void OnStart() override;
    void OnPhysicsStep() override;

    const std::vector<Vec3>& Route() const { return route_; }

  private:
    void Advance(float dt);
    void NextTarget();

    std::vector<Vec3> route_;
    size_t target_ = 1;
    int direction_ = 1;
    float waitLeft_ = 0;
};

}  // namespace rb
