#pragma once

namespace rb {

/** Registers the interface component classes: Canvas, UiRect, Image, Text, Button, Slider,
 * Joystick. */
void RegisterUiComponents();

}  // namespace rb
