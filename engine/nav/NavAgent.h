#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace rb {

class NavWorld;

/**
 * Walks its object over the navmesh of the world's NavWorld towards a destination, every
 * frame: it speeds up at acceleration to speed, slows down to stop at stoppingDistance from
 * the destination and turns to face where it goes. The object's position is the point on the
 * navmesh raised by baseOffset.
 */
class NavAgent : public Component {
  public:
    float speed = 3.5f;
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f;
    /** Degrees per second of turning towards the way it walks. */
    float angularSpeed = 120;
    float baseOffset = 0;

    void Reflect(Reflector& r) override;
    void OnDisable() override;
    void OnFrame() override;

    /**
     * Plans a path to destination (once per new destination: the same one again does not
     * re-plan). False when no path can be planned (no navmesh, or either end off it); an
     * unreachable destination gives a path to the reachable point nearest to it.
     */
    bool SetDestination(const Vec3& destination);
    /** Stops and forgets the destination. */
    void ResetPath();
    bool HasPath() const { return corners_.size() >= 2 && next_ < corners_.size(); }
    Vec3 Destination() const { return destination_; }
    /** Along the path from the agent to its end. */
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity_; }
    const std::vector<Vec3>& Corners() const { return corners_; }

  private:
    NavWorld* Nav() const;
    bool Plan();
    Vec3 Feet() const;
    void Walk(Vec3& pos, float distance);
    void Face(const Vec3& direction, float dt);

    std::vector<Vec3> corners_;
    size_t next_ = 0;
    Vec3 destination_{0, 0, 0};
    Vec3 expected_{0, 0, 0};
    bool hasDestination_ = false;
    bool planned_ = false;
    uint32_t generation_ = 0;
    float currentSpeed_ = 0;
    Vec3 velocity_{0, 0, 0};
};

}  // namespace rb
