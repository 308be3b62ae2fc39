/*
 * Simulates an ad network with a clock, two load slots and interface objects built on first use.
 * Each frame adds real time to the clock, finishes loads that are due and refreshes the countdown
 * of a showing ad. A show empties its slot and suspends the world; closing resumes the world,
 * starts the slot's next load and, for a rewarded ad, raises one of the two events. An
 * interstitial needs a yes from its readiness question before it can be shown, and each yes is
 * good for one show.
 */
#include "engine/ads/LocalAdService.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiStyle.h"

namespace rb {

namespace {
// The full-screen overlay has the higher order, so that it lies over the banner strip.
constexpr int kBannerSortOrder = 900;
constexpr int kOverlaySortOrder = 1000;
constexpr Color kCurtain{0.08f, 0.07f, 0.16f, 0.94f};
constexpr Color kCard{0.98f, 0.97f, 1.0f, 1.0f};
constexpr Color kBannerColor{1.0f, 1.0f, 1.0f, 0.95f};

SceneObject& UiObject(World& world, const char* name, SceneObject* parent, Vec2 anchorMin,
                      Vec2 anchorMax, Vec2 position, Vec2 size) {
    SceneObject& obj = world.CreateObject(name, parent);
    obj.AddComponent<UiRect>().Set(anchorMin, anchorMax, position, size);
    return obj;
}

Text& Label(World& world, const char* name, SceneObject& parent, Vec2 position, Vec2 size,
            float fontSize, Color color, const std::string& text) {
    SceneObject& obj = UiObject(world, name, &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    Text& label = obj.AddComponent<Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.text = text;
    return label;
}

Image& Fill(SceneObject& obj, Color color, float radius) {
    Image& image = obj.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}
}  // namespace

LocalAdService::LocalAdService(World& world, LocalAdSettings settings)
    : world_(world),
      settings_(settings),
      random_(settings.seed ? settings.seed : std::random_device{}()) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::Initialize() {
    // A repeated call must not restart the loads, which would throw away an ad that is already
    // waiting.
    if (initialized_) return;
    initialized_ = true;
    StartLoad(interstitial_);
    StartLoad(rewarded_);
}

void LocalAdService::StartLoad(Slot& slot) {
    slot.ready = false;
    slot.loadDoneAt = now_ + settings_.loadSeconds;
}

void LocalAdService::UpdateSlot(Slot& slot) {
    // A negative time means no load is running: the slot either holds a ready ad or its ad is on
    // screen.
    if (slot.loadDoneAt < 0 || now_ < slot.loadDoneAt) return;
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    // The two extremes skip the draw, so 1 fills without fail and 0 never does. With 0.3, a draw
    // of 0.2 fills and one of 0.5 starts another wait of loadSeconds.
    bool filled =
        settings_.fill >= 1.0f || (settings_.fill > 0.0f && chance(random_) < settings_.fill);
    if (filled) {
        slot.ready = true;
        slot.loadDoneAt = -1;
    } else {
        slot.loadDoneAt = now_ + settings_.loadSeconds;  // no fill: try again later
    }
}

void LocalAdService::BeginFrame(World& world) {
    // Loads, the cap and the countdown all compare against this sum of unscaled frame times, so
    // changing the game's time scale does not stretch them. It moves only here, so every check
    // within one frame sees the same time.
    now_ += world.GetTime().unscaledDelta;
    UpdateSlot(interstitial_);
    UpdateSlot(rewarded_);
    if (showing_ != Showing::None) UpdateCountdown();
}

bool LocalAdService::IsInterstitialReady() {
    // The first question after a finish spends the break, shown or not: a restart that follows
    // asks again and hears no.
    bool earned = std::exchange(breakEarned_, false);
    // The answer is remembered for ShowInterstitial, and every new question overwrites it. With a
    // cap of 90, an ad shown at 100 makes a question at 150 answer no and one at 190 pass the cap.
    // lastInterstitialAt_ starts far in the past so that the cap does not hold back the first ad.
    breakOpen_ = earned && initialized_ && interstitial_.ready && showing_ == Showing::None &&
                 now_ - lastInterstitialAt_ >= settings_.interstitialCap;
    return breakOpen_;
}

bool LocalAdService::IsRewardedReady() {
    return initialized_ && rewarded_.ready && showing_ == Showing::None;
}

void LocalAdService::ShowInterstitial() {
    // Taking the permission here makes a call without a preceding yes, or a second call after one
    // yes, do nothing.
    if (!std::exchange(breakOpen_, false)) return;
    lastInterstitialAt_ = now_;
    // The slot stays idle while its ad is up, because loadDoneAt is already -1; Close starts the
    // next load.
    interstitial_.ready = false;
    Present(Showing::Interstitial);
}

void LocalAdService::ShowRewarded() {
    // Asking again costs nothing here: unlike the interstitial question, this one changes no
    // state.
    if (!IsRewardedReady()) return;
    rewarded_.ready = false;
    Present(Showing::Rewarded);
}

void LocalAdService::Present(Showing kind) {
    // The overlay is built once and then reused. It must exist before the lines below, which write
    // through the references BuildOverlay fills.
    if (!overlay_) BuildOverlay();
    showing_ = kind;
    shownAt_ = now_;
    headline_->text = kind == Showing::Rewarded ? "Watch to the end for your reward"
                                                : "rollball Plus: every ball, no ads";
    overlay_->SetActive(true);
    // Close resumes with the same reason, so each suspension here is matched by one resume there.
    world_.Suspend(kSuspendAd);
    // Refreshing at once replaces the text, bar and button state left by the previous ad before
    // this one is seen.
    UpdateCountdown();
}

void LocalAdService::UpdateCountdown() {
    float length = showing_ == Showing::Rewarded ? settings_.rewardedSeconds
                                                 : settings_.interstitialCloseAfter;
    float elapsed = static_cast<float>(now_ - shownAt_);
    float left = std::max(0.0f, length - elapsed);
    // A length of zero counts as finished and avoids a division by zero. With a length of 5 and
    // 1.2 elapsed, the bar stands at 0.24, and the 3.8 seconds left are rounded up to show 4.
    progress_->SetValue(length > 0 ? std::min(1.0f, elapsed / length) : 1.0f);
    if (showing_ == Showing::Rewarded) {
        countdown_->text =
            left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                     : "Reward earned!";
        // A rewarded ad can be closed at any moment, at the price of the reward, while an
        // interstitial hides its button until the wait is over.
        closeButton_->SetActive(true);
    } else {
        countdown_->text = left > 0 ? "You can close this in " +
                                          std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                    : "";
        closeButton_->SetActive(left <= 0);
    }
}

void LocalAdService::Close() {
    // Without this check a second close would resume the world again and could raise a second
    // outcome for the same ad.
    if (showing_ == Showing::None) return;
    Showing was = showing_;
    bool watched = now_ - shownAt_ >= settings_.rewardedSeconds;
    // All state is settled before the events go out, so a handler finds no ad showing and the
    // world's ad suspension already lifted. The rewarded slot has only begun loading by then, so a
    // handler that asks for another rewarded ad is told no.
    showing_ = Showing::None;
    overlay_->SetActive(false);
    world_.Resume(kSuspendAd);
    StartLoad(was == Showing::Rewarded ? rewarded_
                                       : interstitial_);  // the next one loads once this closes
    if (was != Showing::Rewarded) return;
    if (watched) {
        rewardedCompleted.Raise("local", "rewarded");
    } else {
        rewardedSkipped.Raise("local", "rewarded");
    }
}

void LocalAdService::ShowBanner() {
    if (!banner_) BuildBanner();
    banner_->SetActive(true);
    bannerShown_ = true;
}

void LocalAdService::DestroyBanner() {
    if (banner_) world_.Destroy(*banner_);
    // Clearing the reference makes the next ShowBanner build a new strip instead of activating the
    // destroyed one.
    banner_.Reset();
    bannerShown_ = false;
}

void LocalAdService::BuildBanner() {
    SceneObject& root = world_.CreateObject("AdBanner");
    world_.KeepAcrossLoads(root);
    root.AddComponent<Canvas>().sortOrder = kBannerSortOrder;
    SceneObject& strip =
        UiObject(world_, "Strip", &root, {0.5f, 0}, {0.5f, 0}, {0, 12}, {1240, 110});
    // The pivot matches the bottom-centre anchor, so the offset of 12 is the gap between the
    // screen's edge and the strip's lower side.
    strip.GetComponent<UiRect>()->pivot = {0.5f, 0};
    Image& image = Fill(strip, kBannerColor, 28);
    image.shadow = 6;
    Label(world_, "Title", strip, {-110, 0}, {900, 90}, 38, ui_style::kInk,
          "rollball Plus: no ads, every ball");
    // A quiet caption, not a pill: the strip says what it is and nothing on it looks pressable.
    SceneObject& tag = UiObject(world_, "Tag", &strip, {1, 0.5f}, {1, 0.5f}, {-110, 0}, {180, 70});
    Fill(tag, Color(0.169f, 0.176f, 0.259f, 0.07f), 14).raycastTarget = false;
    Label(world_, "Ad", tag, {0, 0}, {180, 70}, 36, Color(0.40f, 0.42f, 0.55f, 1), "Ad");
    banner_ = &root;
}

void LocalAdService::BuildOverlay() {
    SceneObject& root = world_.CreateObject("AdOverlay");
    world_.KeepAcrossLoads(root);
    root.AddComponent<Canvas>().sortOrder = kOverlaySortOrder;
    SceneObject& curtain = UiObject(world_, "Curtain", &root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(curtain, kCurtain, 0);  // catches every pointer: nothing below can be pressed
    SceneObject& card =
        UiObject(world_, "Card", &curtain, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1100, 640});
    Fill(card, kCard, 48).shadow = 14;
    SceneObject& art = UiObject(world_, "Art", &card, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1020, 300});
    art.GetComponent<UiRect>()->pivot = {0.5f, 1};
    Fill(art, ui_style::kAccent, 36);
    Label(world_, "Brand", art, {0, 30}, {980, 120}, 96, Color(1, 1, 1, 1), "rollball Plus");
    Label(world_, "Pitch", art, {0, -70}, {980, 80}, 40, Color(1, 1, 1, 0.9f),
          "20 balls, 3 trails, zero ads");
    headline_ = &Label(world_, "Headline", card, {0, -60}, {1000, 70}, 44, ui_style::kInk, "");
    countdown_ =
        &Label(world_, "Countdown", card, {0, -140}, {1000, 60}, 40, ui_style::kAccent, "");
    SceneObject& bar =
        UiObject(world_, "Progress", &card, {0.5f, 0}, {0.5f, 0}, {0, 60}, {900, 28});
    Fill(bar, Color(0.88f, 0.87f, 0.95f, 1), 14);
    SceneObject& fill = UiObject(world_, "Fill", &bar, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    Fill(fill, ui_style::kAccent, 14);
    Slider& slider = bar.AddComponent<Slider>();
    slider.fill = &fill;
    progress_ = &slider;
    SceneObject& close = UiObject(world_, "Close", &card, {1, 1}, {1, 1}, {-20, -20}, {120, 120});
    close.GetComponent<UiRect>()->pivot = {1, 1};
    Fill(close, Color(0.2f, 0.2f, 0.3f, 0.85f), 60);
    Button& closeButton = close.AddComponent<Button>();
    closeButton.cancel = true;  // Escape and B close it too, once it shows
    closeButton.clickSound = "click";
    closeButton.AddListener([this] { Close(); });
    Label(world_, "X", close, {0, 0}, {120, 120}, 56, Color(1, 1, 1, 1), "X");
    closeButton_ = &close;
    // The overlay is left hidden once built; Present activates it after setting the headline.
    root.SetActive(false);
    overlay_ = &root;
}

}  // namespace rb
