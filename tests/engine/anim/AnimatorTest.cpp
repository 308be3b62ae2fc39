/*
 * Plays small animation states on a test component and compares the animated fields with values
 * worked out by hand. The fixture builds an Animator beside a Tinted on one object, with FadeIn
 * and FadeOut moving the colour's alpha over 0.5 s, and Frames advances the world in steps of 0.05
 * s. Other tests add states, transitions and child objects to that setup, or read states from
 * JSON. The sampling and easing functions are also called directly, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rb::test {
namespace {

/** Something with animatable fields, standing in for an interface image. */
class Tinted : public Component {
  public:
    Color color{1, 1, 1, 1};
    float glow = 0;
    void Reflect(Reflector& r) override {
        r.Field("color", color);
        r.Field("glow", glow);
    }
};

// Builds a track with the default ease. Channel 3 writes just the alpha of a colour and channel 2
// just the z of a position, while -1 writes the whole field. An empty path means the Animator's
// own object, otherwise it names a child.
AnimTrack Track(std::string component, std::string field, int channel, std::vector<AnimKey> keys,
                std::string path = {}) {
    AnimTrack t;
    t.path = std::move(path);
    t.component = std::move(component);
    t.field = std::move(field);
    t.channel = channel;
    t.keys = std::move(keys);
    return t;
}

