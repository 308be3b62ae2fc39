#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace rb {
class Text;
}

/**
 * The magic shop: three trails earned by rewarded ads (10, 15 and 20 of them) and chosen for
 * play. Counts are stored per trail, the trail in use under "MAGIC_INDEX" (0 for none).
 */
class MagicController : public rb::Component {
  public:
    /** Reward request marker: "M1" … "M3" while an ad is requested, "non" once one was credited. */
    static inline std::string m;
    int32_t magicCounter1 = 0;
    int32_t magicCounter2 = 0;
    int32_t magicCounter3 = 0;
    rb::Ref<rb::Text> numVideoM1;
    rb::Ref<rb::Text> numVideoM2;
    rb::Ref<rb::Text> numVideoM3;
    rb::Ref<rb::SceneObject> selcetBTN1;
    rb::Ref<rb::SceneObject> selcetBTN2;
    rb::Ref<rb::SceneObject> selcetBTN3;
    rb::Ref<rb::SceneObject> useBTN1;
    rb::Ref<rb::SceneObject> useBTN2;
    rb::Ref<rb::SceneObject> useBTN13;
    rb::Ref<rb::SceneObject> watchBTN1;
    rb::Ref<rb::SceneObject> watchBTN12;
    rb::Ref<rb::SceneObject> watchBTN3;
    /** Held for the scene author's sake; the preview component serves these buttons. */
    rb::Ref<rb::SceneObject> previewBTN1;
    rb::Ref<rb::SceneObject> previewBTN2;
    rb::Ref<rb::SceneObject> previewBTN3;

    /** Completed ads after which each magic's watch button goes (equality, not "at least"). */
    static constexpr int32_t kThresholds[3] = {10, 15, 20};

    void Reflect(rb::Reflector& r) override;
    /** Ads runtime, the three counts from the store, then the selection display. */
    void OnCreate() override;
    /** Subscribes the two rewarded-ad handlers. */
    void OnEnable() override;
    /** Unsubscribes them. */
    void OnDisable() override;
    /** The three threshold checks, then the labels from the stored counts. */
    void OnFrame() override;

    void IncreaseNoMagicOne();
    void IncreaseNoMagicTow();
    void IncreaseNoMagicThree();
    void useMagicOne();
    void useMagicTow();
    void useMagicThree();
    void UnScelectMagic();
    void BackToMenu();

    void RewardedAdCompletedHandler(const std::string& network, const std::string& placement);
    void RewardedAdSkippedHandler(const std::string& network, const std::string& placement);

    /** Restores the selection display from the stored "MAGIC_INDEX"; stores nothing. */
    void SaveUiStatus();
    void CheckMagicOne();
    void CheckMagicTow();
    void CheckMagicThree();

  private:
    /** The fields of one magic (0-based), so the three rows share their steps. */
    struct Row {
        int32_t& counter;
        rb::Ref<rb::Text>& label;
        rb::Ref<rb::SceneObject>& selected;
        rb::Ref<rb::SceneObject>& use;
        rb::Ref<rb::SceneObject>& watch;
    };
    Row RowOf(int magic);
    void CheckMagic(int magic);
    void Credit(int magic);
    void Choose(int32_t selection);
    /** Selected mark and use button of each magic for a selection; 1 … 3 picks one, else none. */
    void ShowSelection(int32_t selection);
};
