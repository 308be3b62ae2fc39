#pragma once

namespace rb {

/** Registers the anim folder's component classes (Animator). */
void RegisterAnimComponents();

}  // namespace rb
