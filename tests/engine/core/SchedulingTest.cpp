/*
 * Checks when delayed calls, routines and physics steps run as a world is moved on by frames of a
 * chosen length. Time comes from the argument of Frame and not from a clock, so the tests can
 * count frames and place a check just before or after something is due. Time scale and suspension
 * decide how much of a frame's time reaches the game. The fixture supplies one live object with a
 * recorder, whose "Count" operation raises a counter.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"

namespace rb::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class SchedulingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestComponents();
        obj = &world.CreateObject("o");
        rec = &obj->AddComponent<Recorder>();
    }
    void RunSeconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame, so that a product just under a whole
        // number loses no frame: 0.45 s is 27 frames, 0.1 s is 6.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(kFrame);
    }
    World world;
    SceneObject* obj = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(SchedulingTest, CallAfterRunsInGameTimeAndStandsStillAtTimeScaleZero) {
    rec->CallAfter("Count", 1.5f);
    RunSeconds(1.0);
    world.SetTimeScale(0);
    RunSeconds(5.0);
    EXPECT_EQ(rec->calls, 0);
    world.SetTimeScale(1);
    // The 5 s at scale zero count for nothing, so the game stands at 1.45 s here, just short of
    // 1.5. Six more frames bring it to 1.55.
    RunSeconds(0.45);
    EXPECT_EQ(rec->calls, 0);
    RunSeconds(0.1);
    EXPECT_EQ(rec->calls, 1);
}

TEST_F(SchedulingTest, CallAfterStillRunsWhenObjectDeactivatedButDiesWithIt) {
    rec->CallAfter("Count", 0.5f);
    rec->CallAfter("Count", 1.0f);
    obj->SetActive(false);
    RunSeconds(0.6);
    EXPECT_EQ(rec->calls, 1);
    // The second call is due at 1.0 s and still pending at 0.6 s. After this rec must not be read,
    // so the test asks the world for its number of pending calls.
    world.Destroy(*obj);
    RunSeconds(1.0);
    EXPECT_EQ(world.PendingCallCount(), 0u);
}

TEST_F(SchedulingTest, CallRepeatingRunsAfterFirstDelayThenEveryInterval) {
    rec->CallRepeating("Count", 0.0f, 0.5f);
    world.Frame(kFrame);
    EXPECT_EQ(rec->calls, 1);  // no delay: the first frame
    // The checks fall at about 0.47, 0.57 and 1.57 s. Repeats near 0.5, 1.0 and 1.5 s therefore
    // give counts of 1, 2 and 4.
    RunSeconds(0.45);
    EXPECT_EQ(rec->calls, 1);
    RunSeconds(0.1);
    EXPECT_EQ(rec->calls, 2);
    RunSeconds(1.0);
    EXPECT_EQ(rec->calls, 4);
    rec->CancelCalls("Count");
    RunSeconds(1.0);
    EXPECT_EQ(rec->calls, 4);
}

TEST_F(SchedulingTest, TwoCallsScheduledTogetherBothRun) {
    rec->CallAfter("Count", 1.5f);
    RunSeconds(0.5);
    // Scheduling the same operation again does not replace the first call. They are due at 1.5 and
    // 2.0 s, and the checks come at 1.55 and 2.05 s.
    rec->CallAfter("Count", 1.5f);
    RunSeconds(1.05);
    EXPECT_EQ(rec->calls, 1);
    RunSeconds(0.5);
    EXPECT_EQ(rec->calls, 2);
}

class Waiter : public Component {
  public:
    std::vector<std::string> steps;
    // A coroutine that is also a member function: it reaches steps through this after each wait,
    // so the component must outlive it.
    Routine Run() {
        steps.push_back("begin");
        co_await WaitSeconds{1.0f};
        steps.push_back("after 1s");
        co_await NextFrame{};
        steps.push_back("next frame");
        co_await WaitSeconds{1.0f};
        steps.push_back("end");
    }
};

TEST_F(SchedulingTest, RoutinesWaitSecondsAndFramesAndStandStillAtScaleZero) {
    Registry::Global().Register<Waiter>("Waiter");
    auto& w = obj->AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    EXPECT_EQ(w.steps, std::vector<std::string>{"begin"});  // runs up to its first wait at once
    RunSeconds(0.9);
    EXPECT_EQ(w.steps.size(), 1u);
    // 54 and 6 frames add up to the full second, so the wait ends in the 60th frame.
    RunSeconds(0.1);
    EXPECT_EQ(w.steps.size(), 2u);
    uint64_t frame = world.GetTime().frameCount;
    // NextFrame holds the routine for exactly one frame, whatever the frame's length.
    world.Frame(kFrame);
    EXPECT_EQ(w.steps.size(), 3u);
    EXPECT_EQ(world.GetTime().frameCount, frame + 1);
    world.SetTimeScale(0);
    RunSeconds(3);
    EXPECT_EQ(w.steps.size(), 3u);
    world.SetTimeScale(1);
    RunSeconds(1.0);
    EXPECT_EQ(w.steps.back(), "end");
}

TEST_F(SchedulingTest, RoutineOnPersistentObjectContinuesAcrossSceneClear) {
    Registry::Global().Register<Waiter>("Waiter");
    auto& w = obj->AddComponent<Waiter>();
    world.KeepAcrossLoads(*obj);
    SceneObject& other = world.CreateObject("scene");
    auto& dropped = other.AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    dropped.StartRoutine(dropped.Run());
    RunSeconds(0.5);
    // Comes in the middle of the first wait of both routines. The dropped component is not read
    // afterwards; the kept one needs about 2 s in total and has 3 more to finish.
    world.ClearScene();
    RunSeconds(3);
    EXPECT_EQ(w.steps.back(), "end");
}

TEST_F(SchedulingTest, PhysicsStepsFollowScaledTime) {
    struct Stepper : Component {
        int steps = 0;
        float dt = 0;
        void OnPhysicsStep() override {
            ++steps;
            // During a physics step the delta is the length of the step, 0.02 s, and not that of
            // the frame.
            dt = GetWorld().GetTime().delta;
        }
    };
    Registry::Global().Register<Stepper>("Stepper");
    auto& s = obj->AddComponent<Stepper>();
    // One second holds 50 steps of 0.02 s, though it is made of 60 frames. At half scale a second
    // of frames adds 25, which makes 75.
    RunSeconds(1.0);
    EXPECT_EQ(s.steps, 50);
    EXPECT_FLOAT_EQ(s.dt, 0.02f);
    world.SetTimeScale(0);
    RunSeconds(1.0);
    EXPECT_EQ(s.steps, 50);
    world.SetTimeScale(0.5f);
    RunSeconds(1.0);
    EXPECT_EQ(s.steps, 75);
}

TEST_F(SchedulingTest, SuspendedWorldStandsStillWhateverTheTimeScale) {
    rec->CallAfter("Count", 0.1f);
    world.Suspend(kSuspendFocus);
    RunSeconds(1.0);
    EXPECT_EQ(rec->calls, 0);
    EXPECT_DOUBLE_EQ(world.GetTime().time, 0.0);
    world.Resume(kSuspendFocus);
    // The delay of 0.1 s has not begun to run down during the suspension, so it takes this time to
    // pass.
    RunSeconds(0.2);
    EXPECT_EQ(rec->calls, 1);
}

TEST_F(SchedulingTest, AFrameRunsAtMostEightPhysicsStepsAndDropsTheTimeBeyond) {
    struct Stepper : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    Registry::Global().Register<Stepper>("Stepper");
    auto& s = obj->AddComponent<Stepper>();
    world.Frame(0.5);  // 25 steps' worth
    EXPECT_EQ(s.steps, Time::kMaxStepsPerFrame);
    EXPECT_EQ(Time::kMaxStepsPerFrame, 8);
    EXPECT_DOUBLE_EQ(world.GetTime().time, 0.5);  // game time itself is not cut
    world.Frame(0.01);  // the 0.34 s beyond the cap is gone: half a step so far
    EXPECT_EQ(s.steps, 8);
    // The two short frames together make one step of 0.02 s. Had the dropped time been carried
    // over, they would have run many more.
    world.Frame(0.01);
    EXPECT_EQ(s.steps, 9);
}

/** Appends the name of each operation it runs to a shared log. */
class Logger : public Component {
  public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Reflect(Reflector& r) override {
        // The lambda copies the pointer, not the text. That is enough because string literals live
        // as long as the program.
        for (const char* name : {"A", "B", "C", "D"})
            r.Operation<Logger>(name,
                                [name](Logger& l) { Log().push_back(l.Object().Name() + name); });
    }
};

TEST_F(SchedulingTest, DelayedCallsDueInOneFrameRunByDueTimeThenInTheOrderScheduled) {
    Registry::Global().Register<Logger>("Logger");
    auto& first = world.CreateObject("x").AddComponent<Logger>();
    auto& second = world.CreateObject("y").AddComponent<Logger>();
    Logger::Log().clear();
    first.CallAfter("C", 0.3f);
    second.CallAfter("B", 0.2f);
    first.CallAfter("D", 0.2f);  // due with yB: after it, as scheduled after it
    second.CallAfter("A", 0.1f);
    first.CallAfter("A", 0.2f);
    // One long frame makes the five calls due together. The three due at 0.2 s keep their
    // scheduling order, yB, xD, xA, and xC comes last although it was scheduled first.
    world.Frame(0.5);
    EXPECT_EQ(Logger::Log(), (std::vector<std::string>{"yA", "yB", "xD", "xA", "xC"}));
}

}  // namespace
}  // namespace rb::test
