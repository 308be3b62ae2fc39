#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/level/BallRoster.h"

/**
 * A carrying platform's trigger volume: while the ball in use (that very object, whatever the
 * tag) is inside it, the ball is a child of the platform and moves with it.
 */
class PlateformAttachPlayer : public rb::Component {
  public:
    /** The level's balls in ball order. */
    level::Balls player;
    int32_t player_index = 0;

    void Reflect(rb::Reflector& r) override;
    /** Reads the ball in use. */
    void OnCreate() override;
    /** The ball in use entering becomes a child of the platform, keeping its world position. */
    void OnTriggerEnter(rb::Collider& other) override;
    /** The ball in use leaving goes back to the top level, keeping its world position. */
    void OnTriggerLeave(rb::Collider& other) override;

  private:
    /** The ball in use when it is other's object, else nullptr. */
    rb::SceneObject* Ball(rb::Collider& other) const;
};
