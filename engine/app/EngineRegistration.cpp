/*
 * App::Start runs this once, ahead of the game's own registration and before a scene is loaded.
 * HeldMesh is handed over as a function, so the collider asks for meshes without knowing the
 * render folder.
 */
#include "engine/app/EngineRegistration.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/nav/RegisterNav.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/UiComponents.h"

namespace rb {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterNavComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterInputComponents();
    RegisterAudioComponents();
    RegisterAnimComponents();
    MeshCollider::SetMeshSource(HeldMesh);
}

}  // namespace rb
