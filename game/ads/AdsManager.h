#pragma once
#include "engine/core/Component.h"

namespace rb {
class AdService;
}

/** Persistent: the way screens show the banner and interstitials. */
class AdsManager : public rb::Component {
  public:
    static inline rb::Ref<AdsManager> Instance;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    /** Shows the service's banner at the bottom of the screen. */
    void ShowBannerAd();
    /** Shows an interstitial only when one is ready; no retry. */
    void ShowInterstitialAd();
};

/** The running world's ad service. */
rb::AdService& Ads(const rb::Component& c);
/** Initialises the ads runtime unless it already is. */
void EnsureAdsInitialized(const rb::Component& c);
