/*
 * Turns held keys into forces on a physics body, read anew each frame. Without an input module or
 * a body it does nothing.
 */
#include "game/control/PlayerMovement.h"

#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsBody.h"

void PlayerMovement::Reflect(rb::Reflector& r) {
    r.Field("rb", rb);
    r.Field("forwardForce", forwardForce);
    r.Field("dirForce", dirForce);
}

void PlayerMovement::OnFrame() {
    auto* input = GetWorld().Get<rb::InputModule>();
    if (!input || !rb) return;
    // Once per rendered frame: the engine sums what is added between two physics steps.
    if (input->IsKeyHeld("w")) rb->AddForce(rb::Vec3(0, 0, forwardForce));
    // The tests are independent: opposite keys cancel out, and "w" with "d" adds 30 on each axis,
    // about 42 along the diagonal.
    if (input->IsKeyHeld("s")) rb->AddForce(rb::Vec3(0, 0, -forwardForce));
    if (input->IsKeyHeld("d")) rb->AddForce(rb::Vec3(dirForce, 0, 0));
    if (input->IsKeyHeld("a")) rb->AddForce(rb::Vec3(-dirForce, 0, 0));
}
