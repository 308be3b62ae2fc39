// Loads by build index: read on a worker thread with progress, built on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SceneFixture.h"

namespace rbtest {
namespace {

using Journal = std::vector<std::string>;

// Starts each test in the scene "Old", with a large scene at index 1 and a small one at index 2
// ready to load.
class AsyncLoadTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        Prefab("cell", R"({"name": "Cell", "children": [{"name": "Part"}]})");
        std::string many =
            R"({"objects": [{"name": "Big", "components": [{"type": "Recorder", "label": "big"}]})";
        // Adds 300 instances named C0 to C299, each with a child, so "Big" holds 601 objects and
        // gives the loader real work.
        for (int i = 0; i < 300; ++i)
            many += R"(, {"prefab": "cell", "name": "C)" + std::to_string(i) + "\"}";
        Scene("Big", many + "]}");
        Scene(
            "Small",
            R"({"objects": [{"name": "Small", "components": [{"type": "Recorder", "label": "small"}]}]})");
        Scene("Old", R"({"objects": [{"name": "Old"}]})");
        Start({{0, "Old"}, {1, "Big"}, {2, "Small"}});
        ASSERT_EQ(Scenes().LoadSceneNow("Old"), "");
    }
    /** Runs frames until load is done (a few seconds at most). */
    std::vector<float> RunUntilDone(const rb::AsyncLoad& load) {
        std::vector<float> seen;
        // The limit turns a load that never finishes into a failed IsDone check in the caller
        // instead of a hang.
        for (int i = 0; i < 5000 && !load.IsDone(); ++i) {
            // Read before the frame runs, so the list holds only values from before completion;
            // the final 1.0 is not among them.
            seen.push_back(load.Progress());
            Frame();
            // Gives the worker time to get on, since these short frames would otherwise use up the
            // limit quickly.
            if (!load.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }
};

TEST_F(AsyncLoadTest, ReportsProgressAndCompletesOnTheMainThread) {
    auto load = Scenes().LoadSceneAsync(1);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->SceneIndex(), 1);
    std::vector<float> seen = RunUntilDone(*load);
    ASSERT_TRUE(load->IsDone());
    ASSERT_FALSE(seen.empty());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], 0.0f);
        // Progress stops at 0.9 until the objects are built, and jumps to 1 when the load is done.
        EXPECT_LE(seen[i], 0.9f);
        if (i) {
            EXPECT_GE(seen[i], seen[i - 1]);
        }
    }
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(load->Error(), "");
    // Components must be created on the thread that runs the frames, not on the worker that reads
    // the file.
    EXPECT_EQ(Recorder::createThread, std::this_thread::get_id());
    EXPECT_EQ(Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Big");
    EXPECT_EQ(Find("Old"), nullptr);
    EXPECT_NE(Find("C299/Part"), nullptr);
}

TEST_F(AsyncLoadTest, TheOldSceneRunsUntilTheLoadIsDone) {
    Scenes().SetProgressCap(0.0f);  // hold the load to see the frames in between
    auto load = Scenes().LoadSceneAsync(2);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(load->IsDone());
    EXPECT_NE(Find("Old"), nullptr);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Old");
    Scenes().SetProgressCap(1.0f);
    RunUntilDone(*load);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Paths(), Journal{"Small"});
}

TEST_F(AsyncLoadTest, ProgressCapHoldsTheLoadAtItsValue) {
    // With this set a frame waits for the worker, so the progress after each Frame does not depend
    // on timing.
    Scenes().SetWaitForWorkers(true);
    Scenes().SetProgressCap(0.45f);
    auto load = Scenes().LoadSceneAsync(2);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
        EXPECT_FALSE(load->IsDone());
    }
    Scenes().SetProgressCap(1.0f);
    // The value rises without another frame, so the cap had only held back the reported progress
    // and the completion, not the reading.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);  // read and parsed, not built yet
    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
}

TEST_F(AsyncLoadTest, WaitingForWorkersCompletesInTheFrameThatAsked) {
    Scenes().SetWaitForWorkers(true);
    auto load = Scenes().LoadSceneAsync(1);
    EXPECT_FALSE(load->IsDone());
    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes().ActiveSceneName(), "Big");
    // Nothing but the new scene's own events, with creation before enabling.
    EXPECT_EQ(Recorder::journal, (Journal{"Create big", "Enable big"}));
}

TEST_F(AsyncLoadTest, OverlappingLoadsAllCompleteAndTheLaterWins) {
    Scenes().SetWaitForWorkers(true);
    auto first = Scenes().LoadSceneAsync(1);
    auto second = Scenes().LoadSceneAsync(2);
    Frame();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(Paths(), Journal{"Small"});
    // The first load counts as done although its scene was never built: no "Create big" appears.
    EXPECT_EQ(Recorder::journal, (Journal{"Create small", "Enable small"}));
}

TEST_F(AsyncLoadTest, AnEarlierLoadFinishingLateDoesNotReplaceALaterScene) {
    Scenes().SetWaitForWorkers(true);
    Scenes().SetProgressCap(0.5f);
    auto held = Scenes().LoadSceneAsync(1);
    // Requested after the held load and completed first, so it is the newer request that must win.
    Scenes().LoadScene("Small");
    Frame();
    EXPECT_EQ(Paths(), Journal{"Small"});
    EXPECT_FALSE(held->IsDone());
    Scenes().SetProgressCap(1.0f);
    Frame();
    EXPECT_TRUE(held->IsDone());
    // Being overtaken by a later scene is not an error; the handle just completes without
    // replacing anything.
    EXPECT_EQ(held->Error(), "");
    EXPECT_EQ(Paths(), Journal{"Small"});
    EXPECT_EQ(Scenes().ActiveSceneName(), "Small");
}

TEST_F(AsyncLoadTest, DestroyingTheManagerWithALoadInFlightWaitsForItsWorker) {
    auto load = Scenes().LoadSceneAsync(1);
    // Destroys the scene manager along with the world. The test still holds the load handle, which
    // must stay readable and simply never becomes done.
    world.reset();
    EXPECT_FALSE(load->IsDone());
}

}  // namespace
}  // namespace rbtest