// A single number travels in x whatever channel it is written to, so tests read it back as
// Sample(...).x.
AnimKey Key(float time, float value) {
    return {time, Vec4(value, 0, 0, 0)};
}

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        RegisterAnimComponents();
        Registry::Global().Register<Tinted>("Tinted");
        world.AddModule(std::make_unique<AnimModule>());
        SceneObject& panel = world.CreateObject("FadePanel");
        tinted = &panel.AddComponent<Tinted>();
        animator = &panel.AddComponent<Animator>();
        animator->states = {
            State("FadeIn", 0.5f, {Track("Tinted", "color", 3, {Key(0, 0), Key(0.5f, 1)})}),
            State("FadeOut", 0.5f, {Track("Tinted", "color", 3, {Key(0, 1), Key(0.5f, 0)})}),
        };
    }
    static AnimState State(std::string name, float length, std::vector<AnimTrack> tracks) {
        AnimState s;
        s.name = std::move(name);
        s.length = length;
        s.tracks = std::move(tracks);
        return s;
    }
    // At the default step ten frames make 0.5 s, the full length of either fade.
    void Frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    World world;
    Tinted* tinted = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StateRunsForItsLengthThenHoldsItsLastPose) {
    animator->Play("FadeIn");
    EXPECT_EQ(animator->CurrentState(), "FadeIn");
    EXPECT_FLOAT_EQ(tinted->color.a, 0);  // the first pose is applied at once
    // Five frames are 0.25 s, half of FadeIn, so a straight line from 0 to 1 stands at 0.5.
    Frames(5);
    EXPECT_NEAR(tinted->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_FALSE(animator->IsFinished());
    Frames(5);
    EXPECT_FLOAT_EQ(tinted->color.a, 1);
    EXPECT_TRUE(animator->IsFinished());
    Frames(10);
    EXPECT_FLOAT_EQ(tinted->color.a, 1);
    EXPECT_EQ(tinted->color.r, 1);  // other channels untouched
    animator->Play("FadeOut");
    EXPECT_FLOAT_EQ(tinted->color.a, 1);
    Frames(10);
    EXPECT_FLOAT_EQ(tinted->color.a, 0);
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroUnlessOnRealTime) {
    animator->Play("FadeIn");
    world.SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(tinted->color.a, 0);
    // Play is not called again: the state goes on from time 0, where it was held, and 0.25 s of
    // real time brings it half-way.
    animator->unscaledTime = true;
    Frames(5);
    EXPECT_NEAR(tinted->color.a, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionFromTheCurrentState) {
    animator->states.push_back(State("Idle", 1, {}));
    animator->states.back().loop = true;
    // Each entry reads from, trigger, to. A from of "*" matches whichever state is current, so
    // Reset also works from FadeOut.
    animator->transitions = {{"Idle", "Fire", "FadeOut"}, {"*", "Reset", "Idle"}};
    animator->Play("Idle");
    animator->SetTrigger("Fire");
    EXPECT_EQ(animator->CurrentState(), "Idle");  // taken at the next advance
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "FadeOut");
    // The trigger is taken before the clock moves, so the whole 0.05 s frame counts for FadeOut.
    EXPECT_NEAR(animator->StateTime(), 0.05f, 1e-4f);
    // No transition from FadeOut on Fire: the trigger waits until one leads on from a later state.
    animator->SetTrigger("Fire");
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "FadeOut");
    animator->SetTrigger("Reset");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "FadeOut");  // Reset to Idle, then the waiting Fire
    animator->ResetTrigger("Fire");
    animator->SetTrigger("Reset");
    Frames(1);
    // With no Fire waiting this time, Reset comes to rest in Idle.
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, LoopsWrapAndNextChainsOn) {
    animator->states[0].next = "FadeOut";
    animator->Play("FadeIn");
    // Ten frames just use up FadeIn's 0.5 s, and by the end of the tenth its next state has taken
    // over.
    Frames(10);
    EXPECT_EQ(animator->CurrentState(), "FadeOut");
    animator->states.push_back(
        State("Pulse", 0.2f, {Track("Tinted", "glow", -1, {Key(0, 0), Key(0.2f, 1)})}));
    animator->states.back().loop = true;
    animator->Play("Pulse");
    Frames(5);  // 0.25 s: 0.05 into the second cycle
    EXPECT_NEAR(animator->StateTime(), 0.05f, 1e-4f);
    // 0.05 s of a 0.2 s cycle is a quarter of the way from 0 to 1.
    EXPECT_NEAR(tinted->glow, 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, TransformTracksMoveChildrenAndBadTracksOnlyLog) {
    SceneObject& child = world.CreateObject("Barrel", &animator->Object());
    AnimTrack pop = Track("Transform", "localScale", -1,
                          {{0, Vec4(1, 1, 1, 0)}, {0.2f, Vec4(1.5f, 1.5f, 1.5f, 0)}}, "Barrel");
    pop.ease = AnimEase::EaseOut;
    AnimTrack recoil =
        Track("Transform", "localPosition", 2, {Key(0, 0), Key(0.2f, -0.5f)}, "Barrel");
    // The last two tracks cannot be bound: Tinted has no field "nothing" and the object has no
    // child "NoSuchChild". They must not keep the two good tracks from running.
    animator->states.push_back(State("Shoot", 0.2f,
                                     {pop, recoil, Track("Tinted", "nothing", -1, {Key(0, 1)}),
                                      Track("Tinted", "glow", -1, {Key(0, 1)}, "NoSuchChild")}));
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
    animator->Play("Shoot");
    animator->Play("NoSuchState");
    Log::RemoveSink(sink);
    // One line for each of the two bad tracks and one for the unknown state, which leaves Shoot
    // playing.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(animator->CurrentState(), "Shoot");
    // Four frames are 0.2 s, the end of Shoot, where the last keys hold and the easing no longer
    // matters.
    Frames(4);
    EXPECT_NEAR(child.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(child.LocalPosition().z, -0.5f, 1e-4f);
    EXPECT_EQ(child.LocalPosition().x, 0);
}

TEST_F(AnimatorTest, DefaultStatePlaysWhenEnabledAndDisabledAnimatorsStandStill) {
    // Staging puts off enabling until Adopt, so the states and defaultState are in place by the
    // time the Animator starts.
    SceneObject& other = world.CreateStaged("Other");
    auto& t = other.AddComponent<Tinted>();
    auto& a = other.AddComponent<Animator>();
    a.states = animator->states;
    a.defaultState = "FadeOut";
    world.Adopt({&other});
    EXPECT_EQ(a.CurrentState(), "FadeOut");
    EXPECT_FLOAT_EQ(t.color.a, 1);
    Frames(2);
    other.SetActive(false);
    Frames(5);
    other.SetActive(true);
    // The two frames before the object was switched off make 0.1 s; the five frames while it was
    // inactive add nothing.
    EXPECT_NEAR(a.StateTime(), 0.1f, 1e-4f);  // carried on where it was, not restarted
}

// Reading a field requires a resolver for object references. The data here holds none, so null
// will do as an answer.
struct NoRefs : RefResolver {
    SceneObject* Resolve(std::string_view) override { return nullptr; }
};

TEST_F(AnimatorTest, StatesAndTransitionsReadFromSceneData) {
    NoRefs refs;
    const FieldType* type = FieldTraits<std::vector<AnimState>>::Get();
    std::vector<AnimState> states;
    // The first track lists its keys out of order to show the sorting. A key's value may be one
    // number or an array, and three numbers fill x, y and z and leave w at 0.
    auto data = JsonTree::Parse(R"([
        {"name": "FadeIn", "length": 0.75, "next": "Shown",
         "tracks": [{"component": "Tinted", "field": "color", "channel": 3, "ease": "smooth",
                     "keys": [[0.75, 1], [0, 0]]},
                    {"path": "Icon", "component": "Transform", "field": "localScale",
                     "keys": [[0, [1, 1, 1]], [0.5, [2, 2, 2]]]}]},
        {"name": "Shown", "loop": true}
    ])");
    // FromJson returns an error text, so an empty string means success.
    ASSERT_EQ(type->FromJson(&states, data.Root(), refs), "");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FLOAT_EQ(states[0].length, 0.75f);
    EXPECT_EQ(states[0].next, "Shown");
    EXPECT_EQ(states[0].tracks[0].ease, AnimEase::Smooth);
    EXPECT_FLOAT_EQ(states[0].tracks[0].keys[0].time, 0);  // keys sorted by time
    EXPECT_EQ(states[0].tracks[1].keys[1].value, Vec4(2, 2, 2, 0));
    EXPECT_TRUE(states[1].loop);
    // 0.375 is the middle of 0.75, and the smooth ease, being symmetric, still gives one half
    // there.
    EXPECT_FLOAT_EQ(states[0].tracks[0].Sample(0.375f).x, 0.5f);

    // In order: a state without a name, a track without keys, an unknown ease and a negative
    // length.
    const char* bad[] = {
        R"([{"length": 1}])",
        R"([{"name": "A", "tracks": [{"component": "X", "field": "y"}]}])",
        R"([{"name": "A", "tracks": [{"component": "X", "field": "y", "keys": [[0, 1]],
             "ease": "bouncy"}]}])",
        R"([{"name": "A", "length": -1}])",
    };
    for (const char* text : bad) {
        std::vector<AnimState> s;
        EXPECT_NE(type->FromJson(&s, JsonTree::Parse(text).Root(), refs), "") << text;
    }
    AnimTransition t;
    EXPECT_EQ(
        FieldTraits<AnimTransition>::Get()->FromJson(
            &t, JsonTree::Parse(R"({"from": "*", "trigger": "Fire", "to": "Shoot"})").Root(), refs),
        "");
    EXPECT_EQ(t.to, "Shoot");
    // A transition needs more than its from: here both trigger and to are left out.
    EXPECT_NE(FieldTraits<AnimTransition>::Get()->FromJson(
                  &t, JsonTree::Parse(R"({"from": "*"})").Root(), refs),
              "");
}

