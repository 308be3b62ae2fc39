#pragma once

namespace rb {

/** Registers the render components (Camera, DirectionalLight, MeshHolder, MeshRenderer,
 * LineRenderer, ParticleEffect). */
void RegisterRenderComponents();

}  // namespace rb
