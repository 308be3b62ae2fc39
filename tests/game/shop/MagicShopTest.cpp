// The magic shop and its preview requests, built in code: counts and thresholds, the selection
// display, the two reward markers and what a completed ad opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../StartUpObjects.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/app/EngineRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/ads/AdsManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/shop/MagicController.h"
#include "game/shop/MagicPreviewController.h"
#include "game/shop/MagicPreviewScenes.h"
#include "game/shop/NoAdNotice.h"

namespace {

using rb::SceneObject;

// One simulated frame in seconds. The frame counts in the loops below are times in this unit: 45
// frames are 0.75 s, 90 frames are 1.5 s.
constexpr float kFrame = 1.0f / 60;

/** Empty scenes 64 ("MagicShopping"), 65 … 67 and "ShoopingMenu" under a temporary root. */
class ShopAssets {
  public:
    // Writes the scene files and the catalogue that lists them, then points the engine at the
    // directory. The process id keeps test programs running side by side apart, and the counter
    // separates successive fixtures within one process.
    ShopAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("rollball-shop-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_ / "scenes");
        std::ofstream catalogue(root_ / "scenes" / "catalogue.json");
        catalogue << R"({"scenes": [)";
        const std::pair<int, const char*> rows[] = {
            {63, "ShoopingMenu"}, {64, "MagicShopping"}, {65, "P1"}, {66, "P2"}, {67, "P3"}};
        for (auto [index, name] : rows) {
            std::string file = std::string(name) + ".json";
            std::ofstream(root_ / "scenes" / file) << R"({"objects": []})";
            // The separating comma goes in front of each row except the first, which is recognised
            // by its index 63. A new first row would need this test changed too, or the JSON would
            // start with a comma.
            catalogue << (index == 63 ? "" : ", ") << R"({"index": )" << index << R"(, "name": ")"
                      << name << R"(", "file": ")" << file << R"("})";
        }
        catalogue << "]}";
        // Closing flushes the buffered text, so the catalogue is complete on disk before the asset
        // root is announced.
        catalogue.close();
        rb::SetAssetRoot(root_.string());
    }
    // The root is reset before its directory disappears. The error_code overload of remove_all
    // reports a failure through ec instead of throwing, which would end the program from inside a
    // destructor.
    ~ShopAssets() {
        rb::SetAssetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

  private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

/** The shop's objects per magic (0-based). */
struct Shop {
    // These are plain pointers into objects created through the world; the struct frees nothing.
    // Array position i stands for the magic whose count is labelled i + 1.
    MagicController* controller = nullptr;
    MagicPreviewScenes* previews = nullptr;
    MagicPreviewController* back = nullptr;
    rb::Text* labels[3] = {};
    SceneObject* selected[3] = {};
    SceneObject* use[3] = {};
    SceneObject* watch[3] = {};
    SceneObject* preview[3] = {};
};

// One world with an in-memory preference store, a scripted ad service and a scene manager serves a
// whole test. Preferences therefore carry over when a test opens the shop several times, and loops
// must overwrite what an earlier pass stored.
class MagicShopTest : public ::testing::Test {
  protected:
    MagicShopTest() : world(rb::MakeMemoryPrefStore()) {
        rb::RegisterEngineComponents();
        RegisterGameComponents();
        // The sink captures this and appends to log, so the destructor has to remove it before the
        // members go away.
        logSink = rb::Log::AddSink([this](std::string_view line) { log.emplace_back(line); });
        rb::Log::SetEcho(false);
        world.AddModule(std::make_unique<rb::AnimModule>());
        auto adService = std::make_unique<rb::ScriptedAdService>();
        // The raw pointer is taken before ownership moves into the world. Moving a unique_ptr
        // leaves the object where it is, so ads stays valid as long as the world keeps the module;
        // scenes is handled the same way.
        ads = adService.get();
        world.AddModule(std::move(adService));
        auto sceneManager = std::make_unique<rb::SceneManager>(world);
        scenes = sceneManager.get();
        scenes->SetWaitForWorkers(true);
        world.AddModule(std::move(sceneManager));
        gametest::StartUpObjects made = gametest::MakeStartUpObjects(world);
        loading = made.loadingScreen;
        fade = made.fadePanel;
    }
    ~MagicShopTest() override {
        rb::Log::RemoveSink(logSink);
        rb::Log::SetEcho(true);
    }

    /** Loads the empty scene 64, builds the shop into it and runs its first frame. */
    Shop OpenShop() {
        EXPECT_EQ(scenes->LoadSceneNow(64), "");
        Shop s;
        SceneObject& root = world.CreateStaged("Shop");
        auto child = [&](const std::string& name) -> SceneObject& {
            return world.CreateStaged(name, &root);
        };
        auto& c = root.AddComponent<MagicController>();
        // These tables map array positions to the controller's fields, whose numbering is uneven:
        // watchBTN12 belongs to the second magic and useBTN13 to the third. The order here decides
        // which object each index means, so it has to match across all five tables.
        rb::Ref<rb::Text>* labels[3] = {&c.numVideoM1, &c.numVideoM2, &c.numVideoM3};
        rb::Ref<SceneObject>* selected[3] = {&c.selcetBTN1, &c.selcetBTN2, &c.selcetBTN3};
        rb::Ref<SceneObject>* use[3] = {&c.useBTN1, &c.useBTN2, &c.useBTN13};
        rb::Ref<SceneObject>* watch[3] = {&c.watchBTN1, &c.watchBTN12, &c.watchBTN3};
        rb::Ref<SceneObject>* preview[3] = {&c.previewBTN1, &c.previewBTN2, &c.previewBTN3};
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i + 1);
            s.labels[i] = &child("Count" + n).AddComponent<rb::Text>();
            // A placeholder no count can produce: a label that later reads "0" must have been
            // written by the shop.
            s.labels[i]->text = "authored";
            labels[i]->Reset(s.labels[i]);
            // Authored the other way round from a fresh store, so every write shows.
            s.selected[i] = &child("Selected" + n);
            s.use[i] = &child("Use" + n);
            s.use[i]->SetActive(false);
            s.watch[i] = &child("Watch" + n);
            s.preview[i] = &child("Preview" + n);
            selected[i]->Reset(s.selected[i]);
            use[i]->Reset(s.use[i]);
            watch[i]->Reset(s.watch[i]);
            preview[i]->Reset(s.preview[i]);
        }
        s.controller = &c;
        s.previews = &root.AddComponent<MagicPreviewScenes>();
        s.back = &child("PreviewBack").AddComponent<MagicPreviewController>();
        // The references are all filled before the objects are adopted and the first frame runs.
        // The returned shop has therefore already drawn its counts and selection, and callers can
        // check them without running a frame themselves.
        world.Adopt({&root});
        world.Frame(kFrame);
        return s;
    }

    // Flattens the selection state into six flags, two per magic, so one comparison covers all the
    // marks and use buttons and also catches a pair that is both on or both off.
    static std::vector<bool> Display(const Shop& s) {
        std::vector<bool> v;
        for (int i = 0; i < 3; ++i) {
            v.push_back(s.selected[i]->SelfActive());
            v.push_back(s.use[i]->SelfActive());
        }
        return v;
    }

    rb::PrefStore& Prefs() { return world.Prefs(); }

    // Member order matters: assets is declared before world, so the directory exists when the
    // world is built and is removed only after the world has been destroyed.
    ShopAssets assets;
    rb::World world;
    rb::ScriptedAdService* ads = nullptr;
    rb::SceneManager* scenes = nullptr;
    SceneObject* loading = nullptr;
    SceneObject* fade = nullptr;
    std::vector<std::string> log;
    int logSink = 0;
};

