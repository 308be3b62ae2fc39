#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace rb {

class PhysicsWorld;
namespace detail {
class PhysicsScene;
struct PhysicsObject;
}  // namespace detail

/** How AddForce interprets its vector. */
enum class ForceMode : int32_t {
    /** A force in newtons over one physics step: velocity changes by F·dt/m. */
    Force = 0,
    /** An acceleration over one step, whatever the mass: velocity changes by a·dt. */
    Acceleration = 1,
    /** An impulse in N·s: velocity changes by I/m. */
    Impulse = 2,
    /** A velocity change, whatever the mass. */
    VelocityChange = 3,
};

/**
 * The simulated rigid body of an object, made of the colliders on the same object. Dynamic
 * bodies fall under gravity and write their pose back to their object after every step;
 * kinematic ones follow their object (a script, a Mover or a parent moves it) and push dynamic
 * bodies out of the way. Drag scales the velocity by 1/(1 + drag·dt) each step.
 */
class PhysicsBody : public Component {
  public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /**
     * Splits gravity over each step, half before the move and half after, so that a body in free
     * flight follows the exact parabola (a lobbed projectile lands where the throw was aimed);
     * for thrown bodies, not for ones that rest or roll.
     */
    bool ballistic = false;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    /** World velocity of the body's origin, relative to a moving parent it rides on. */
    Vec3 Velocity() const;
    /** Sets the velocity (and wakes the body); it holds until the next step changes it. */
    void SetVelocity(const Vec3& velocity);
    /** Angular velocity in radians per second (world axes). */
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    /** Adds a force for the next physics step (forces added between two steps sum up). */
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /** Adds a torque (world axes) for the next physics step, in the same modes. */
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /** True while the simulation has put the body to rest. */
    bool IsSleeping() const;
    void WakeUp();

  private:
    friend class detail::PhysicsScene;
    /** What was added for the next step, summed by mode. */
    struct Pushes {
        Vec3 force{0, 0, 0}, acceleration{0, 0, 0}, impulse{0, 0, 0}, change{0, 0, 0};
        bool Any() const {
            return force != Vec3(0) || acceleration != Vec3(0) || impulse != Vec3(0) ||
                   change != Vec3(0);
        }
        void Add(const Vec3& v, ForceMode mode);
    };
    void Wake();
    PhysicsWorld* physics_ = nullptr;
    detail::PhysicsObject* sim_ = nullptr;
    // Held while no simulated body exists (before the first step, or outside a physics world).
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Pushes linear_, angular_;
};

}  // namespace rb
