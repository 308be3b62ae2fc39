#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

/** A trail that follows the ball in use while it lives and shares its parent (a carrying platform).
 */
class VFX_PlayerFollw : public rb::Component {
  public:
    /** The level's balls in ball order; the followed one is player[player_index]. */
    std::vector<rb::Ref<rb::SceneObject>> player;
    /** Read from "PLAYER_INDEX" once, when created. */
    int32_t player_index = 0;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
};
