/*
 * Enters the element components in the global registry, each under a string equal to its class
 * name. The shared bases JumpPad, SizeZone and ResettingObject get no entry of their own, just the
 * classes derived from them.
 */
#include "engine/core/Component.h"
#include "game/elements/CombineMeshes.h"
#include "game/elements/EnemyFollowPlayer.h"
#include "game/elements/JumpPad.h"
#include "game/elements/Laser.h"
#include "game/elements/MaterialMover.h"
#include "game/elements/PlateformAttachPlayer.h"
#include "game/elements/Projectile.h"
#include "game/elements/ResettingObject.h"
#include "game/elements/SizeZone.h"
#include "game/elements/Spinners.h"
#include "game/elements/TurretAI.h"

void RegisterGameElementsComponents() {
    auto& r = rb::Registry::Global();
    // The strings are written out by hand, so renaming a class does not change its registered
    // name.
    r.Register<OnEnviromentTriggerPlayer>("OnEnviromentTriggerPlayer");
    r.Register<SetBossPosition>("SetBossPosition");
    r.Register<EnemyFollowPlayer>("EnemyFollowPlayer");
    r.Register<TurretAI>("TurretAI");
    r.Register<Projectile>("Projectile");
    r.Register<JumpPadR>("JumpPadR");
    r.Register<JumpPadTow>("JumpPadTow");
    // The three size zones differ only in the size their constructors pass on.
    r.Register<BiggerPlayer>("BiggerPlayer");
    r.Register<SmallerAndBiggerPlayer>("SmallerAndBiggerPlayer");
    r.Register<ResetBallSize>("ResetBallSize");
    r.Register<PlateformAttachPlayer>("PlateformAttachPlayer");
    r.Register<Laser>("Laser");
    r.Register<Rotator>("Rotator");
    r.Register<WheelController>("WheelController");
    r.Register<MaterialMover>("MaterialMover");
    r.Register<CombineMeshes>("CombineMeshes");
}