TEST(AnimTrackTest, TimesThatAreNotFiniteSampleAnEndKey) {
    AnimTrack track = Track("Tinted", "glow", 0, {Key(0, 2), Key(0.5f, 4), Key(1, 8)});
    const float inf = std::numeric_limits<float>::infinity();
    // NaN compares false with every number, so an ordinary search through the keys would not place
    // it. The first key answers for it.
    EXPECT_EQ(track.Sample(std::numeric_limits<float>::quiet_NaN()).x, 2);
    EXPECT_EQ(track.Sample(-inf).x, 2);
    EXPECT_EQ(track.Sample(inf).x, 8);
}

TEST_F(AnimatorTest, SpeedsThatOverflowTheClockKeepThePoseDefined) {
    for (float speed :
         {1e38f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        // Looping makes this the hard case, since an infinite or NaN time has no remainder to wrap
        // to and could carry NaN into the pose.
        animator->states[0].loop = true;
        animator->speed = speed;
        animator->Play("FadeIn");
        Frames(3);
        EXPECT_TRUE(std::isfinite(tinted->color.a));
        EXPECT_TRUE(tinted->color.a >= 0 && tinted->color.a <= 1);
    }
}

TEST(AnimEaseTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
    for (AnimEase e : {AnimEase::Linear, AnimEase::Smooth, AnimEase::EaseIn, AnimEase::EaseOut}) {
        EXPECT_FLOAT_EQ(ApplyEase(e, 0), 0);
        EXPECT_FLOAT_EQ(ApplyEase(e, 1), 1);
    }
    EXPECT_LT(ApplyEase(AnimEase::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(ApplyEase(AnimEase::EaseOut, 0.5f), 0.5f);
    // Step keeps the earlier key's value right up to the next key instead of blending.
    EXPECT_EQ(ApplyEase(AnimEase::Step, 0.99f), 0);
}

}  // namespace
}  // namespace rb::test
