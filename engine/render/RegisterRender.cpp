/*
 * Binds the render component classes to their text names in the global component registry.
 */
#include "engine/render/RegisterRender.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PlayWhenDeactivated.h"

namespace rb {

// Must run before a renderer first draws a world: RenderRegistry looks the classes up in this same
// registry and skips a type it does not find.
void RegisterRenderComponents() {
    auto& registry = Registry::Global();
    registry.Register<Camera>("Camera");
    registry.Register<DirectionalLight>("DirectionalLight");
    registry.Register<MeshHolder>("MeshHolder");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<PlayWhenDeactivated>("PlayWhenDeactivated");
}

}  // namespace rb
