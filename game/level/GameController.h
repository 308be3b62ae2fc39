#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace rb {
class AudioSource;
class Text;
}  // namespace rb
namespace level {
class BallRoster;
}

/**
 * The level controller, one per level scene: sets the level up from the saved choices and owns
 * the lives, the pause, the respawn after a death, game over, restart, the way back to the main
 * menu and skipping the level with three rewarded ads.
 */
class GameController : public rb::Component {
  public:
    rb::Ref<rb::SceneObject> rightCo;
    rb::Ref<rb::SceneObject> LeftCo;
    /** Reward request marker: "S" while a skip ad is requested, "non" once one was credited. */
    static inline std::string s;
    bool gameIsPaused = false;
    rb::Ref<rb::SceneObject> pausePanel;
    rb::Ref<rb::Text> videoCounter;
    int32_t nextSenceLoad = 0;
    int32_t videocounter = 0;
    rb::Ref<rb::AudioSource> gameOverSound;
    rb::Ref<rb::SceneObject> startPoint;
    /** The level's 20 balls in ball order. */
    std::vector<rb::Ref<rb::SceneObject>> players;
    /** Trail effects 1 to 3, and a fourth slot no shop selects. */
    std::vector<rb::Ref<rb::SceneObject>> vfxs;
    rb::Ref<rb::SceneObject> losePanel;
    rb::Ref<rb::Text> lifeText;
    /** Remaining lives of the run, shared by every level scene of the process. */
    static inline int32_t lifeCounter = 4;
    int32_t player_index = 0;
    int32_t vfx_index = 0;
    int focusListener_ = 0;

    static constexpr float kRespawnDelay = 1.5f;
    static constexpr int32_t kLives = 4;
    static constexpr int32_t kSkipAds = 3;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /** Escape, B or Back that no button took pauses or resumes. */
    void OnFrame() override;

    /** The ball died: schedules one more RestartLevel 1.5 s of game time later. */
    void LevelOver();
    /** Respawn at the last checkpoint or the start point for one life, or game over. */
    void RestartLevel();

    void PauseGame();
    void ResumeGame();
    void RestartGame();
    void GotoMainu();
    void SkipLevel();

    void RewardedAdCompletedHandler(const std::string& network, const std::string& placement);
    void RewardedAdSkippedHandler(const std::string& network, const std::string& placement);

    void CheckController();
    void SetPlayersActive();
    void SetVFXActive();

  private:
    level::BallRoster Roster() const;
    /** Losing the window's focus pauses, so play goes on only when the player resumes. */
    void OnFocusChanged(bool focused);
    void TogglePause();
    void ShowLives();
    rb::Vec3 RespawnPoint() const;
    void CancelPendingRespawns();
    /** Restart and skip: no respawn survives the change of scene, and the clock runs again. */
    void LeaveLevel();
};
