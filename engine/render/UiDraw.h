#pragma once
// What the user interface hands the renderer each frame: screen-space quads, drawn in order
// after the 3D scene. Text glyphs, images and panels are all such quads.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace rb {

/** A texture owned by the renderer; 0 means plain white. */
using TextureId = uint32_t;

enum class TextureFormat { Rgba8, Alpha8 };

struct UiQuad {
    Vec2 min{0, 0};  // window pixels, origin top-left
    Vec2 max{0, 0};
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Color color{1, 1, 1, 1};
    float cornerRadius = 0;  // pixels; rounded rectangle when > 0
    TextureId texture = 0;
    /** Alpha8 textures tint with color (glyphs); Rgba8 textures multiply. */
    bool alphaTexture = false;
    /** Optional clip rectangle in window pixels (max <= min: none). */
    Vec2 clipMin{0, 0};
    Vec2 clipMax{0, 0};
};

/** Receives the user interface's quads for one frame and owns textures. */
class UiDrawSink {
  public:
    virtual ~UiDrawSink() = default;
    virtual TextureId CreateTexture(int width, int height, TextureFormat format,
                                    const uint8_t* pixels) = 0;
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height,
                               const uint8_t* pixels) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    /** Appends a quad to this frame's interface layer (drawn in submission order). */
    virtual void SubmitUi(const UiQuad& quad) = 0;
};

}  // namespace rb
