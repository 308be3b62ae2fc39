#pragma once
#include "engine/physics/Collider.h"

namespace rb {

/** An oriented box: size is the full edge lengths in local space, scaled by the object. */
class BoxCollider : public Collider {
  public:
    Vec3 size{1, 1, 1};

    void Reflect(Reflector& r) override;
    ColliderShape Shape() const override;
    bool Matches(const ColliderShape& s) const override;
};

}  // namespace rb
