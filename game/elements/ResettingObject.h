#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/level/BallRoster.h"

/**
 * What scenery and bosses that reset share: the object vanishes at once when the ball in use
 * touches its trigger volume or dies, and comes back at its start point, under the start
 * point's parent, 1.5 s of game time later. It never moves the ball or touches the lives.
 */
class ResettingObject : public rb::Component {
  public:
    /** The level's balls in ball order. */
    level::Balls players;
    /** Where the object comes back, and under which parent. */
    rb::Ref<rb::SceneObject> startPoint;
    int32_t player_index = 0;

    static constexpr float kResetDelay = 1.5f;

    /** Reads the ball in use. */
    void OnCreate() override;
    /** Death watch: while present, a ball that is down sends the object away. */
    void OnFrame() override;
    /** A "Player" body entering the trigger volume sends the object away. */
    void OnTriggerEnter(rb::Collider& other) override;

    /** Schedules PreResetPosition 1.5 s later; it runs although the object is inactive then. */
    void ResetPosition();
    /** Back at the start point's position, under its parent, and active. */
    void PreResetPosition();

  protected:
    void ReflectOperations(rb::Reflector& r);

  private:
    void GoAway();
};

/** Scenery (a block, an obstacle) that resets when touched or when the ball dies. */
class OnEnviromentTriggerPlayer : public ResettingObject {
  public:
    void Reflect(rb::Reflector& r) override;
};

/** A boss that resets when touched or when the ball dies. */
class SetBossPosition : public ResettingObject {
  public:
    void Reflect(rb::Reflector& r) override;
};
