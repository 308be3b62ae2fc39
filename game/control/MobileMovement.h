#pragma once
#include "engine/core/Component.h"

namespace rb {
class Joystick;
class PhysicsBody;
}  // namespace rb
class JoysticMovement;

/** Joystick steering of the ball in use: sets its horizontal velocity every physics step. */
class MobileMovement : public rb::Component {
  public:
    rb::Ref<rb::PhysicsBody> rb;
    /** The first active joystick when the component starts; one activated later is not taken. */
    rb::Ref<rb::Joystick> joystick;
    rb::Ref<JoysticMovement> joysticMovement;

    /** Speed per unit of deflection and per second of step length: 72 × 0.02 = 1.44 units/s. */
    static constexpr float kSpeedFactor = 72;

    void Reflect(rb::Reflector& r) override;
    void OnStart() override;
    void OnPhysicsStep() override;
};
