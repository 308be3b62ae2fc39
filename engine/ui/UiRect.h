#pragma once
#include "engine/ui/UiElement.h"

namespace rb {

/**
 * The rectangle of an interface object inside its parent's, in reference units (the canvas
 * reference is 1920x1080). Coordinates run from the bottom-left: anchor (0, 0) is the parent's
 * bottom-left corner, (1, 1) its top-right, and a positive y moves up. Anchors that differ
 * stretch the rect with the parent; sizeDelta adds to the anchored span; the pivot is the point
 * of the rect that anchoredPosition places, and the point the object's local scale shrinks or
 * grows it around. An object under a canvas without a UiRect fills its parent.
 */
class UiRect : public UiElement {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    /** Multiplies the alpha of everything drawn on this object and below it (panel fades). */
    float alpha = 1;
    /** Clips what is drawn below this object, and pointers, to its rect. */
    bool clip = false;

    void Reflect(Reflector& r) override;
    UiRect* AsRect() override { return this; }

    /**
     * The rect in window units inside parent, whose reference unit is parentScale window units;
     * scale is the extra scale of this object (its local scale times its style).
     */
    UiBox Place(const UiBox& parent, Vec2 parentScale, Vec2 scale) const;

    /** Sets anchors, pivot, position and size in one call (code that builds interfaces). */
    UiRect& Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta,
                Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace rb
