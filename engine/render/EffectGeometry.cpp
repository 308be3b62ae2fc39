// Camera-facing geometry of line renderers and particle effects.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace rb {

namespace {
// Shapes above the beams' glow range (0 … 1): 2 a soft disc, 3 a bubble, 4 a star.
constexpr float kParticleShape = 2;

// Appends two triangles, 0-1-2 and 0-2-3, so the corners must come in order around the quad;
// effects are drawn without an index buffer.
void Quad(std::vector<EffectVertex>& out, const Vec3 p[4], const Vec2 uv[4], float shape,
          uint32_t color) {
    static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) out.push_back({p[i], uv[i], shape, color});
}

// A line needs two points and a positive width. Neighbouring segments share the edge points of
// their common point, so the ribbon bends without gaps.
void AddLine(const LineRenderer& line, const Vec3& eye, std::vector<EffectVertex>& out) {
    size_t n = line.points.size();
    if (n < 2 || line.width <= 0) return;
    uint32_t color = PackColor(line.color);
    float shape = glm::clamp(line.glow, 0.0f, 0.99f);
    float half = line.width * 0.5f;
    Vec3 prevLeft{}, prevRight{};
    for (size_t i = 0; i < n; ++i) {
        Vec3 p = line.WorldPoint(i);
        // Central difference: the direction from the previous to the next point. At the two ends
        // the index is clamped, which leaves the one segment there.
        Vec3 tangent = line.WorldPoint(std::min(i + 1, n - 1)) - line.WorldPoint(i > 0 ? i - 1 : 0);
        Vec3 side = glm::cross(tangent, eye - p);
        float len = glm::length(side);
        // The cross product vanishes where points coincide or the line runs straight at the eye; a
        // vertical offset then stands in for the division by zero.
        side = len > 1e-8f ? side * (half / len) : Vec3(0, half, 0);
        Vec3 left = p + side, right = p - side;
        if (i > 0) {
            Vec3 quad[4] = {prevLeft, prevRight, right, left};
            Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Quad(out, quad, uv, shape, color);
        }
        prevLeft = left;
        prevRight = right;
    }
}

void AddParticles(const ParticleEffect& fx, const Vec3& right, const Vec3& up, float density,
                  std::vector<EffectVertex>& out) {
    const Mat4* toWorld = fx.worldSpace ? nullptr : &fx.Object().LocalToWorld();
    static const Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float shape = kParticleShape + static_cast<float>(glm::clamp(fx.shape, 0, 2));
    // With density 0.5 the share starts at 0.5, reaches 1 at the first particle, drops to 0, and
    // reaches 1 again at the third: every second one is drawn.
    float share = 1 - density;  // the first particle is always drawn
    for (const Particle& p : fx.Particles()) {
        share += density;
        if (share < 1) continue;
        share -= 1;
        float size = fx.SizeAt(p) * 0.5f;
        if (size <= 0) continue;
        Color c = fx.ColorAt(p.age / p.lifetime);
        if (c.a <= 0.004f) continue;
        Vec3 centre = toWorld ? Vec3(*toWorld * Vec4(p.position, 1)) : p.position;
        Vec3 r = right * size, u = up * size;
        Vec3 quad[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        Quad(out, quad, kUv, shape, PackColor(c));
    }
}
}  // namespace

void BuildEffects(const RenderRegistry& registry, FramePlan& plan, float density) {
    density = glm::clamp(density, 0.05f, 1.0f);
    const Mat4& view = plan.globals.view;
    // glm indexes column first, so these pick rows 0 and 1 of the view rotation: the camera's
    // right and up in world space.
    Vec3 right(view[0][0], view[1][0], view[2][0]);
    Vec3 up(view[0][1], view[1][1], view[2][1]);
    const Vec3& eye = plan.globals.cameraPosition;
    for (const LineRenderer* line : registry.lines) AddLine(*line, eye, plan.effects);
    for (const ParticleEffect* fx : registry.particles)
        if (!fx->additive) AddParticles(*fx, right, up, density, plan.effects);
    // The backend splits its two draws at this count, so whatever is alpha-blended must be
    // appended before it and additive particles after it.
    plan.blendedEffectCount = static_cast<uint32_t>(plan.effects.size());
    for (const ParticleEffect* fx : registry.particles) {
        plan.stats.particles += static_cast<int>(fx->Particles().size());
        if (fx->additive) AddParticles(*fx, right, up, density, plan.effects);
    }
}

}  // namespace rb
