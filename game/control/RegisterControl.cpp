/*
 * Registers the steering, camera and follower components with the global registry, so that each
 * class is paired with a name. It runs as one step of the game-wide registration.
 */
#include "engine/core/Component.h"
#include "game/control/CameraFollow.h"
#include "game/control/ChangeCameraView.h"
#include "game/control/DieFollowPlayer.h"
#include "game/control/JoysticMovement.h"
#include "game/control/MagicFollowCamera.h"
#include "game/control/MobileMovement.h"
#include "game/control/PlayerMovement.h"
#include "game/control/VFX_PlayerFollw.h"
#include "game/control/VfxFollowPlayer.h"
#include "game/control/WASDMovement.h"

void RegisterGameControlComponents() {
    auto& r = rb::Registry::Global();
    // The name is a plain string apart from the type, so renaming a class leaves its registered
    // name as it was until the string is changed too.
    r.Register<MobileMovement>("MobileMovement");
    r.Register<JoysticMovement>("JoysticMovement");
    r.Register<PlayerMovement>("PlayerMovement");
    r.Register<WASDMovement>("WASDMovement");
    r.Register<CameraFollow>("CameraFollow");
    r.Register<DieFollowPlayer>("DieFollowPlayer");
    r.Register<VFX_PlayerFollw>("VFX_PlayerFollw");
    r.Register<VfxFollowPlayer>("VfxFollowPlayer");
    r.Register<MagicFollowCamera>("MagicFollowCamera");
    r.Register<ChangeCameraView>("ChangeCameraView");
}
