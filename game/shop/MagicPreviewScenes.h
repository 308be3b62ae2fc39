#pragma once
#include <string>

#include "engine/core/Component.h"

/**
 * On the magic shop: each trail's preview button asks for a rewarded ad, and a completed ad
 * opens that trail's preview scene (65, 66, 67) through the level loader.
 */
class MagicPreviewScenes : public rb::Component {
  public:
    /** Reward request marker: "MP1" … "MP3" while a preview is asked for, "non" once opened. */
    static inline std::string mp;

    static constexpr int kFirstPreviewScene = 65;

    void Reflect(rb::Reflector& r) override;
    /** Initialises the ads runtime unless it already is. */
    void OnCreate() override;
    /** Subscribes the two rewarded-ad handlers. */
    void OnEnable() override;
    /** Unsubscribes them. */
    void OnDisable() override;

    void MagicPreveiwOne();
    void MagicPreveiwTow();
    void MagicPreveiwThree();

    void RewardedAdCompletedHandler(const std::string& network, const std::string& placement);
    void RewardedAdSkippedHandler(const std::string& network, const std::string& placement);
};
