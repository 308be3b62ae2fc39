#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiBox.h"

namespace rb {

class SceneObject;

/** One laid-out object of a canvas in the frame's draw order; valid until the next layout. */
struct UiNode {
    SceneObject* object = nullptr;
    UiBox box;
    /** Pixels per reference unit along x and y (the canvas scale times local scales). */
    Vec2 scale{1, 1};
    /** Product of the UiRect alphas from the canvas down. */
    float alpha = 1;
    /** A button's look on its own image: multiplied into the colour. */
    Color tint{1, 1, 1, 1};
    /** What a clipping ancestor leaves visible (the whole screen otherwise). */
    UiBox clip;
    bool clipped = false;
    int parent = -1;
    uint32_t firstElement = 0;
    uint32_t elementCount = 0;
    bool raycastTarget = false;
    /** Some component on the object handles pointer presses. */
    bool pointerHandler = false;
};

/** What an element may change about its node before the node's rect is computed. */
struct UiNodeStyle {
    float scale = 1;
    Color tint{1, 1, 1, 1};
};

}  // namespace rb
