/*
 * Passes banner and interstitial requests on to the world's ad service, looked up anew on each
 * call.
 */
#include "game/ads/AdsManager.h"

#include "engine/ads/AdService.h"
#include "game/core/Singleton.h"

rb::AdService& Ads(const rb::Component& c) {
    // Dereferences unchecked: the world must already hold an ad service.
    return *c.GetWorld().Get<rb::AdService>();
}

void EnsureAdsInitialized(const rb::Component& c) {
    rb::AdService& ads = Ads(c);
    if (!ads.IsInitialized()) ads.Initialize();
}

void AdsManager::Reflect(rb::Reflector& r) {
    r.Static("Instance", Instance);
    r.Operation("ShowBannerAd", &AdsManager::ShowBannerAd);
    r.Operation("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
}

void AdsManager::OnCreate() {
    // Runs before the singleton rule for each instance; the IsInitialized check spares an already
    // initialised service.
    EnsureAdsInitialized(*this);
    ApplySingletonRule(*this, Instance);
}

void AdsManager::ShowBannerAd() {
    Ads(*this).ShowBanner();
}

void AdsManager::ShowInterstitialAd() {
    rb::AdService& ads = Ads(*this);
    if (ads.IsInterstitialReady()) ads.ShowInterstitial();
}
