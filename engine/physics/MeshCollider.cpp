/*
 * Describes a mesh collider to the physics: Shape captures the current mesh and options, and
 * Matches tells later whether that capture still holds.
 */
#include "engine/physics/MeshCollider.h"

namespace rb {

void MeshCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("convex", convex);
}

MeshCollider::MeshSource& MeshCollider::Source() {
    static MeshSource source;
    return source;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Mesh);
    s.mesh = mesh_;
    if (!s.mesh && Source()) s.mesh = Source()(Object());
    s.convex = convex;
    return s;
}

bool MeshCollider::Matches(const ColliderShape& s) const {
    if (!BaseMatches(s, ColliderShape::Kind::Mesh) || s.convex != convex) return false;
    // Repeats the choice made in Shape and compares mesh pointers, not geometry.
    return s.mesh == (mesh_ || !Source() ? mesh_ : Source()(Object()));
}

}  // namespace rb
