#include "engine/physics/internal/SeamContacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <cmath>

namespace rb::detail {

namespace {
/** Pieces count as aligned when their faces agree to within this (metres). */
constexpr btScalar kPlaneTolerance = 0.005f;
/** Faces of two pieces are coplanar candidates within this cosine. */
constexpr btScalar kParallel = 0.9999f;
/**
 * Contacts closer to a face normal than this cosine are left alone. It must be tight: at
 * 6 m/s a normal tilted by only 0.01 rad (the rounded margin of a box edge) already asks for
 * 0.06 m/s of upward velocity.
 */
constexpr btScalar kOnFace = 1 - 1e-6f;

bool IsSeamCandidate(const btCollisionObjectWrapper* w) {
    const btCollisionObject* obj = w->getCollisionObject();
    return (obj->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK) &&
           obj->isStaticOrKinematicObject() &&
           w->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool IsTriangleOfMesh(const btCollisionObjectWrapper* w) {
    const btCollisionObject* obj = w->getCollisionObject();
    return (obj->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK) &&
           w->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

/** Index of the box face whose outward normal is closest to dir (local), as axis and sign. */
void FaceOf(const btVector3& localDir, int& axis, btScalar& sign) {
    axis = localDir.closestAxis();
    sign = localDir[axis] >= 0 ? 1 : -1;
}

/** True when q (world) lies on the face of the box along axis/sign, within the tolerance. */
bool OnFace(const btTransform& t, const btVector3& half, int axis, btScalar sign,
            const btVector3& q) {
    btVector3 local = t.invXform(q);
    if (std::abs(local[axis] - sign * half[axis]) > kPlaneTolerance) return false;
    for (int i = 0; i < 3; ++i)
        if (i != axis && std::abs(local[i]) > half[i] + kPlaneTolerance) return false;
    return true;
}

/** Finds, among the boxes of a collision object, one with a face through q along normal. */
bool HasFaceThrough(const btCollisionObject* obj, const btVector3& q, const btVector3& normal) {
    auto test = [&](const btCollisionShape* shape, const btTransform& t) {
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        btVector3 localN = t.getBasis().transpose() * normal;
        int axis;
        btScalar sign;
        FaceOf(localN, axis, sign);
        if (localN[axis] * sign < kParallel) return false;
        return OnFace(t, half, axis, sign, q);
    };
    const btCollisionShape* shape = obj->getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE)
        return test(shape, obj->getWorldTransform());
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (test(compound->getChildShape(i),
                 obj->getWorldTransform() * compound->getChildTransform(i)))
            return true;
    return false;
}

struct NeighbourQuery : btBroadphaseAabbCallback {
    const btCollisionObject* self;
    btVector3 q, normal;
    bool found = false;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == self || !obj->isStaticOrKinematicObject() || !obj->hasContactResponse())
            return true;
        found = HasFaceThrough(obj, q, normal);
        return !found;
    }
};
}  // namespace

void SeamContacts::Install() {
    gContactAddedCallback = &SeamContacts::OnContactAdded;
}

bool SeamContacts::OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0,
                                  int part0, int index0, const btCollisionObjectWrapper* w1,
                                  int part1, int index1) {
    (void)part0;
    (void)index0;
    if (IsTriangleOfMesh(w1)) {
        // Bullet puts the mesh second in its manifolds, as this utility expects.
        SmoothTriangle(cp, w1, w0, part1, index1);
    } else if (IsSeamCandidate(w1) && !IsSeamCandidate(w0)) {
        Snap(cp, w1, w0, true);
    } else if (IsSeamCandidate(w0) && !IsSeamCandidate(w1)) {
        Snap(cp, w0, w1, false);
    }
    return false;
}

