#include "game/level/MoveToNextLevel.h"

#include "engine/ads/AdService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Progress.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/core/Singleton.h"
#include "game/level/ActiveScene.h"
#include "game/level/LevelRun.h"

void MoveToNextLevel::Reflect(rb::Reflector& r) {
    r.Field("nextSenceLoad", nextSenceLoad);
}

void MoveToNextLevel::OnStart() {
    nextSenceLoad = level::ActiveSceneIndex(*this) + 1;
}

void MoveToNextLevel::OnTriggerEnter(rb::Collider& other) {
    if (!other.Object().CompareTag("Player")) return;
    // The lives are left alone: they carry over into the next level.
    if (auto* fader = Persistent<SceneFaderAnimation>()) fader->LoadLevelIndex(nextSenceLoad);
    Progress::RaiseLevelAt(Prefs(), nextSenceLoad);
    // The records and the level-complete card; the ad service paces interstitials by finishes.
    if (auto* run = GetWorld().FindFirst<LevelRun>()) run->Finish();
    if (auto* ads = GetWorld().Get<rb::AdService>()) ads->NoteLevelFinished();
}
