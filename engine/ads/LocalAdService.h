#pragma once
#include <cstdint>
#include <random>

#include "engine/ads/AdService.h"
#include "engine/core/Ref.h"

namespace rb {

class SceneObject;
class Slider;
class Text;
class World;

/** Settings of the built-in house ads; every time is real seconds. */
struct LocalAdSettings {
    /** How long an ad takes to load after initialisation and after each show. */
    float loadSeconds = 2.0f;
    /** Length of a rewarded video: closing before its end counts as skipped. */
    float rewardedSeconds = 5.0f;
    /** An interstitial can be closed after this long. */
    float interstitialCloseAfter = 3.0f;
    /** At least this long between two interstitials. */
    float interstitialCap = 90.0f;
    /** Chance that a load fills: 1 always, 0 never. */
    float fill = 1.0f;
    uint32_t seed = 0;  // 0: random
};

/**
 * The default ad service: offline house ads drawn by the engine's interface. A banner strip at
 * the bottom that stays across scene changes; a full-screen interstitial with a close button
 * after a few seconds; a rewarded video with a countdown and a close button. The game stands
 * still (World::Suspend) while a full-screen ad covers it; events are raised on the main
 * thread after the ad closes.
 *
 * Its pacing is fair to the player: an interstitial is offered only at the first question
 * after a finished level (so none before the first finish of the session, none on a restart
 * or a level picked from the menu), at least interstitialCap seconds after the previous one.
 */
class LocalAdService : public AdService {
  public:
    LocalAdService(World& world, LocalAdSettings settings = {});
    ~LocalAdService() override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override;
    void ShowBanner() override;
    void DestroyBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsRewardedReady() override;
    void ShowRewarded() override;
    void NoteLevelFinished() override { breakEarned_ = true; }

    /** Advances loads, the cap and the showing ad's countdown by real time. */
    void BeginFrame(World& world) override;

    /** What is on screen now (tests). */
    enum class Showing { None, Interstitial, Rewarded };
    Showing CurrentlyShowing() const { return showing_; }
    /** Closes the full-screen ad as its close button does. */
    void Close();
    const LocalAdSettings& Settings() const { return settings_; }

  private:
    struct Slot {
        bool ready = false;
        double loadDoneAt = -1;  // real time the current load ends; -1: idle
    };
    void StartLoad(Slot& slot);
    void UpdateSlot(Slot& slot);
    void BuildOverlay();
    void BuildBanner();
    void Present(Showing kind);
    void UpdateCountdown();

    World& world_;
    LocalAdSettings settings_;
    std::mt19937 random_;
    bool initialized_ = false;
    bool bannerShown_ = false;
    double now_ = 0;
    Slot interstitial_;
    Slot rewarded_;
    double lastInterstitialAt_ = -1e9;
    bool breakEarned_ = false;  // a finish since the last interstitial question
    bool breakOpen_ = false;    // the question after a finish was answered yes
    Showing showing_ = Showing::None;
    double shownAt_ = 0;
    Ref<SceneObject> overlay_;
    Ref<SceneObject> banner_;
    Ref<SceneObject> closeButton_;
    Ref<Text> countdown_;
    Ref<Text> headline_;
    Ref<Slider> progress_;
};

}  // namespace rb
