/*
 * Finds, follows and shoots at the nearest "Player" object. A repeating search sets currentTarget,
 * and OnFrame turns the head towards it, drops it beyond attackDist and fires when the cool-down
 * has run out. Without a target the head wanders between random headings. Shoot picks the muzzle
 * by turret type, and Fire makes the copies and hands the target to the projectile.
 */
#include "game/elements/TurretAI.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/elements/Projectile.h"

void TurretAI::Reflect(rb::Reflector& r) {
    r.Field("currentTarget", currentTarget);
    r.Field("turreyHead", turreyHead);
    r.Field("attackDist", attackDist);
    r.Field("shootCoolDown", shootCoolDown);
    r.Field("timer", timer);
    r.Field("loockSpeed", loockSpeed);
    r.Field("randomRot", randomRot);
    r.Field("animator", animator);
    r.Field("turretType", turretType);
    r.Field("muzzleMain", muzzleMain);
    r.Field("muzzleSub", muzzleSub);
    r.Field("muzzleEff", muzzleEff);
    r.Field("bullet", bullet);
    r.Field("shootLeft", shootLeft);
    r.Field("lockOnPos", lockOnPos);
    r.Operation("ChackForTarget", &TurretAI::ChackForTarget);
    r.Operation("FollowTarget", &TurretAI::FollowTarget);
    r.Operation("IdleRitate", &TurretAI::IdleRitate);
    r.Operation("ShootTrigger", &TurretAI::ShootTrigger);
}

void TurretAI::OnStart() {
    // The search starts without delay and repeats apart from OnFrame; the string must match the
    // operation's name in Reflect.
    CallRepeating("ChackForTarget", 0, kSearchInterval);
    rb::SceneObject* first = Object().FirstChild();
    // An animator set in the scene data stays when the first child has none.
    if (auto* anim = first ? first->GetComponent<rb::Animator>() : nullptr) animator.Reset(anim);
    PickIdleHeading();
}

void TurretAI::PickIdleHeading() {
    randomRot = rb::Vec3(0, static_cast<float>(GetWorld().GetRandom().Int(0, kMaxIdleYaw)), 0);
}

float TurretAI::DistanceTo(const rb::SceneObject& obj) const {
    return glm::distance(Object().Position(), obj.Position());
}

void TurretAI::OnFrame() {
    if (currentTarget) {
        FollowTarget();
        // Dropped before the shot below, so a target that has just left the range is not fired at.
        if (DistanceTo(*currentTarget) > attackDist) currentTarget.Reset(nullptr);
    } else {
        IdleRitate();
    }
    // The timer also runs while idle: with a cool-down of 2 s, a turret idle for 5 s fires in the
    // first frame it has a target.
    timer += GetWorld().GetTime().delta;
    if (timer >= shootCoolDown && currentTarget) {
        timer = 0;
        if (animator) animator->SetTrigger("Fire");
        Shoot(currentTarget.Get());
    }
}

void TurretAI::ChackForTarget() {
    auto* physics = GetWorld().Get<rb::PhysicsWorld>();
    if (!physics) return;
    // Starting at infinity lets the first match win, and nearer ones then replace it. A search
    // that finds nobody leaves currentTarget alone; OnFrame lets go of it by distance.
    float best = std::numeric_limits<float>::infinity();
    for (rb::Collider* c : physics->OverlapSphere(Object().Position(), attackDist)) {
        if (!c->Object().CompareTag("Player")) continue;
        float d = DistanceTo(c->Object());
        if (d < best) {
            currentTarget.Reset(&c->Object());
            best = d;
        }
    }
}

void TurretAI::FollowTarget() {
    if (!turreyHead || !currentTarget) return;
    rb::Vec3 d = currentTarget->Position() - turreyHead->Position();
    // Flattened so that the head turns sideways and never tilts.
    d.y = 0;
    // Straight above or below the head there is no heading to take: it stays as it is.
    if (glm::length(d) < 1e-6f) return;
    rb::Quat look = rb::LookRotation(d);
    if (turretType == TurretType::Single) {
        // A Single turret snaps to its target at once, while the other types turn by a limited
        // step per frame and may fire before they face it.
        turreyHead->SetRotation(look);
        return;
    }
    float step = loockSpeed * GetWorld().GetTime().delta;
    turreyHead->SetRotation(rb::RotateTowards(turreyHead->Rotation(), look, step));
}

void TurretAI::IdleRitate() {
    if (!turreyHead) return;
    rb::Quat heading = rb::QuatFromEuler(randomRot);
    // Once the heading is reached a new one is drawn, and turning resumes in the next frame.
    if (rb::SameRotation(turreyHead->Rotation(), heading)) {
        PickIdleHeading();
        return;
    }
    float step = loockSpeed * GetWorld().GetTime().delta * kIdleSpeedShare;
    turreyHead->SetRotation(rb::RotateTowards(turreyHead->Rotation(), heading, step));
}

void TurretAI::Shoot(rb::SceneObject* go) {
    switch (turretType) {
        case TurretType::Dual:
            Fire(shootLeft ? muzzleMain : muzzleSub, currentTarget);
            // Flipped on each shot, so the two muzzles take turns.
            shootLeft = !shootLeft;
            break;
        case TurretType::Catapult:
            lockOnPos.Reset(go);
            Fire(muzzleMain, lockOnPos);
            break;
        default:
            Fire(muzzleMain, currentTarget);
            break;
    }
}

void TurretAI::Fire(const rb::Ref<rb::SceneObject>& muzzle,
                    const rb::Ref<rb::SceneObject>& target) {
    // Without a muzzle nothing appears, though OnFrame has already restarted the cool-down.
    if (!muzzle) return;
    rb::Vec3 at = muzzle->Position();
    rb::Quat facing = muzzle->Rotation();
    if (muzzleEff) rb::InstantiatePrefab(GetWorld(), muzzleEff, at, facing);
    if (!bullet) return;
    rb::SceneObject& shot = rb::InstantiatePrefab(GetWorld(), bullet, at, facing);
    // Has to follow the copying directly, as the projectile needs its target from its first frame.
    if (auto* projectile = shot.GetComponent<Projectile>()) projectile->target = target;
}

// Shoots regardless of the cool-down and leaves the timer as it is.
void TurretAI::ShootTrigger() {
    Shoot(currentTarget.Get());
}
