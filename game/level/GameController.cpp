/*
 * Runs a level from set-up to exit. Creation applies the saved controls, ball and trail and shows
 * the lives; a death reaches LevelOver, whose delayed RestartLevel either spends a life on a
 * respawn or opens the game-over panel. Pausing works through the world's time scale. The lives
 * and the death flag are static and survive a scene change, so restart, menu and skip reset both,
 * cancel waiting respawns and set the clock running before they ask for the next scene.
 */
#include "game/level/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/UiModule.h"
#include "game/ads/RewardedAds.h"
#include "game/core/LevelLoader.h"
#include "game/core/PrefKeys.h"
#include "game/core/Progress.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/core/Singleton.h"
#include "game/level/ActiveScene.h"
#include "game/level/BallRoster.h"
#include "game/level/CheckPointManager.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/PlayerCollisions.h"
#include "game/level/SceneRefs.h"

void GameController::Reflect(rb::Reflector& r) {
    r.Field("rightCo", rightCo);
    r.Field("LeftCo", LeftCo);
    r.Static("s", s);
    r.Field("gameIsPaused", gameIsPaused);
    r.Field("pausePanel", pausePanel);
    r.Field("videoCounter", videoCounter);
    r.Field("nextSenceLoad", nextSenceLoad);
    r.Field("videocounter", videocounter);
    r.Field("gameOverSound", gameOverSound);
    r.Field("startPoint", startPoint);
    r.Field("players", players);
    r.Field("vfxs", vfxs);
    r.Field("losePanel", losePanel);
    r.Field("lifeText", lifeText);
    r.Static("lifeCounter", lifeCounter);
    r.Field("player_index", player_index);
    r.Field("vfx_index", vfx_index);
    r.Operation("LevelOver", &GameController::LevelOver);
    r.Operation("RestartLevel", &GameController::RestartLevel);
    r.Operation("PauseGame", &GameController::PauseGame);
    r.Operation("ResumeGame", &GameController::ResumeGame);
    r.Operation("RestartGame", &GameController::RestartGame);
    r.Operation("GotoMainu", &GameController::GotoMainu);
    r.Operation("SkipLevel", &GameController::SkipLevel);
    r.Operation("CheckController", &GameController::CheckController);
    r.Operation("SetPlayersActive", &GameController::SetPlayersActive);
    r.Operation("SetVFXActive", &GameController::SetVFXActive);
}

void GameController::OnCreate() {
    EnsureAdsInitialized(*this);
    CheckController();
    // The count is static, so without this the previous level's coins would carry over.
    CoinsCollisions::tCoin = 0;
    if (!gameIsPaused) level::SetActive(pausePanel, false);
    // Both indexes must be read before SetPlayersActive and SetVFXActive, which act on these
    // fields.
    player_index = level::BallRoster::StoredIndex(Prefs());
    rb::Log::Write(std::to_string(player_index));
    vfx_index = Prefs().GetInt(keys::MagicIndex, 0);
    SetPlayersActive();
    SetVFXActive();
    ShowLives();
}

void GameController::OnStart() {
    // The interstitial comes first: the ads manager must exist before a level's first frame.
    if (auto* ads = Persistent<AdsManager>()) ads->ShowInterstitialAd();
    nextSenceLoad = level::ActiveSceneIndex(*this) + 1;
}

void GameController::OnEnable() {
    SubscribeRewardedHandlers(*this);
    if (auto* input = GetWorld().Get<rb::InputModule>())
        focusListener_ = input->AddFocusListener([this](bool focused) { OnFocusChanged(focused); });
}

void GameController::OnDisable() {
    UnsubscribeRewardedHandlers(*this);
    // The listener captures this, so it must not outlast the component's enabled time; OnEnable
    // adds a new one.
    if (auto* input = GetWorld().Get<rb::InputModule>()) input->RemoveFocusListener(focusListener_);
}

void GameController::OnFrame() {
    auto* ui = GetWorld().Get<rb::UiModule>();
    if (ui && ui->WasBackUnhandled()) TogglePause();
}

void GameController::OnFocusChanged(bool focused) {
    // TogglePause flips the state, so without the flag test losing focus during a pause would
    // resume the game. Regaining focus changes nothing.
    if (!focused && !gameIsPaused) TogglePause();
}

void GameController::TogglePause() {
    // The game-over panel is left only by its own buttons.
    if (losePanel && losePanel->SelfActive()) return;
    if (gameIsPaused) {
        ResumeGame();
    } else {
        PauseGame();
    }
}

void GameController::CheckController() {
    // Only "Left" puts the controls on the left; "Right", nothing stored or any other text: right.
    bool left = Prefs().GetString(keys::Control, "") == "Left";
    level::SetActive(rightCo, !left);
    level::SetActive(LeftCo, left);
}

