/*
 * Turns objects by a rate times the frame time, so the spin does not depend on the frame rate.
 */
#include "game/elements/Spinners.h"

#include "engine/core/World.h"

void Rotator::Reflect(rb::Reflector& r) {
    r.Field("speed", speed);
}

void Rotator::OnFrame() {
    // At speed 90 a 0.02 s frame turns 1.8 degrees.
    Object().Rotate(rb::Vec3(0, speed * GetWorld().GetTime().delta, 0));
}

void WheelController::Reflect(rb::Reflector& r) {
    r.Field("rotateDirection", rotateDirection);
    r.Field("rotateSpeed", rotateSpeed);
    r.Field("isRotating", isRotating);
}

void WheelController::OnFrame() {
    if (isRotating) Object().Rotate(rotateDirection * rotateSpeed * GetWorld().GetTime().delta);
}
