#pragma once

namespace rb {

/**
 * Registers the component classes of every engine folder (physics, navigation, rendering, ...)
 * and joins the folders that do not include each other: a mesh collider without a mesh of its
 * own takes its object's MeshHolder mesh.
 */
void RegisterEngineComponents();

}  // namespace rb
