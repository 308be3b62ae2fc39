#include "game/control/MobileMovement.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Joystick.h"
#include "game/control/JoysticMovement.h"

void MobileMovement::Reflect(rb::Reflector& r) {
    r.Field("rb", rb);
    r.Field("joystick", joystick);
    r.Field("joysticMovement", joysticMovement);
}

void MobileMovement::OnStart() {
    // The level controller has already hidden the other side's controls, so this is the shown one.
    joystick.Reset(GetWorld().FindFirst<rb::Joystick>());
    joysticMovement.Reset(GetWorld().FindFirst<JoysticMovement>());
}

void MobileMovement::OnPhysicsStep() {
    if (!rb || !joystick) return;
    float h = joystick->Horizontal();
    float v = joystick->Vertical();
    float dt = GetWorld().GetTime().delta;  // the step length, inside a physics step
    float y = rb->Velocity().y;
    // Written, not added: the last step's horizontal motion does not survive; gravity keeps y.
    rb->SetVelocity(rb::Vec3(h * kSpeedFactor * dt, y, v * kSpeedFactor * dt));
}
