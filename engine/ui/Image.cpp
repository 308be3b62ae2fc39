/*
 * Turns a laid-out node into at most two quads, an optional shadow and then the fill. Both share
 * the node's clip box and fade with the same alpha.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/UiDraw.h"
#include "engine/ui/UiModule.h"

namespace rb {

void Image::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("texture", texture);
    r.Field("cornerRadius", cornerRadius);
    r.Field("shadow", shadow);
    r.Field("raycastTarget", raycastTarget);
}

void Image::Submit(UiModule& ui, UiDrawSink& sink, const UiNode& node) {
    Color c = glm::clamp(color * node.tint, Color(0), Color(1));
    c.a *= node.alpha;
    if (c.a <= 0) return;
    float unit = std::min(node.scale.x, node.scale.y);
    UiQuad q;
    q.min = node.box.min;
    q.max = node.box.max;
    // Caps the radius at half the shorter side: a 40x20 box never rounds by more than 10.
    q.cornerRadius =
        std::min(cornerRadius * unit, 0.5f * std::min(q.max.x - q.min.x, q.max.y - q.min.y));
    if (node.clipped) {
        q.clipMin = node.clip.min;
        q.clipMax = node.clip.max;
    }
    if (shadow > 0) {
        UiQuad s = q;
        float d = shadow * unit;
        // With d = 8 the shadow reaches 2 further out on each side, and its top moves down by 4
        // and its bottom by 10.
        s.min += Vec2(-0.25f * d, 0.5f * d);
        s.max += Vec2(0.25f * d, 1.25f * d);
        s.cornerRadius = q.cornerRadius + 0.25f * d;
        s.color = Color(0.1f, 0.08f, 0.2f, 0.22f * c.a);
        sink.SubmitUi(s);
    }
    if (!texture.empty()) q.texture = ui.Texture(texture);
    q.color = c;
    sink.SubmitUi(q);
}

}  // namespace rb
