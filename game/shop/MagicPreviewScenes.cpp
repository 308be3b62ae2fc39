/*
 * Opens a magic's preview scene in return for a completed rewarded ad. A button requests the ad
 * under its marker in the static mp, and the completion handler turns that marker into a scene to
 * load. The handlers are subscribed only while the component is enabled.
 */
#include "game/shop/MagicPreviewScenes.h"

#include "engine/core/World.h"
#include "game/ads/RewardedAds.h"
#include "game/menus/MenuNavigation.h"

namespace {
// The order matters: the index is also the offset of the preview scene.
const char* const kMarkers[3] = {"MP1", "MP2", "MP3"};
}

void MagicPreviewScenes::Reflect(rb::Reflector& r) {
    r.Static("mp", mp);
    r.Operation("MagicPreveiwOne", &MagicPreviewScenes::MagicPreveiwOne);
    r.Operation("MagicPreveiwTow", &MagicPreviewScenes::MagicPreveiwTow);
    r.Operation("MagicPreveiwThree", &MagicPreviewScenes::MagicPreveiwThree);
}

void MagicPreviewScenes::OnCreate() {
    EnsureAdsInitialized(*this);
}

void MagicPreviewScenes::OnEnable() {
    SubscribeRewardedHandlers(*this);
}

void MagicPreviewScenes::OnDisable() {
    UnsubscribeRewardedHandlers(*this);
}

void MagicPreviewScenes::MagicPreveiwOne() {
    RequestRewardedAd(*this, mp, kMarkers[0]);
}

void MagicPreviewScenes::MagicPreveiwTow() {
    RequestRewardedAd(*this, mp, kMarkers[1]);
}

void MagicPreviewScenes::MagicPreveiwThree() {
    RequestRewardedAd(*this, mp, kMarkers[2]);
}

void MagicPreviewScenes::RewardedAdCompletedHandler(const std::string&, const std::string&) {
    // Three tests in turn; each match resets the marker first, so one ad opens one preview.
    for (int i = 0; i < 3; ++i) {
        if (mp != kMarkers[i]) continue;
        // "non" matches no marker, so the remaining passes do nothing.
        mp = "non";
        // The three preview scenes must have consecutive build indices: "MP3" is index 2 and loads
        // kFirstPreviewScene + 2.
        LoadByLevelLoader(kFirstPreviewScene + i);
    }
}

void MagicPreviewScenes::RewardedAdSkippedHandler(const std::string&, const std::string&) {
    LogSkippedRewardedAd();
}
