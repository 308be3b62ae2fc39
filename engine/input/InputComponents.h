#pragma once

namespace rb {

/**
 * Registers the input folder's component classes. Input has none of its own today (the
 * on-screen joystick is a user-interface component); the function keeps the one-per-folder rule.
 */
void RegisterInputComponents();

}  // namespace rb
