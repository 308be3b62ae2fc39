/*
 * Drives the local ad service frame by frame and checks when ads become ready, what closing one
 * reports and when an interstitial is allowed. The fixture puts a service with short timings into
 * a World and subscribes a Listener, whose counters record the two rewarded events. Run turns
 * seconds into frames, which is what moves loading and showing along. Two tests do without the
 * fixture: one bounds the default settings, the other checks ad events through a scripted service.
 */
#include <gtest/gtest.h>

#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/core/World.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiModule.h"

namespace rb {
namespace {

// Subscriptions are tied to a component, so the counters live in one and the subscribed lambdas
// raise them.
class Listener : public Component {
  public:
    int completed = 0;
    int skipped = 0;
};

class LocalAdServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterUiComponents();
        Registry::Global().Register<Listener>("AdTestListener");
        world.AddModule(std::make_unique<UiModule>());
        LocalAdSettings settings;
        settings.loadSeconds = 1;
        settings.rewardedSeconds = 5;
        settings.interstitialCloseAfter = 2;
        settings.interstitialCap = 60;
        auto service = std::make_unique<LocalAdService>(world, settings);
        // Taken before the move below, which leaves the unique_ptr empty while the World owns the
        // service.
        ads = service.get();
        world.AddModule(std::move(service));
        listener = &world.CreateObject("listener").AddComponent<Listener>();
        ads->rewardedCompleted.Subscribe(*listener, "done",
                                         [this](auto&, auto&) { ++listener->completed; });
        ads->rewardedSkipped.Subscribe(*listener, "skip",
                                       [this](auto&, auto&) { ++listener->skipped; });
    }
    // Rounds to whole frames of 1/60 s, so Run(1.1) gives 66. Adding 0.5 keeps a product just
    // under a whole number from losing a frame.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Frame(1.0 / 60);
    }
    World world;
    LocalAdService* ads = nullptr;
    Listener* listener = nullptr;
};

TEST_F(LocalAdServiceTest, AdsBecomeReadyAfterALoadFollowingInitialisation) {
    EXPECT_FALSE(ads->IsRewardedReady());
    ads->Initialize();
    Run(0.5);
    EXPECT_FALSE(ads->IsRewardedReady());
    // Together with the first 0.5 s this makes 1.1 s, just past the one-second load.
    Run(0.6);
    EXPECT_TRUE(ads->IsRewardedReady());
    ads->NoteLevelFinished();
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(LocalAdServiceTest, RewardedClosedAfterItsEndCompletesAndBeforeItSkips) {
    ads->Initialize();
    Run(1.1);
    ads->ShowRewarded();
    EXPECT_EQ(ads->CurrentlyShowing(), LocalAdService::Showing::Rewarded);
    EXPECT_TRUE(world.IsSuspended());
    double gameTime = world.GetTime().time;
    // Two of the ad's five seconds pass, so the close below counts as a skip.
    Run(2);
    EXPECT_DOUBLE_EQ(world.GetTime().time, gameTime);  // the game stands still under the ad
    ads->Close();
    EXPECT_EQ(listener->skipped, 1);
    EXPECT_EQ(listener->completed, 0);
    EXPECT_FALSE(world.IsSuspended());
    EXPECT_FALSE(ads->IsRewardedReady());  // loads again after each show
    Run(1.1);
    ads->ShowRewarded();
    // The ad's own clock has to run on while the world is suspended, or these frames would not
    // bring it to its end at 5 s.
    Run(5.1);
    ads->Close();
    EXPECT_EQ(listener->completed, 1);
    EXPECT_EQ(listener->skipped, 1);
}

TEST(LocalAdSettingsTest, HouseInterstitialsAreFairByDefault) {
    LocalAdSettings defaults;
    // Bounds instead of exact values leave the defaults free to change within them.
    EXPECT_LE(defaults.interstitialCloseAfter, 5.0f);
    EXPECT_GE(defaults.interstitialCap, 90.0f);
}

TEST_F(LocalAdServiceTest, InterstitialsFollowOnlyAFinishedLevelAndTheFrequencyCap) {
    ads->Initialize();
    Run(1.1);
    // The session's first level starts: nothing finished yet.
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->ShowInterstitial();  // without a yes nothing shows
    EXPECT_EQ(ads->CurrentlyShowing(), LocalAdService::Showing::None);
    ads->NoteLevelFinished();
    EXPECT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial();
    EXPECT_EQ(ads->CurrentlyShowing(), LocalAdService::Showing::Interstitial);
    Run(2.1);
    ads->Close();
    EXPECT_EQ(ads->CurrentlyShowing(), LocalAdService::Showing::None);
    // A restart asks again: no finish since the last question.
    EXPECT_FALSE(ads->IsInterstitialReady());
    // A finish within the cap: the next start hears no, and so does a restart after the cap.
    ads->NoteLevelFinished();
    // Asking uses up the finish even when the answer is no. That is why the question after the 60
    // s run, with the cap over, still gets a no until another level is finished.
    EXPECT_FALSE(ads->IsInterstitialReady());
    Run(60);
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->NoteLevelFinished();
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(LocalAdServiceTest, NoFillNeverGetsReady) {
    LocalAdSettings never;
    never.fill = 0;
    never.loadSeconds = 0.5f;
    // Not added to the world as a module, so the loop calls its BeginFrame by hand. The 300 frames
    // make 5 s, ten times its load time.
    LocalAdService empty(world, never);
    empty.Initialize();
    for (int i = 0; i < 300; ++i) {
        world.Frame(1.0 / 60);
        empty.BeginFrame(world);
    }
    EXPECT_FALSE(empty.IsRewardedReady());
    EXPECT_FALSE(empty.IsInterstitialReady());
}

TEST_F(LocalAdServiceTest, BannerStaysAcrossSceneChangesUntilDestroyed) {
    ads->Initialize();
    ads->ShowBanner();
    world.ClearScene();
    Run(0.1);
    EXPECT_TRUE(ads->IsBannerShown());
    EXPECT_NE(world.FindPath("AdBanner"), nullptr);
    ads->DestroyBanner();
    Run(0.1);
    EXPECT_FALSE(ads->IsBannerShown());
    EXPECT_EQ(world.FindPath("AdBanner"), nullptr);
}

TEST(AdEventTest, UnsubscribeRemovesAndDestroyedSubscribersAreSkipped) {
    Registry::Global().Register<Listener>("AdTestListener");
    World world;
    ScriptedAdService ads;
    auto& a = world.CreateObject("a").AddComponent<Listener>();
    auto& b = world.CreateObject("b").AddComponent<Listener>();
    ads.rewardedCompleted.Subscribe(a, "h", [&](auto&, auto&) { ++a.completed; });
    ads.rewardedCompleted.Subscribe(b, "h", [&](auto&, auto&) { ++b.completed; });
    ads.Complete();
    ads.rewardedCompleted.Unsubscribe(a, "h");
    // Reaches b alone, which leaves a at 1 and b at 2.
    ads.Complete();
    EXPECT_EQ(a.completed, 1);
    EXPECT_EQ(b.completed, 2);
    world.Destroy(b.Object());
    world.Frame(1.0 / 60);
    // The handler holds a reference to b, so it must not run now. The count of 0 shows that b's
    // entry went without an Unsubscribe.
    ads.Complete();
    EXPECT_EQ(ads.rewardedCompleted.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace rb
