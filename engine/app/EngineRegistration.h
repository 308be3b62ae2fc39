#pragma once

namespace rb {

/** Registers the component classes of every engine folder (physics, navigation, rendering, ...). */
void RegisterEngineComponents();

}  // namespace rb
