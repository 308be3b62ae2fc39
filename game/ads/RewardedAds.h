#pragma once
// The one way screens ask for rewarded ads: a class-wide marker set before the ad is shown,
// compared by the completed-ad handler of every enabled requesting component.
#include <string>

#include "engine/ads/AdService.h"
#include "game/ads/AdsManager.h"

inline constexpr const char* kSkippedAdLine =
    "Rewarded ad was skipped. The user should NOT be rewarded.";

/** Subscribes c's two handlers (completed, then skipped), as each requester does when enabled. */
template <class T>
void SubscribeRewardedHandlers(T& c) {
    rb::AdService& ads = Ads(c);
    ads.rewardedCompleted.Subscribe(
        c, "RewardedAdCompletedHandler",
        [&c](const std::string& n, const std::string& p) { c.RewardedAdCompletedHandler(n, p); });
    ads.rewardedSkipped.Subscribe(
        c, "RewardedAdSkippedHandler",
        [&c](const std::string& n, const std::string& p) { c.RewardedAdSkippedHandler(n, p); });
}

/** Removes the two subscriptions, in the same order, when the requester is disabled. */
template <class T>
void UnsubscribeRewardedHandlers(T& c) {
    rb::AdService* ads = c.GetWorld().template Get<rb::AdService>();
    if (!ads) return;
    ads->rewardedCompleted.Unsubscribe(c, "RewardedAdCompletedHandler");
    ads->rewardedSkipped.Unsubscribe(c, "RewardedAdSkippedHandler");
}

/** Sets the marker first, then shows a rewarded ad if one is ready; otherwise nothing more. */
void RequestRewardedAd(const rb::Component& c, std::string& marker, const std::string& value);

/** The skipped handler of every requester: the log line, nothing else. */
void LogSkippedRewardedAd();