// Order of the display vectors: mark 1, use 1, mark 2, use 2, mark 3, use 3.
const std::vector<bool> kNone{false, true, false, true, false, true};

TEST_F(MagicShopTest, FreshStoreShowsZeroCountsNoneSelectedAndEveryButton) {
    Shop s = OpenShop();
    EXPECT_EQ(Display(s), kNone);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.labels[i]->text, "0") << i + 1;
        EXPECT_TRUE(s.watch[i]->SelfActive()) << i + 1;
        EXPECT_TRUE(s.preview[i]->SelfActive()) << i + 1;
    }
    EXPECT_FALSE(Prefs().HasKey("MAGIC_INDEX")) << "opening the shop stores nothing";
    EXPECT_TRUE(ads->IsInitialized());
}

TEST_F(MagicShopTest, SelectionDisplayForEveryStoredIndex) {
    struct Case {
        int stored;
        std::vector<bool> display;
    };
    const Case cases[] = {
        {0, kNone},
        {1, {true, false, false, true, false, true}},
        {2, {false, true, true, false, false, true}},
        {3, {false, true, false, true, true, false}},
        {4, kNone},
        {-1, kNone},
    };
    for (const Case& c : cases) {
        // In each pair the mark and the use button are opposites. A stored 2 gives (off, on), (on,
        // off), (off, on), while 4 and -1 match no magic and look like 0.
        Prefs().SetInt("MAGIC_INDEX", c.stored);
        Shop s = OpenShop();
        EXPECT_EQ(Display(s), c.display) << "MAGIC_INDEX " << c.stored;
    }
}

