#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace rb {

class Window;

/**
 * The OpenGL 3.3 / GLES 3.0 backend for window's current context: multisampled scene target,
 * shadow map, instanced lit meshes, sky, effects and interface. nullptr and a reason when the
 * shaders or render targets cannot be made.
 */
std::unique_ptr<RenderBackend> CreateGlBackend(Window& window, std::string& error);

}  // namespace rb
