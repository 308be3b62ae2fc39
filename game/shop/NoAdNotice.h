#pragma once
#include "engine/core/Component.h"

/**
 * A screen's own word when a rewarded ad is asked for and none is ready: the request itself
 * stays silent, so a button runs CheckRewardedReady first and this shows its notice for a while.
 */
class NoAdNotice : public rb::Component {
  public:
    rb::Ref<rb::SceneObject> notice;
    /** How long the notice stays, in game seconds. */
    float showSeconds = 2.5f;

    void Reflect(rb::Reflector& r) override;
    /** Shows the notice (again, for the full time) when no rewarded ad is ready. */
    void CheckRewardedReady();
    void HideNotice();
};