TEST_F(MagicShopTest, UseAndUnselectStoreTheChoiceAndRedrawTheSixObjects) {
    Prefs().SetInt("MAGIC_INDEX", 1);
    Shop s = OpenShop();
    s.controller->useMagicTow();
    // The fallback of -1 tells a missing key from a stored value, which matters for the unselect
    // step below, where 0 must really have been written.
    EXPECT_EQ(Prefs().GetInt("MAGIC_INDEX", -1), 2);
    EXPECT_EQ(Display(s), (std::vector<bool>{false, true, true, false, false, true}));
    s.controller->useMagicThree();
    EXPECT_EQ(Prefs().GetInt("MAGIC_INDEX", -1), 3);
    EXPECT_EQ(Display(s), (std::vector<bool>{false, true, false, true, true, false}));
    s.controller->useMagicOne();
    EXPECT_EQ(Prefs().GetInt("MAGIC_INDEX", -1), 1);
    s.controller->UnScelectMagic();
    EXPECT_EQ(Prefs().GetInt("MAGIC_INDEX", -1), 0);
    EXPECT_EQ(Display(s), kNone);
    // Choosing never looks at the counts nor touches a watch button.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.watch[i]->SelfActive());
}

TEST_F(MagicShopTest, EachWatchButtonGoesAtExactlyItsThreshold) {
    struct Case {
        void (MagicController::*watch)();
        int magic;
        const char* key;
        int threshold;
    };
    const Case cases[] = {{&MagicController::IncreaseNoMagicOne, 0, "MAGIC_ONE", 10},
                          {&MagicController::IncreaseNoMagicTow, 1, "MAGIC_TOW", 15},
                          {&MagicController::IncreaseNoMagicThree, 2, "MAGIC_THREE", 20}};
    for (const Case& c : cases) {
        // The previous case left its own key at its threshold. Without this reset MAGIC_ONE would
        // still be 10 in the second case, and the check that the other buttons stay visible would
        // fail.
        for (const char* key : {"MAGIC_ONE", "MAGIC_TOW", "MAGIC_THREE"}) Prefs().SetInt(key, 0);
        // Starts one short, so a single credited ad lands exactly on the threshold: 9 becomes 10
        // for the first magic, 14 becomes 15 for the second, 19 becomes 20 for the third.
        Prefs().SetInt(c.key, c.threshold - 1);
        Shop s = OpenShop();
        EXPECT_TRUE(s.watch[c.magic]->SelfActive()) << c.key;
        ads->rewardedReady = true;
        (s.controller->*c.watch)();
        // Completion credits the count and rewrites the label at once, whereas the button is
        // switched off by a frame. The checks before and after the next Frame call pin down that
        // order.
        ads->Complete();
        EXPECT_EQ(Prefs().GetInt(c.key, 0), c.threshold) << c.key;
        EXPECT_EQ(s.labels[c.magic]->text, std::to_string(c.threshold)) << c.key;
        EXPECT_TRUE(s.watch[c.magic]->SelfActive()) << c.key << ": hidden by the next frame";
        world.Frame(kFrame);
        EXPECT_FALSE(s.watch[c.magic]->SelfActive()) << c.key;
        for (int other = 0; other < 3; ++other) {
            if (other == c.magic) continue;
            EXPECT_TRUE(s.watch[other]->SelfActive()) << c.key;
        }
        // A later visit loads the count at the threshold: hidden again.
        Shop again = OpenShop();
        EXPECT_FALSE(again.watch[c.magic]->SelfActive()) << c.key;
        EXPECT_EQ(again.labels[c.magic]->text, std::to_string(c.threshold)) << c.key;
    }
}

