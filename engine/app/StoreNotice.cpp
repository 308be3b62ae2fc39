/*
 * Polls the preference store each frame for a notice and shows it on an overlay built on first
 * use. BeginFrame takes the text, Show fills the label and restarts the countdown, and BeginFrame
 * then runs that down and hides the overlay. Later notices reuse the same objects, which are kept
 * across scene loads.
 */
#include "engine/app/StoreNotice.h"

#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiStyle.h"

namespace rb {

namespace {
// Above the banner, below full-screen ads.
constexpr int kSortOrder = 950;
constexpr Color kStripColor{1.0f, 0.97f, 0.9f, 0.92f};
}  // namespace

void StoreNotice::BeginFrame(World& world) {
    std::string notice = world.Prefs().TakeNotice();
    if (!notice.empty()) Show(world, notice);
    if (!strip_ || !strip_->SelfActive()) return;
    // Unscaled time, so the notice also runs out while the game's time scale is 0.
    left_ -= world.GetTime().unscaledDelta;
    if (left_ <= 0) strip_->SetActive(false);
}

const Text* StoreNotice::Shown() const {
    return strip_ && strip_->SelfActive() ? label_.Get() : nullptr;
}

void StoreNotice::Show(World& world, const std::string& notice) {
    if (!strip_) {
        SceneObject& root = world.CreateObject("StoreNotice");
        world.KeepAcrossLoads(root);
        root.AddComponent<Canvas>().sortOrder = kSortOrder;
        SceneObject& strip = world.CreateObject("Strip", &root);
        strip.AddComponent<UiRect>().Set({0.5f, 1}, {0.5f, 1}, {0, -24}, {1120, 84}, {0.5f, 1});
        Image& image = strip.AddComponent<Image>();
        image.color = kStripColor;
        image.cornerRadius = 28;
        image.raycastTarget = false;  // never in the way of a button below
        SceneObject& label = world.CreateObject("Text", &strip);
        label.AddComponent<UiRect>().Set({0, 0}, {1, 1}, {0, 0}, {-32, 0});
        Text& text = label.AddComponent<Text>();
        text.fontSize = 36;
        text.color = ui_style::kInk;
        // Holds the canvas root, not the "Strip" child, so switching it off hides the background
        // and label together.
        strip_ = &root;
        label_ = &text;
    }
    label_->text = notice;
    strip_->SetActive(true);
    // A notice arriving while another is up replaces its text and gets the full time again.
    left_ = kShowSeconds;
}

}  // namespace rb
