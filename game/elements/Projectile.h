#pragma once
#include "engine/core/Component.h"
#include "engine/scene/Prefab.h"
#include "game/elements/TurretType.h"

/**
 * A turret's shot: flies straight, homes in, or is lobbed on an arc by its type; a hit shoves
 * the ball a little and puts it at height 1. It always ends in an explosion: when its target
 * is gone, below y = -0.2, when its time runs out, or on a hit.
 */
class Projectile : public rb::Component {
  public:
    TurretType type = TurretType::Single;
    /** Set by the turret right after the copy is made. */
    rb::Ref<rb::SceneObject> target;
    /** Catapult: the launch is still to come. */
    bool lockOn = false;
    /** Flight speed factor, units per second. */
    float speed = 1;
    /** Dual: homing turn rate, radians per second. */
    float turnSpeed = 1;
    /** Switches lockOn on before the first frame. */
    bool catapult = false;
    /** How far a hit shoves the ball. */
    float knockBack = 0.1f;
    /** Remaining life, seconds. */
    float boomTimer = 1;
    /** Copied where the projectile ends. */
    rb::Prefab explosion;

    static constexpr float kFloor = -0.2f;
    /** The lobbed shot reaches its aim this many seconds after the launch. */
    static constexpr float kFlightTime = 1;
    /** A hit leaves the ball at this height. */
    static constexpr float kHitHeight = 1;

    void Reflect(rb::Reflector& r) override;
    /** Arms a catapult shot; a Single shot turns to look straight at its target. */
    void OnStart() override;
    /** Checks its end, then moves by its type. */
    void OnFrame() override;
    /** A "Player" body entering the trigger volume is hit. */
    void OnTriggerEnter(rb::Collider& other) override;

    /** The launch velocity that carries a body from origen to target in time s under gravity. */
    rb::Vec3 CalculateCatapult(const rb::Vec3& target, const rb::Vec3& origen, float time) const;
    /** The same for a given vertical gravity. */
    static rb::Vec3 CatapultVelocity(const rb::Vec3& target, const rb::Vec3& origen, float time,
                                     float gravityY);
    /** Leaves a copy of explosion here and destroys the projectile at the end of the frame. */
    void Explosion();

  private:
    void Move(float dt);
    void Home(float dt);
    void Launch();
};