void SeamContacts::SmoothTriangle(btManifoldPoint& cp, const btCollisionObjectWrapper* triWrap,
                                  const btCollisionObjectWrapper* otherWrap, int part, int index) {
    btVector3 before = cp.m_normalWorldOnB;
    btAdjustInternalEdgeContacts(cp, triWrap, otherWrap, part, index);
    if (cp.m_normalWorldOnB.dot(before) >= kOnFace) return;
    // The utility turns the normal only; when it turned it onto the triangle's own plane (a
    // flat joint), the contact is taken again along it.
    auto* tri = static_cast<const btTriangleShape*>(triWrap->getCollisionShape());
    const btTransform& t = triWrap->getWorldTransform();
    btVector3 faceN = t.getBasis() * (tri->m_vertices1[1] - tri->m_vertices1[0])
                                         .cross(tri->m_vertices1[2] - tri->m_vertices1[0]);
    if (faceN.length2() <= 0) return;
    faceN.normalize();
    if (faceN.dot(cp.m_normalWorldOnB) < 0) faceN = -faceN;
    if (faceN.dot(cp.m_normalWorldOnB) < kOnFace) return;
    Rederive(cp, triWrap, otherWrap, true, faceN, t * tri->m_vertices1[0]);
}

void SeamContacts::Snap(btManifoldPoint& cp, const btCollisionObjectWrapper* boxWrap,
                        const btCollisionObjectWrapper* otherWrap, bool boxIsB) {
    const btTransform& t = boxWrap->getWorldTransform();
    btVector3 half =
        static_cast<const btBoxShape*>(boxWrap->getCollisionShape())->getHalfExtentsWithMargin();
    btVector3 outward = boxIsB ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    btVector3 localN = t.getBasis().transpose() * outward;
    int axis;
    btScalar sign;
    FaceOf(localN, axis, sign);
    if (localN[axis] * sign >= kOnFace) return;  // a face contact already
    btVector3 faceLocal(0, 0, 0);
    faceLocal[axis] = sign;
    btVector3 faceN = t.getBasis() * faceLocal;
    btVector3 facePoint = t * (faceLocal * half[axis]);

    // The other body's origin, dropped onto the face plane, must lie on the (joined) surface.
    const btTransform& ot = otherWrap->getWorldTransform();
    btScalar height = (ot.getOrigin() - facePoint).dot(faceN);
    if (height <= 0) return;
    btVector3 q = ot.getOrigin() - faceN * height;
    if (!OnFace(t, half, axis, sign, q) &&
        !CoveredByNeighbour(q, faceN, boxWrap->getCollisionObject()))
        return;

    Rederive(cp, boxWrap, otherWrap, boxIsB, faceN, facePoint);
}

void SeamContacts::Rederive(btManifoldPoint& cp, const btCollisionObjectWrapper* surfaceWrap,
                            const btCollisionObjectWrapper* otherWrap, bool surfaceIsB,
                            const btVector3& faceN, const btVector3& facePoint) {
    // The contact along the face normal, from the other shape's deepest point below it.
    if (!otherWrap->getCollisionShape()->isConvex()) return;
    const btTransform& ot = otherWrap->getWorldTransform();
    auto* convex = static_cast<const btConvexShape*>(otherWrap->getCollisionShape());
    btVector3 deepest = ot * convex->localGetSupportingVertex(ot.getBasis().transpose() * -faceN);
    btScalar dist = (deepest - facePoint).dot(faceN);
    btVector3 onPlane = deepest - faceN * dist;
    cp.m_normalWorldOnB = surfaceIsB ? faceN : -faceN;
    cp.m_positionWorldOnA = surfaceIsB ? deepest : onPlane;
    cp.m_positionWorldOnB = surfaceIsB ? onPlane : deepest;
    cp.m_distance1 = dist;
    const btCollisionObject* surface = surfaceWrap->getCollisionObject();
    const btCollisionObject* other = otherWrap->getCollisionObject();
    const btCollisionObject* a = surfaceIsB ? other : surface;
    const btCollisionObject* b = surfaceIsB ? surface : other;
    cp.m_localPointA = a->getWorldTransform().invXform(cp.m_positionWorldOnA);
    cp.m_localPointB = b->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

bool SeamContacts::CoveredByNeighbour(const btVector3& q, const btVector3& normal,
                                      const btCollisionObject* self) {
    if (!world_) return false;
    NeighbourQuery query;
    query.self = self;
    query.q = q;
    query.normal = normal;
    btVector3 probe = q - normal * (2 * kPlaneTolerance);
    btVector3 pad(kPlaneTolerance, kPlaneTolerance, kPlaneTolerance);
    btVector3 lo = probe, hi = probe;
    lo.setMin(q);
    hi.setMax(q);
    world_->getBroadphase()->aabbTest(lo - pad, hi + pad, query);
    return query.found;
}

}  // namespace rb::detail
