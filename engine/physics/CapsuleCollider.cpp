/*
 * Gives the physics a capsule's geometry from its fields and tells whether an already built shape
 * still agrees with them.
 */
#include "engine/physics/CapsuleCollider.h"

namespace rb {

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius);
    r.Field("height", height);
    r.Field("direction", direction);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Capsule);
    s.radius = radius;
    s.height = height;
    // Any direction outside 0..2 becomes y; Matches repeats this, or such a collider would be
    // rebuilt at each check.
    s.axis = direction < 0 || direction > 2 ? 1 : direction;
    return s;
}

bool CapsuleCollider::Matches(const ColliderShape& s) const {
    return BaseMatches(s, ColliderShape::Kind::Capsule) && s.radius == radius &&
           s.height == height && s.axis == (direction < 0 || direction > 2 ? 1 : direction);
}

}  // namespace rb
