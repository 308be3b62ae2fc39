#pragma once
#include "engine/physics/Collider.h"

namespace rb {

/** A sphere; its radius is scaled by the largest axis of the object's scale. */
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    void Reflect(Reflector& r) override;
    ColliderShape Shape() const override;
    bool Matches(const ColliderShape& s) const override;
};

}  // namespace rb
