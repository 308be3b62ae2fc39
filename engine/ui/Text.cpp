/*
 * Lays text out into glyph quads and draws them, keeping the quads between frames. Submit works
 * out the framebuffer pixel size, calls Rebuild when an input of the layout or the atlas
 * generation has changed, then emits the quads at the node's position. Cached quads are relative
 * to the box corner, so moving, recolouring or fading a label needs no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiModule.h"

namespace rb {

void Text::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Field("color", color);
    r.Field("alignment", alignment);
    r.Field("wrap", wrap);
    r.Field("lineSpacing", lineSpacing);
    r.Field("shadow", shadow);
    r.Field("raycastTarget", raycastTarget);
}

void Text::Rebuild(UiModule& ui, const Font& f, int fontId, int pixelSize, Vec2 boxSize,
                   float ratio) {
    // Laid out in framebuffer pixels, kept in window units.
    GlyphAtlas& atlas = ui.Atlas();
    Vec2 box = boxSize * ratio;
    // A width of 0 turns wrapping off. pixelSize already includes the ratio, which is why the box
    // is multiplied by it too.
    TextBlock block =
        LayoutText(f, text, static_cast<float>(pixelSize), wrap ? box.x : 0, lineSpacing);
    int h = HorizontalOf(alignment), v = VerticalOf(alignment);
    // For a box 100 high and a block 40 high, top is 0, 30 or 60.
    float top = v < 0 ? 0 : v == 0 ? (box.y - block.Height()) * 0.5f : box.y - block.Height();
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint32_t generation = atlas.Generation();
        // Quads gathered before an atlas restart point at erased pixels, so a second pass starts
        // from an empty list.
        quads_.clear();
        for (auto& g : block.glyphs) {
            GlyphAtlas::Entry e = atlas.Get(f, fontId, g.glyph, pixelSize);
            if (e.size.x <= 0) continue;
            float width = block.lineWidths[static_cast<size_t>(g.line)];
            float left = h < 0 ? 0 : h == 0 ? (box.x - width) * 0.5f : box.x - width;
            Vec2 pen{left + g.x,
                     top + block.ascent + static_cast<float>(g.line) * block.lineHeight};
            // The pen is rounded before the whole-pixel bitmap offset is added, so glyph texels
            // line up with framebuffer pixels. At ratio 2, a pen at 10.4 with offset 1 lands on
            // pixel 11, kept as 5.5 window units.
            Vec2 at = glm::round(pen) + e.offset;
            quads_.push_back({at / ratio, (at + e.size) / ratio, e.uvMin, e.uvMax});
        }
        if (atlas.Generation() == generation)
            break;  // the atlas started over midway: look glyphs up again
    }
    builtText_ = text;
    builtFont_ = font;
    builtPixelSize_ = pixelSize;
    builtBox_ = boxSize;
    builtAlignment_ = alignment;
    builtWrap_ = wrap;
    builtLineSpacing_ = lineSpacing;
    builtRatio_ = ratio;
    builtGeneration_ = atlas.Generation();
}

void Text::Submit(UiModule& ui, UiDrawSink& sink, const UiNode& node) {
    float alpha = color.a * node.alpha * node.tint.a;
    if (text.empty() || alpha <= 0) return;
    float ratio = ui.PixelRatio();
    // A font size of 36 at node scale 0.667 and ratio 2 is drawn at 48 pixels.
    int pixelSize =
        static_cast<int>(std::lround(fontSize * std::min(node.scale.x, node.scale.y) * ratio));
    if (pixelSize < 2) return;
    int fontId = 0;
    const Font* f = ui.GetFont(font, fontId);
    if (!f) return;
    Vec2 boxSize = node.box.Size();
    // builtGeneration_ starts at 0 and the atlas at 1, so the first Submit builds even if all else
    // matches the defaults.
    if (builtGeneration_ != ui.Atlas().Generation() || pixelSize != builtPixelSize_ ||
        boxSize != builtBox_ || text != builtText_ || font != builtFont_ ||
        alignment != builtAlignment_ || wrap != builtWrap_ || lineSpacing != builtLineSpacing_ ||
        ratio != builtRatio_)
        Rebuild(ui, *f, fontId, pixelSize, boxSize, ratio);

    UiQuad q;
    q.texture = ui.Atlas().Texture();
    q.alphaTexture = true;
    if (node.clipped) {
        q.clipMin = node.clip.min;
        q.clipMax = node.clip.max;
    }
    // Snaps the corner to a whole framebuffer pixel; otherwise the rounding done in Rebuild would
    // be lost.
    Vec2 origin = glm::round(node.box.min * ratio) / ratio;
    auto emit = [&](Vec2 offset, Color c) {
        q.color = c;
        for (auto& cq : quads_) {
            q.min = origin + offset + cq.min;
            q.max = origin + offset + cq.max;
            q.uvMin = cq.uvMin;
            q.uvMax = cq.uvMax;
            sink.SubmitUi(q);
        }
    };
    if (shadow > 0) {
        float d = std::round(shadow * node.scale.y * ratio) / ratio;
        emit(Vec2(0, d), Color(0, 0, 0, 0.3f * alpha));
    }
    emit(Vec2(0), Color(Vec3(color), alpha));
}

}  // namespace rb
