#pragma once
#include "engine/ads/AdService.h"

namespace rb {

/**
 * The ad service of tests and scenarios: it starts with no ad ready; the test sets readiness
 * and raises the events. Shows are counted.
 */
class ScriptedAdService : public AdService {
  public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize() override {
        initialized_ = true;
        ++initializeCalls;
    }
    void ShowBanner() override { bannerShown_ = true; }
    void DestroyBanner() override { bannerShown_ = false; }
    bool IsBannerShown() const override { return bannerShown_; }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialsShown; }
    bool IsRewardedReady() override { return rewardedReady; }
    void ShowRewarded() override { ++rewardedShown; }

    /** Raises completed to every current subscriber. */
    void Complete(const std::string& network = "scripted",
                  const std::string& placement = "rewarded") {
        rewardedCompleted.Raise(network, placement);
    }
    void Skip(const std::string& network = "scripted", const std::string& placement = "rewarded") {
        rewardedSkipped.Raise(network, placement);
    }

    bool interstitialReady = false;
    bool rewardedReady = false;
    int interstitialsShown = 0;
    int rewardedShown = 0;
    int initializeCalls = 0;

  private:
    bool initialized_ = false;
    bool bannerShown_ = false;
};

}  // namespace rb
