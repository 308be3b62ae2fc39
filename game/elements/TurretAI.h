#pragma once
#include "engine/core/Component.h"
#include "engine/scene/Prefab.h"
#include "game/elements/TurretType.h"

namespace rb {
class Animator;
}

/**
 * A turret: twice a second it looks for the nearest "Player" body within attackDist; it turns
 * its head towards its target and fires on cool-down, and without one it sweeps its head
 * slowly between random headings.
 */
class TurretAI : public rb::Component {
  public:
    rb::Ref<rb::SceneObject> currentTarget;
    rb::Ref<rb::SceneObject> turreyHead;
    /** Search radius and keep distance, world units. */
    float attackDist = 10;
    /** Seconds between shots (scene data). */
    float shootCoolDown = 0;
    /** Seconds since the last shot. */
    float timer = 0;
    /** Head turning speed, degrees per second (scene data). */
    float loockSpeed = 0;
    /** Euler angles (0, yaw, 0) of the current idle heading. */
    rb::Vec3 randomRot{0, 0, 0};
    /** The first child's animator, if it has one ("Fire" on each shot). */
    rb::Ref<rb::Animator> animator;
    TurretType turretType = TurretType::Single;
    rb::Ref<rb::SceneObject> muzzleMain;
    /** The second muzzle of a Dual turret. */
    rb::Ref<rb::SceneObject> muzzleSub;
    /** Muzzle flash, copied at the muzzle on each shot. */
    rb::Prefab muzzleEff;
    /** The projectile, copied at the muzzle on each shot. */
    rb::Prefab bullet;
    /** Dual: the next shot leaves from muzzleMain. */
    bool shootLeft = true;
    /** Catapult: the target fixed at the last shot. */
    rb::Ref<rb::SceneObject> lockOnPos;

    static constexpr float kSearchInterval = 0.5f;
    /** Idle headings are whole degrees from 0 to this. */
    static constexpr int32_t kMaxIdleYaw = 358;
    /** The idle sweep turns at this share of loockSpeed. */
    static constexpr float kIdleSpeedShare = 0.2f;

    void Reflect(rb::Reflector& r) override;
    /** Starts the repeating search, finds the animator, picks the first idle heading. */
    void OnStart() override;
    /** Aims or sweeps, runs the cool-down and fires. */
    void OnFrame() override;

    /** The target search: the nearest "Player" collider strictly closer than the best so far. */
    void ChackForTarget();
    /** Turns the head towards currentTarget about the vertical axis. */
    void FollowTarget();
    /** Turns the head towards the idle heading, or picks a new one once there. */
    void IdleRitate();
    /** One shot at go. */
    void Shoot(rb::SceneObject* go);
    /** Shoot(currentTarget), for the scene (an animation event, for example). */
    void ShootTrigger();

  private:
    void PickIdleHeading();
    float DistanceTo(const rb::SceneObject& obj) const;
    /** Copies the muzzle flash and the projectile at muzzle; the projectile aims at target. */
    void Fire(const rb::Ref<rb::SceneObject>& muzzle, const rb::Ref<rb::SceneObject>& target);
};
