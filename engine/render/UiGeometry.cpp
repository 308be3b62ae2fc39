// Interface quads as vertices, in submission order, batched while the texture stays the same.
#include "engine/render/FrameBuilder.h"

namespace rb {

// Only the last batch is ever extended, so quads with textures A, B, A give three batches and are
// drawn in the order submitted.
void BuildUi(const std::vector<UiQuad>& quads, FramePlan& plan) {
    static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (const UiQuad& q : quads) {
        if (q.max.x <= q.min.x || q.max.y <= q.min.y || q.color.a <= 0) continue;
        // A clip rectangle without area, such as all zeros, counts as no clipping here, so the
        // quad is kept.
        bool clipped = q.clipMax.x > q.clipMin.x && q.clipMax.y > q.clipMin.y;
        if (clipped && (q.max.x <= q.clipMin.x || q.min.x >= q.clipMax.x ||
                        q.max.y <= q.clipMin.y || q.min.y >= q.clipMax.y))
            continue;
        if (plan.uiBatches.empty() || plan.uiBatches.back().texture != q.texture)
            plan.uiBatches.push_back({q.texture, static_cast<uint32_t>(plan.ui.size()), 0});
        Vec2 centre = (q.min + q.max) * 0.5f;
        Vec2 half = (q.max - q.min) * 0.5f;
        // The radius is held to half the shorter side: a 100 by 20 quad asking for 30 gets 10.
        float radius = glm::clamp(q.cornerRadius, 0.0f, std::min(half.x, half.y));
        Vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
        Vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        Vec4 clip(q.clipMin, q.clipMax);
        uint32_t color = PackColor(q.color);
        // Two triangles share the diagonal from q.min to q.max, unindexed, hence six vertices per
        // quad.
        for (int i : kOrder)
            plan.ui.push_back({corners[i], uvs[i], corners[i] - centre, half, clip, color, radius,
                               q.alphaTexture ? 1.0f : 0.0f});
        plan.uiBatches.back().vertexCount += 6;
    }
}

}  // namespace rb
