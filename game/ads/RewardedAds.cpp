/*
 * Requests rewarded ads and logs skipped ones.
 */
#include "game/ads/RewardedAds.h"

#include "engine/core/Log.h"

void RequestRewardedAd(const rb::Component& c, std::string& marker, const std::string& value) {
    // Stays changed even when no ad is ready.
    marker = value;
    rb::AdService& ads = Ads(c);
    if (ads.IsRewardedReady()) ads.ShowRewarded();
}

void LogSkippedRewardedAd() {
    rb::Log::Write(kSkippedAdLine);
}
