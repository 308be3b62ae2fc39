#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/**
 * The route a level carries for the autopilot: legs taken in turn, each (kind, x, z, value).
 * Kinds: 0 roll to (x, z) (value 1 for a flight); 1 hold still for value seconds; 2 hold until
 * the next watched object is within value of (x, z); 3 hold until it has gone past (x, z) in the
 * direction of yaw value (degrees, 0 along +z); 4 ride the next watched object (a platform)
 * until it is within value of (x, z). Authored from the course description.
 */
class AutopilotRoute : public rb::Component {
  public:
    std::vector<rb::Vec4> legs;
    /** The objects of the watching and riding legs, in the order of those legs. */
    std::vector<rb::Ref<rb::SceneObject>> watched;

    void Reflect(rb::Reflector& r) override;
};