TEST_F(MagicShopTest, CountsBesideTheThresholdLeaveTheWatchButtonShown) {
    // Above the threshold (the shop never stores it) and just below: equality is the test.
    for (int stored : {9, 11, 25}) {
        Prefs().SetInt("MAGIC_ONE", stored);
        Shop s = OpenShop();
        world.Frame(kFrame);
        EXPECT_TRUE(s.watch[0]->SelfActive()) << stored;
        EXPECT_EQ(s.labels[0]->text, std::to_string(stored));
    }
}

TEST_F(MagicShopTest, LabelsFollowTheStoreEveryFrame) {
    Shop s = OpenShop();
    // Writes to the store behind the controller's back. After one frame the label reads 7 while
    // magicCounter2 is still 0, so the label comes from the store and not from the counter.
    Prefs().SetInt("MAGIC_TOW", 7);
    world.Frame(kFrame);
    EXPECT_EQ(s.labels[1]->text, "7");
    EXPECT_EQ(s.controller->magicCounter2, 0) << "the counter was loaded when the shop opened";
}

// The stages build on each other and must stay in this order: the marker left by the first request
// is what the later completion credits. The scripted service can report a completion even though
// no ad was shown.
TEST_F(MagicShopTest, MarkerRulesOfTheWatchButtons) {
    Shop s = OpenShop();
    // No ad ready: nothing shown, marker kept; a skip only logs; the next completed ad credits it.
    s.controller->IncreaseNoMagicTow();
    EXPECT_EQ(MagicController::m, "M2");
    EXPECT_EQ(ads->rewardedShown, 0);
    ads->Skip();
    EXPECT_EQ(log.back(), "Rewarded ad was skipped. The user should NOT be rewarded.");
    EXPECT_EQ(MagicController::m, "M2");
    EXPECT_FALSE(Prefs().HasKey("MAGIC_TOW"));
    ads->Complete();
    EXPECT_EQ(MagicController::m, "non");
    EXPECT_EQ(Prefs().GetInt("MAGIC_TOW", -1), 1);
    EXPECT_EQ(s.controller->magicCounter2, 1);
    // "non": a completed ad grants nothing.
    ads->Complete();
    EXPECT_EQ(Prefs().GetInt("MAGIC_TOW", -1), 1);
    // Two requests before a completion: only the later one is credited.
    s.controller->IncreaseNoMagicOne();
    // There is a single marker, so this request replaces the one for the first magic, and the
    // completion adds to MAGIC_THREE alone.
    s.controller->IncreaseNoMagicThree();
    ads->Complete();
    EXPECT_FALSE(Prefs().HasKey("MAGIC_ONE"));
    EXPECT_EQ(Prefs().GetInt("MAGIC_THREE", -1), 1);
}

TEST_F(MagicShopTest, ADisabledShopHearsNoAd) {
    Shop s = OpenShop();
    s.controller->IncreaseNoMagicOne();
    // The marker is class-wide and outlives the disabling. The completion that follows is missed,
    // "M1" stays pending, and the next completion after re-enabling credits it once.
    s.controller->Object().SetActive(false);
    ads->Complete();
    EXPECT_EQ(MagicController::m, "M1");
    EXPECT_FALSE(Prefs().HasKey("MAGIC_ONE"));
    s.controller->Object().SetActive(true);
    ads->Complete();
    EXPECT_EQ(Prefs().GetInt("MAGIC_ONE", -1), 1);
}

TEST_F(MagicShopTest, ACompletedPreviewAdLoadsItsSceneThroughTheLoader) {
    struct Case {
        void (MagicPreviewScenes::*ask)();
        const char* marker;
        int scene;
    };
    const Case cases[] = {{&MagicPreviewScenes::MagicPreveiwOne, "MP1", 65},
                          {&MagicPreviewScenes::MagicPreveiwTow, "MP2", 66},
                          {&MagicPreviewScenes::MagicPreveiwThree, "MP3", 67}};
    for (const Case& c : cases) {
        Shop s = OpenShop();
        (s.previews->*c.ask)();
        EXPECT_EQ(MagicPreviewScenes::mp, c.marker);
        ads->Complete();
        EXPECT_EQ(MagicPreviewScenes::mp, "non");
        EXPECT_TRUE(loading->SelfActive()) << c.marker << ": the loading screen, no fade";
        EXPECT_FALSE(fade->SelfActive()) << c.marker;
        // Loading takes some frames, so the loop runs until the scene is active but gives up after
        // ten. A load that never finishes then fails the check below instead of hanging the test.
        for (int i = 0; i < 10 && scenes->ActiveSceneIndex() != c.scene; ++i) world.Frame(kFrame);
        EXPECT_EQ(scenes->ActiveSceneIndex(), c.scene) << c.marker;
    }
}

