#include "game/control/WASDMovement.h"

#include "engine/core/World.h"
#include "engine/input/InputModule.h"

void WASDMovement::Reflect(rb::Reflector& r) {
    r.Field("speed", speed);
}

void WASDMovement::OnFrame() {
    auto* input = GetWorld().Get<rb::InputModule>();
    float step = speed * GetWorld().GetTime().delta;
    rb::Vec3 p = Object().Position();
    if (input && input->IsKeyHeld("w")) p.z += step;
    if (input && input->IsKeyHeld("s")) p.z -= step;
    if (input && input->IsKeyHeld("d")) p.x += step;
    if (input && input->IsKeyHeld("a")) p.x -= step;
    // Written every frame, keys or not: the position is this component's to hold.
    Object().SetPosition(p);
}
