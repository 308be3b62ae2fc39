#pragma once
#include "engine/ui/UiElement.h"

namespace rb {

/**
 * The root of an interface: it covers the whole window, and its reference resolution is scaled
 * by the smaller of the two ratios window / reference, so the reference area always fits and
 * the canvas grows along the longer side (no letterbox; anchored corners stay in the corners).
 * Canvases draw in sortOrder (higher on top), ties in the order they were enabled. A canvas
 * inside another canvas is laid out as an ordinary object of the outer one.
 */
class Canvas : public UiElement {
  public:
    int32_t sortOrder = 0;
    Vec2 referenceSize{1920, 1080};

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    Canvas* AsCanvas() override { return this; }

    /** Pixels per reference unit for a window of screen pixels. */
    float ScaleFor(Vec2 screen) const;
};

}  // namespace rb
