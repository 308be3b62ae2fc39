/*
 * Shows a notice object when no rewarded ad is ready and takes it down again with a delayed
 * HideNotice call.
 */
#include "game/shop/NoAdNotice.h"

#include "engine/ads/AdService.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsManager.h"

void NoAdNotice::Reflect(rb::Reflector& r) {
    r.Field("notice", notice);
    r.Field("showSeconds", showSeconds);
    r.Operation("CheckRewardedReady", &NoAdNotice::CheckRewardedReady);
    r.Operation("HideNotice", &NoAdNotice::HideNotice);
}

void NoAdNotice::CheckRewardedReady() {
    if (!notice || Ads(*this).IsRewardedReady()) return;
    // Off and on again, so a second press replays the notice's entrance.
    notice->SetActive(false);
    notice->SetActive(true);
    // Drops the hide still pending from an earlier press, which would cut the new showing short.
    CancelCalls("HideNotice");
    CallAfter("HideNotice", showSeconds);
}

void NoAdNotice::HideNotice() {
    if (notice) notice->SetActive(false);
}
