/*
 * Holds the reflected rect settings and computes from them, inside a given parent box, the
 * object's box in window units.
 */
#include "engine/ui/UiRect.h"

namespace rb {

void UiRect::Reflect(Reflector& r) {
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("pivot", pivot);
    r.Field("anchoredPosition", anchoredPosition);
    r.Field("sizeDelta", sizeDelta);
    r.Field("alpha", alpha);
    r.Field("clip", clip);
}

UiBox UiRect::Place(const UiBox& parent, Vec2 parentScale, Vec2 scale) const {
    // Authored from the bottom-left, laid out in window units from the top-left.
    Vec2 size = parent.Size();
    // The y axis flips here: in a 1000x500 parent at the origin, anchors and pivot (0, 0),
    // position (10, 20) and size (100, 50) at scale 1 give (10, 430) to (110, 480).
    Vec2 lo{parent.min.x + anchorMin.x * size.x, parent.max.y - anchorMax.y * size.y};
    Vec2 hi{parent.min.x + anchorMax.x * size.x, parent.max.y - anchorMin.y * size.y};
    Vec2 pivotDown{pivot.x, 1 - pivot.y};
    Vec2 own = (hi - lo) + sizeDelta * parentScale;
    Vec2 at =
        lo + (hi - lo) * pivotDown + Vec2(anchoredPosition.x, -anchoredPosition.y) * parentScale;
    // Scaled only after the pivot point is fixed, so the box grows or shrinks around it.
    own *= scale;
    UiBox box;
    box.min = at - own * pivotDown;
    box.max = box.min + own;
    return box;
}

UiRect& UiRect::Set(Vec2 aMin, Vec2 aMax, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = aMin;
    anchorMax = aMax;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
    return *this;
}

}  // namespace rb
