#pragma once
#include "engine/core/Component.h"

/**
 * Merges, once before the first frame, the meshes of its object and of all its active
 * descendants into one mesh of its own, in world coordinates, and switches off the objects
 * that held them (they no longer draw, collide or act). The result is drawn through the
 * combining object's placement and material, so it sits where the parts were only when that
 * object is at the origin, unturned, at unit scale.
 */
class CombineMeshes : public rb::Component {
  public:
    /** Combines. */
    void OnStart() override;
};
