#pragma once
// The look the interface components start with: one accent colour, light translucent panels,
// dark ink, large rounded buttons. Scenes override any of it per component.
#include "engine/core/Math.h"

namespace rb::ui_style {

/** The accent: a warm violet that reads on the sky gradient and differs from the hazard colour. */
inline constexpr Color kAccent{0.455f, 0.353f, 0.941f, 1.0f};
/** Text on light panels. */
inline constexpr Color kInk{0.169f, 0.176f, 0.259f, 1.0f};
/** Light panels with slight transparency. */
inline constexpr Color kPanel{1.0f, 1.0f, 1.0f, 0.86f};

inline constexpr float kFontSize = 48;
inline constexpr float kButtonRadius = 36;
/** Tints a button puts on its image; above 1 lightens (the result is clamped). */
inline constexpr Color kHoverTint{1.08f, 1.08f, 1.08f, 1.0f};
inline constexpr Color kPressedTint{0.82f, 0.82f, 0.86f, 1.0f};
inline constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
/** A pressed button sinks a little. */
inline constexpr float kPressedScale = 0.95f;

}  // namespace rb::ui_style
