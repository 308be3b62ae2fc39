#pragma once
#include <string>
#include <vector>

#include "engine/render/UiDraw.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiStyle.h"

namespace rb {

class Font;

/**
 * A text label in the shipped rounded font: UTF-8, size in reference units (a 36 is 36 px at
 * 1920x1080), colour, alignment in its rect, wrapping at the rect's width. Glyphs are rendered
 * at the framebuffer pixel size they are drawn at, so text stays crisp at any window size; the
 * laid-out quads are kept until the text or its rect changes.
 */
class Text : public UiElement {
  public:
    std::string text;
    /** A font under assets/fonts, without ".ttf". */
    std::string font = "Comfortaa-Bold";
    float fontSize = ui_style::kFontSize;
    Color color = ui_style::kInk;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    float lineSpacing = 1;
    /** Drop shadow offset in reference units (0: none); helps labels over the 3D scene. */
    float shadow = 0;
    bool raycastTarget = false;

    void Reflect(Reflector& r) override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    void Submit(UiModule& ui, UiDrawSink& sink, const UiNode& node) override;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

  private:
    struct CachedQuad {
        Vec2 min, max, uvMin, uvMax;
    };
    void Rebuild(UiModule& ui, const Font& font, int fontId, int pixelSize, Vec2 boxSize,
                 float ratio);

    // What the cached quads were built from.
    std::string builtText_;
    std::string builtFont_;
    int builtPixelSize_ = 0;
    Vec2 builtBox_{-1, -1};
    TextAlign builtAlignment_ = TextAlign::Center;
    bool builtWrap_ = true;
    float builtLineSpacing_ = 1;
    float builtRatio_ = 1;
    uint32_t builtGeneration_ = 0;
    std::vector<CachedQuad> quads_;
};

}  // namespace rb
