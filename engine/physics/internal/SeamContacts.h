#pragma once
// Internal: smooths contacts where a body crosses the joint of two coplanar pieces of floor (or
// wall), so that a rolling ball does not hop at tile seams.
#include <btBulletDynamicsCommon.h>

namespace rb::detail {

/**
 * Contacts of boxes and triangle meshes that carry CF_CUSTOM_MATERIAL_CALLBACK come through
 * here as Bullet adds them. A box contact found on an edge of a face is turned to that face's
 * normal when the other body stands over that face or over a coplanar face of a neighbouring
 * box: the pieces then act as one flat surface. Real edges (nothing coplanar beyond) are left
 * alone, so balls still roll off them. Triangle meshes use Bullet's internal-edge data.
 */
class SeamContacts {
  public:
    /** Installs the contact callback (process-wide, idempotent). */
    static void Install();
    /** The world whose broadphase finds neighbouring pieces while it steps. */
    static void SetWorld(btCollisionWorld* world) { world_ = world; }

  private:
    static bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0,
                               int index0, const btCollisionObjectWrapper* w1, int part1,
                               int index1);
    static void SmoothTriangle(btManifoldPoint& cp, const btCollisionObjectWrapper* tri,
                               const btCollisionObjectWrapper* other, int part, int index);
    static void Snap(btManifoldPoint& cp, const btCollisionObjectWrapper* box,
                     const btCollisionObjectWrapper* other, bool boxIsB);
    static void Rederive(btManifoldPoint& cp, const btCollisionObjectWrapper* surface,
                         const btCollisionObjectWrapper* other, bool surfaceIsB,
                         const btVector3& faceN, const btVector3& facePoint);
    static bool CoveredByNeighbour(const btVector3& q, const btVector3& normal,
                                   const btCollisionObject* self);
    static inline btCollisionWorld* world_ = nullptr;
};

}  // namespace rb::detail
