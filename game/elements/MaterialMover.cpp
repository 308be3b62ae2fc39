/*
 * Slides a texture by setting its offset from the clock each frame.
 */
#include "game/elements/MaterialMover.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

void MaterialMover::Reflect(rb::Reflector& r) {
    r.Field("scrollSpeed", scrollSpeed);
    r.Field("rend", rend);
}

void MaterialMover::OnStart() {
    rend.Reset(GetComponent<rb::MeshRenderer>());
}

void MaterialMover::OnFrame() {
    if (!rend) return;
    double t = GetWorld().GetTime().time;
    // Multiplied in double and narrowed last; at 0.5, 3 s gives 1.5.
    rend->MaterialCopy().textureOffset = rb::Vec2(0, static_cast<float>(t * scrollSpeed));
}
