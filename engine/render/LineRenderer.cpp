/*
 * Keeps a line's points and look as reflected fields, and has RenderRegistry track it while
 * enabled.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"

namespace rb {

void LineRenderer::Reflect(Reflector& r) {
    r.Field("points", points);
    r.Field("width", width);
    r.Field("color", color);
    r.Field("worldSpace", worldSpace);
    r.Field("glow", glow);
}

void LineRenderer::OnEnable() {
    RenderRegistry::Track(*this);
}
void LineRenderer::OnDisable() {
    RenderRegistry::Untrack(*this);
}

void LineRenderer::SetPoint(size_t i, const Vec3& p) {
    // Growing fills the gap with p: setting point 4 of a 2-point list makes points 2 to 4 equal.
    if (i >= points.size()) points.resize(i + 1, p);
    points[i] = p;
}

Vec3 LineRenderer::WorldPoint(size_t i) const {
    // The w of 1 lets the object's translation apply.
    return worldSpace ? points[i] : Vec3(Object().LocalToWorld() * Vec4(points[i], 1));
}

}  // namespace rb
