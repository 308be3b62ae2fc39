#pragma once
#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/core/Module.h"

namespace rb {

/**
 * The advertising service the game talks to: a banner, interstitials and rewarded videos.
 * Show is only called after ready answered yes; a rewarded ad's outcome arrives later as one
 * of the two events, on the main thread.
 */
class AdService : public Module {
  public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    /** Shows the banner at the bottom of the screen; it stays across scene changes until destroyed.
     */
    virtual void ShowBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded() = 0;
    /**
     * The player finished a level: a hint for the service's own pacing of interstitials (the
     * house ads show one only at the start that follows a finish). Services may ignore it.
     */
    virtual void NoteLevelFinished() {}

    /** Raised once for each rewarded ad watched to the end, after it closes. */
    AdEvent rewardedCompleted;
    /** Raised once for each rewarded ad closed before its end. */
    AdEvent rewardedSkipped;
};

}  // namespace rb
