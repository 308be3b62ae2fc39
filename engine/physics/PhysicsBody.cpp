/*
 * Component side of a simulated body: it stores the settings, velocities and pushes that
 * PhysicsScene reads when it syncs. While sim_ is set, velocity is read from the Bullet body;
 * otherwise two fields hold it, and they seed the Bullet body when a dynamic one is built.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/PhysicsObject.h"

namespace rb {

void PhysicsBody::Reflect(Reflector& r) {
    r.Field("mass", mass);
    r.Field("drag", drag);
    r.Field("angularDrag", angularDrag);
    r.Field("useGravity", useGravity);
    r.Field("isKinematic", isKinematic);
    r.Field("ballistic", ballistic);
}

void PhysicsBody::OnEnable() {
    physics_ = GetWorld().Get<PhysicsWorld>();
    if (physics_) physics_->AddBody(*this);
}

void PhysicsBody::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
    physics_ = nullptr;
}

Vec3 PhysicsBody::Velocity() const {
    return sim_ ? detail::FromBt(sim_->rigid->getLinearVelocity()) : velocity_;
}

void PhysicsBody::SetVelocity(const Vec3& velocity) {
    // A kinematic body's velocity comes from its motion, so a value set here waits in the field
    // until the body is rebuilt as dynamic.
    if (sim_ && !isKinematic) {
        sim_->rigid->setLinearVelocity(detail::ToBt(velocity));
        Wake();
    } else {
        velocity_ = velocity;
    }
}

Vec3 PhysicsBody::AngularVelocity() const {
    return sim_ ? detail::FromBt(sim_->rigid->getAngularVelocity()) : angularVelocity_;
}

void PhysicsBody::SetAngularVelocity(const Vec3& velocity) {
    if (sim_ && !isKinematic) {
        sim_->rigid->setAngularVelocity(detail::ToBt(velocity));
        Wake();
    } else {
        angularVelocity_ = velocity;
    }
}

// Kept apart by mode, because mass and step length are applied only in PhysicsScene::Integrate.
void PhysicsBody::Pushes::Add(const Vec3& v, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force += v;
            break;
        case ForceMode::Acceleration:
            acceleration += v;
            break;
        case ForceMode::Impulse:
            impulse += v;
            break;
        case ForceMode::VelocityChange:
            change += v;
            break;
    }
}

void PhysicsBody::AddForce(const Vec3& force, ForceMode mode) {
    linear_.Add(force, mode);
    Wake();
}

void PhysicsBody::AddTorque(const Vec3& torque, ForceMode mode) {
    angular_.Add(torque, mode);
    Wake();
}

bool PhysicsBody::IsSleeping() const {
    return sim_ && !sim_->rigid->isActive();
}

void PhysicsBody::WakeUp() {
    Wake();
}

void PhysicsBody::Wake() {
    // Also restarts Bullet's sleep timer, so a slow body gets its full time before it rests again.
    if (sim_) sim_->rigid->activate(true);
}

}  // namespace rb
