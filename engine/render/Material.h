#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/TextureName.h"

namespace rb {

/**
 * Procedural looks computed in the shader from two colours, so that many distinct balls cost
 * no textures and stay in one instanced batch.
 */
enum class MaterialPattern : int32_t {
    Solid = 0,
    TwoTone = 1,   // upper half color, lower half secondColor
    Stripes = 2,   // bands around the object's y axis
    Checker = 3,   // squares over the UVs
    Dots = 4,      // evenly spread round dots of secondColor
    Marble = 5,    // veins of secondColor through color
    Metallic = 6,  // mirror-like, tinted by color, reflecting the sky
    Glowing = 7,   // self-lit core of color with a secondColor rim, gently pulsing
};

/** How a surface looks: colours, pattern, texture and emission. */
struct Material {
    /** Base colour (sRGB); alpha below 1 draws the object blended after the opaque ones. */
    Color color{1, 1, 1, 1};
    /** The pattern's second colour. */
    Color secondColor{1, 1, 1, 1};
    MaterialPattern pattern = MaterialPattern::Solid;
    /** Repetitions of the pattern (stripes, checks, dots) relative to its default density. */
    float patternScale = 1;
    /** 0 matte .. 1 glossy: the size and strength of the highlight. */
    float gloss = 0.5f;
    /** A texture multiplying the colour (assets/textures/NAME.png); empty for none. */
    TextureName texture;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    /** Light the surface gives off by itself (rgb, times a), added after lighting. */
    Color emission{0, 0, 0, 0};

    bool IsTransparent() const { return color.a < 0.999f; }
};

}  // namespace rb
