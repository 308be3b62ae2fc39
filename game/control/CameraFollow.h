#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

/** The level camera: sits at the ball in use plus an offset every physics step, and holds still
 * while it is dead. */
class CameraFollow : public rb::Component {
  public:
    /** The level's balls in ball order; the followed one is player[player_index]. */
    std::vector<rb::Ref<rb::SceneObject>> player;
    /** World-space offset from the ball: above and behind it along z. */
    rb::Vec3 ofsset{0, 1.5f, -2};
    /** Read from "PLAYER_INDEX" once, when created. */
    int32_t player_index = 0;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
};
