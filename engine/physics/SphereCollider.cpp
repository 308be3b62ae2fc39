/*
 * Reflects a sphere collider's radius after the base fields, and builds and compares shapes that
 * combine the base data with that radius.
 */
#include "engine/physics/SphereCollider.h"

namespace rb {

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Sphere);
    s.radius = radius;
    return s;
}

bool SphereCollider::Matches(const ColliderShape& s) const {
    return BaseMatches(s, ColliderShape::Kind::Sphere) && s.radius == radius;
}

}  // namespace rb