void GameController::SetPlayersActive() {
    Roster().ActivateOnlyActive();
}

void GameController::SetVFXActive() {
    // The index counts from 1: 3 activates vfxs[2] and deactivates the other slots. 0, the default
    // when nothing is stored, leaves the effects as they are.
    if (vfx_index < 1 || vfx_index > 4) return;
    for (int32_t i = 0; i < 4 && static_cast<size_t>(i) < vfxs.size(); ++i)
        level::SetActive(vfxs[static_cast<size_t>(i)], i == vfx_index - 1);
}

level::BallRoster GameController::Roster() const {
    return {players, player_index};
}

void GameController::ShowLives() {
    level::SetLabel(lifeText, lifeCounter);
}

void GameController::LevelOver() {
    // Booked under the name that CancelPendingRespawns cancels, so the two strings must stay
    // equal.
    CallAfter("RestartLevel", kRespawnDelay);
}

void GameController::RestartLevel() {
    // Tested before the decrement: from 4 lives, four deaths respawn and leave 3, 2, 1 and 0, and
    // the fifth ends the game.
    if (lifeCounter == 0) {
        // Game over: the ball stays down and the flag stays up until a restart or the menu.
        level::SetActive(losePanel, true);
        level::Play(gameOverSound);
        return;
    }
    --lifeCounter;
    ShowLives();
    if (rb::SceneObject* ball = Roster().Active()) {
        // PlayerDestroy left the ball inactive; moving it before activation keeps it from coming
        // back where it died.
        ball->SetPosition(RespawnPoint());
        ball->SetActive(true);
    }
    // From here BallRoster::Living returns the ball again, and LevelRun can count the next death,
    // since it looks for a change from false to true.
    PlayerCollisions::isDie = false;
}

rb::Vec3 GameController::RespawnPoint() const {
    auto* manager = GetWorld().FindFirst<CheckPointManager>();
    // A reached checkpoint wins over the start point; with neither, the ball returns to the world
    // origin.
    if (manager && manager->CurrentCheckPoint) return manager->CurrentCheckPoint->Position();
    return startPoint ? startPoint->Position() : rb::Vec3(0);
}

void GameController::PauseGame() {
    level::SetActive(pausePanel, true);
    // Game time stops, which also holds back a respawn that LevelOver has booked.
    GetWorld().SetTimeScale(0);
    gameIsPaused = true;
}

void GameController::ResumeGame() {
    level::SetActive(pausePanel, false);
    GetWorld().SetTimeScale(1);
    gameIsPaused = false;
}

void GameController::RestartGame() {
    if (auto* ads = Persistent<AdsManager>()) ads->ShowInterstitialAd();
    level::SetActive(losePanel, false);
    PlayerCollisions::isDie = false;
    lifeCounter = kLives;
    LeaveLevel();
    if (auto* loader = Persistent<LevelLoader>()) loader->LoadLevel(level::ActiveSceneIndex(*this));
}

void GameController::GotoMainu() {
    GetWorld().SetTimeScale(1);
    gameIsPaused = false;
    lifeCounter = kLives;
    PlayerCollisions::isDie = false;
    CancelPendingRespawns();
    if (auto* fader = Persistent<SceneFaderAnimation>()) fader->LoadLevel("MainMenu");
}

void GameController::CancelPendingRespawns() {
    // A respawn falling due while the next scene loads would take a life from the refilled count.
    CancelCalls("RestartLevel");
}

void GameController::LeaveLevel() {
    CancelPendingRespawns();
    // Restart and skip are pressed on the pause panel; a frozen clock would never let the fade
    // finish, and the reloaded level would start frozen with its pause panel hidden.
    GetWorld().SetTimeScale(1);
}

void GameController::SkipLevel() {
    RequestRewardedAd(*this, s, "S");
}

void GameController::RewardedAdCompletedHandler(const std::string&, const std::string&) {
    // A completion counts only while the marker is "S". Changing it at once means a repeated
    // callback adds nothing until SkipLevel makes a new request.
    if (s != "S") return;
    s = "non";
    ++videocounter;
    level::SetLabel(videoCounter, videocounter);
    // The first two ads only move the counter and the third skips the level. A fourth credited
    // during the fade makes it 4, so no second load starts.
    if (videocounter != kSkipAds) return;
    lifeCounter = kLives;
    PlayerCollisions::isDie = false;
    LeaveLevel();
    if (auto* fader = Persistent<SceneFaderAnimation>()) fader->LoadLevelIndex(nextSenceLoad);
    Progress::RaiseLevelAt(Prefs(), nextSenceLoad);
}

void GameController::RewardedAdSkippedHandler(const std::string&, const std::string&) {
    LogSkippedRewardedAd();
}
