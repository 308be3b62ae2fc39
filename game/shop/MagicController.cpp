/*
 * Runs the magic shop, where completed rewarded ads raise one of three counts and a use button
 * picks the trail for play. A watch button requests an ad under its marker in the static m; the
 * completion handler matches that marker, credits the magic and stores the count. The choice takes
 * a separate path, stored first and then shown. Each frame hides the watch buttons that reached
 * their threshold and refreshes the labels from the store. Rows count from 0, but the stored
 * selection counts from 1, with 0 for none.
 */
#include "game/shop/MagicController.h"

#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedAds.h"
#include "game/core/PrefKeys.h"
#include "game/level/SceneRefs.h"
#include "game/menus/MenuNavigation.h"

namespace {
// Index i is the magic's row. These differ from the markers in MagicPreviewScenes, so each
// component recognizes only its own requests.
const char* const kMarkers[3] = {"M1", "M2", "M3"};
}

void MagicController::Reflect(rb::Reflector& r) {
    r.Static("m", m);
    r.Field("magicCounter1", magicCounter1);
    r.Field("magicCounter2", magicCounter2);
    r.Field("magicCounter3", magicCounter3);
    r.Field("numVideoM1", numVideoM1);
    r.Field("numVideoM2", numVideoM2);
    r.Field("numVideoM3", numVideoM3);
    r.Field("selcetBTN1", selcetBTN1);
    r.Field("selcetBTN2", selcetBTN2);
    r.Field("selcetBTN3", selcetBTN3);
    r.Field("useBTN1", useBTN1);
    r.Field("useBTN2", useBTN2);
    r.Field("useBTN13", useBTN13);
    r.Field("watchBTN1", watchBTN1);
    r.Field("watchBTN12", watchBTN12);
    r.Field("watchBTN3", watchBTN3);
    r.Field("previewBTN1", previewBTN1);
    r.Field("previewBTN2", previewBTN2);
    r.Field("previewBTN3", previewBTN3);
    r.Operation("IncreaseNoMagicOne", &MagicController::IncreaseNoMagicOne);
    r.Operation("IncreaseNoMagicTow", &MagicController::IncreaseNoMagicTow);
    r.Operation("IncreaseNoMagicThree", &MagicController::IncreaseNoMagicThree);
    r.Operation("useMagicOne", &MagicController::useMagicOne);
    r.Operation("useMagicTow", &MagicController::useMagicTow);
    r.Operation("useMagicThree", &MagicController::useMagicThree);
    r.Operation("UnScelectMagic", &MagicController::UnScelectMagic);
    r.Operation("BackToMenu", &MagicController::BackToMenu);
    r.Operation("SaveUiStatus", &MagicController::SaveUiStatus);
    r.Operation("CheckMagicOne", &MagicController::CheckMagicOne);
    r.Operation("CheckMagicTow", &MagicController::CheckMagicTow);
    r.Operation("CheckMagicThree", &MagicController::CheckMagicThree);
}

// Returns references to the members, so a write through the row changes the component itself. The
// field names are irregular: watchBTN12 belongs to the second magic and useBTN13 to the third. Any
// number but 0 and 1 gives the third row.
MagicController::Row MagicController::RowOf(int magic) {
    switch (magic) {
        case 0:
            return {magicCounter1, numVideoM1, selcetBTN1, useBTN1, watchBTN1};
        case 1:
            return {magicCounter2, numVideoM2, selcetBTN2, useBTN2, watchBTN12};
        default:
            return {magicCounter3, numVideoM3, selcetBTN3, useBTN13, watchBTN3};
    }
}

void MagicController::OnCreate() {
    EnsureAdsInitialized(*this);
    // The counters must be loaded before the first credit, which adds to them and stores the
    // result; starting from 0 would overwrite the saved count.
    for (int i = 0; i < 3; ++i) RowOf(i).counter = Prefs().GetInt(keys::MagicCount[i], 0);
    SaveUiStatus();
}

// Paired with OnDisable, so the handlers are subscribed only while the component is enabled.
void MagicController::OnEnable() {
    SubscribeRewardedHandlers(*this);
}

void MagicController::OnDisable() {
    UnsubscribeRewardedHandlers(*this);
}

void MagicController::OnFrame() {
    CheckMagicOne();
    CheckMagicTow();
    CheckMagicThree();
    // The labels follow the store, not the counters.
    for (int i = 0; i < 3; ++i)
        level::SetLabel(RowOf(i).label, Prefs().GetInt(keys::MagicCount[i], 0));
}

void MagicController::CheckMagicOne() {
    CheckMagic(0);
}

void MagicController::CheckMagicTow() {
    CheckMagic(1);
}

void MagicController::CheckMagicThree() {
    CheckMagic(2);
}

void MagicController::CheckMagic(int magic) {
    Row row = RowOf(magic);
    // With 9 ads counted for the first magic, the next credit makes 10 and the following frame
    // hides the button. Nothing in this class turns it on again.
    if (row.counter == kThresholds[magic]) level::SetActive(row.watch, false);
}

void MagicController::IncreaseNoMagicOne() {
    RequestRewardedAd(*this, m, kMarkers[0]);
}

void MagicController::IncreaseNoMagicTow() {
    RequestRewardedAd(*this, m, kMarkers[1]);
}

void MagicController::IncreaseNoMagicThree() {
    RequestRewardedAd(*this, m, kMarkers[2]);
}

void MagicController::RewardedAdCompletedHandler(const std::string&, const std::string&) {
    // At most one magic per completed ad: the first marker that matches.
    for (int i = 0; i < 3; ++i) {
        // If m holds none of the three markers, the ad is not for this shop and nothing is
        // credited.
        if (m != kMarkers[i]) continue;
        // Cleared before the credit, so a repeated completion call finds no match and cannot count
        // twice.
        m = "non";
        Credit(i);
        return;
    }
}

void MagicController::Credit(int magic) {
    Row row = RowOf(magic);
    // The row's counter is a reference, so this raises the member that CheckMagic compares.
    ++row.counter;
    level::SetLabel(row.label, row.counter);
    // Stored at once, because OnFrame rewrites the labels from the store and would otherwise bring
    // back the old number.
    Prefs().SetInt(keys::MagicCount[magic], row.counter);
}

void MagicController::RewardedAdSkippedHandler(const std::string&, const std::string&) {
    LogSkippedRewardedAd();
}

void MagicController::useMagicOne() {
    Choose(1);
}

void MagicController::useMagicTow() {
    Choose(2);
}

void MagicController::useMagicThree() {
    Choose(3);
}

void MagicController::UnScelectMagic() {
    Choose(0);
}

// Takes the 1-based selection, unlike Credit and CheckMagic, which take the 0-based row.
void MagicController::Choose(int32_t selection) {
    Prefs().SetInt(keys::MagicIndex, selection);
    ShowSelection(selection);
}

void MagicController::SaveUiStatus() {
    ShowSelection(Prefs().GetInt(keys::MagicIndex, 0));
}

void MagicController::ShowSelection(int32_t selection) {
    // Mark then use button, magic by magic; anything but 1 … 3 shows none selected.
    for (int i = 0; i < 3; ++i) {
        Row row = RowOf(i);
        // Selection 2 marks row 1 and hides its use button; rows 0 and 2 get the reverse.
        // Selection 0 leaves all three use buttons on.
        bool chosen = selection == i + 1;
        level::SetActive(row.selected, chosen);
        level::SetActive(row.use, !chosen);
    }
}

void MagicController::BackToMenu() {
    // Goes up one step to the shopping menu, not to the main menu.
    FadeToScene("ShoopingMenu");
}