TEST_F(MagicShopTest, PreviewMarkerSurvivesASkipAndOpensNothingAtNon) {
    Shop s = OpenShop();
    s.previews->MagicPreveiwThree();
    ads->Skip();
    EXPECT_EQ(MagicPreviewScenes::mp, "MP3");
    EXPECT_FALSE(loading->SelfActive());
    // Clears the pending request by hand, so the following completion has nothing to open and
    // scene 64 stays active.
    MagicPreviewScenes::mp = "non";
    ads->Complete();
    EXPECT_FALSE(loading->SelfActive());
    EXPECT_EQ(scenes->ActiveSceneIndex(), 64);
}

TEST_F(MagicShopTest, OneAdCreditsAStaleWatchAndOpensAStalePreview) {
    Shop s = OpenShop();
    s.previews->MagicPreveiwOne();  // no ad ready: the marker stays
    ads->rewardedReady = true;
    // The watch and preview markers are separate, so this request leaves "MP1" in place. One
    // completion then serves both: it credits the second magic and starts loading scene 65.
    s.controller->IncreaseNoMagicTow();
    EXPECT_EQ(ads->rewardedShown, 1);
    ads->Complete();
    // Checked before any further frame runs, so the credit has to come from the completion itself
    // and not from the scene change.
    EXPECT_EQ(Prefs().GetInt("MAGIC_TOW", -1), 1);
    EXPECT_EQ(MagicController::m, "non");
    EXPECT_EQ(MagicPreviewScenes::mp, "non");
    for (int i = 0; i < 10 && scenes->ActiveSceneIndex() != 65; ++i) world.Frame(kFrame);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 65);
    // The preview itself changed no count and no choice.
    EXPECT_FALSE(Prefs().HasKey("MAGIC_ONE"));
    EXPECT_FALSE(Prefs().HasKey("MAGIC_INDEX"));
}

TEST_F(MagicShopTest, BackButtonsFadeByName) {
    struct Case {
        bool fromPreview;
        const char* scene;
    };
    for (const Case& c : {Case{false, "ShoopingMenu"}, Case{true, "MagicShopping"}}) {
        Shop s = OpenShop();
        if (c.fromPreview) {
            s.back->BackToMagicShopping();
        } else {
            s.controller->BackToMenu();
        }
        EXPECT_TRUE(fade->SelfActive()) << c.scene;
        // A fade has to play before the scene changes, so this waits 1.5 s of simulated time,
        // unlike the few frames allowed for the preview loads.
        for (int i = 0; i < 90; ++i) world.Frame(kFrame);
        EXPECT_EQ(scenes->ActiveSceneName(), c.scene);
    }
}

TEST_F(MagicShopTest, NoAdNoticeSpeaksOnlyWhenNoAdIsReady) {
    EXPECT_EQ(scenes->LoadSceneNow(64), "");
    SceneObject& root = world.CreateStaged("Notice");
    SceneObject& toast = world.CreateStaged("Toast", &root);
    toast.SetActive(false);
    auto& n = root.AddComponent<NoAdNotice>();
    n.notice.Reset(&toast);
    // One second is 60 frames. The second press comes at frame 45, and 45 frames later the toast
    // is still up although 90 have passed since the first press. Twenty more make 65 since the
    // second press, past the limit, so it is gone.
    n.showSeconds = 1;
    world.Adopt({&root});
    ads->rewardedReady = true;
    n.CheckRewardedReady();
    EXPECT_FALSE(toast.SelfActive()) << "an ad is ready: it speaks for itself";
    ads->rewardedReady = false;
    n.CheckRewardedReady();
    EXPECT_TRUE(toast.SelfActive());
    for (int i = 0; i < 45; ++i) world.Frame(kFrame);
    n.CheckRewardedReady();  // a second press starts the full time again
    for (int i = 0; i < 45; ++i) world.Frame(kFrame);
    EXPECT_TRUE(toast.SelfActive());
    for (int i = 0; i < 20; ++i) world.Frame(kFrame);
    EXPECT_FALSE(toast.SelfActive());
}

}  // namespace
