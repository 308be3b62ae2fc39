/*
 * Adds the box's edge lengths to the reflected fields, shape description and change check that it
 * takes over from Collider.
 */
#include "engine/physics/BoxCollider.h"

namespace rb {

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("size", size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Box);
    s.size = size;
    return s;
}

bool BoxCollider::Matches(const ColliderShape& s) const {
    return BaseMatches(s, ColliderShape::Kind::Box) && s.size == size;
}

}  // namespace rb
