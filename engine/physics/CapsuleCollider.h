#pragma once
#include "engine/physics/Collider.h"

namespace rb {

/**
 * A capsule along one local axis (direction 0 = x, 1 = y, 2 = z); height is tip to tip. The
 * object's scale along the axis scales the height, the larger of the other two the radius.
 */
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2;
    int32_t direction = 1;

    void Reflect(Reflector& r) override;
    ColliderShape Shape() const override;
    bool Matches(const ColliderShape& s) const override;
};

}  // namespace rb
