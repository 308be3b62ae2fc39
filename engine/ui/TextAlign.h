#pragma once
#include <cstdint>

#include "engine/core/ReflectTypes.h"

namespace rb {

/**
 * Where text sits in its rect. Written in scene data by name: "TopLeft", "Top", "TopRight",
 * "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight" (any letter case).
 */
enum class TextAlign : int32_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/** -1 left, 0 centre, 1 right. */
inline int HorizontalOf(TextAlign a) {
    return static_cast<int>(a) % 3 - 1;
}
/** -1 top, 0 middle, 1 bottom. */
inline int VerticalOf(TextAlign a) {
    return static_cast<int>(a) / 3 - 1;
}

const FieldType* TextAlignFieldType();

template <>
struct FieldTraits<TextAlign> {
    static const FieldType* Get() { return TextAlignFieldType(); }
};

}  // namespace rb
