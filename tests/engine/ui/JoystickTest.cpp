/*
 * Puts one on-screen joystick through pointers, keys, a gamepad stick and scripted axes, and
 * checks the axes it reports. The fixture builds the joystick in a UiWorld. Events injected into
 * w.input reach it when w.Frame() runs, while calls made straight on w.ui or on the stick take
 * effect without a frame. Pointer offsets are in window pixels, so 50 px from the centre is full
 * deflection.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace rb::test {
namespace {

constexpr float kEps = 1e-4f;

/** A 300x300 joystick at the bottom-left with a knob, on a 960x540 window (scale 0.5). */
class JoystickTest : public ::testing::Test {
  protected:
    JoystickTest()
        : canvas(w.MakeCanvas()),
          base(w.MakePanel(canvas, "Stick", {0, 0}, {100, 100}, {300, 300})) {
        // The size is set before centre is read, because boxes come out in window pixels. Here the
        // panel spans 50 to 200 px from the left and bottom edges, which puts its centre at (125,
        // 415).
        w.ui->SetScreenSize({960, 540});
        knob = &w.MakePanel(base, "Knob", {0.5f, 0.5f}, {0, 0}, {120, 120});
        stick = &base.AddComponent<Joystick>();
        stick->knob.Reset(knob);
        stick->radius = 100;  // 50 px at this window size
        centre = w.BoxOf(base).Center();
    }

    // Declared first because canvas and base are built from it, and members are initialised in
    // order of declaration.
    UiWorld w;
    SceneObject& canvas;
    SceneObject& base;
    SceneObject* knob = nullptr;
    Joystick* stick = nullptr;
    Vec2 centre;
};

TEST_F(JoystickTest, DragSetsAxesWithinTheRadiusAndReleaseZeroesThem) {
    EXPECT_EQ(w.ui->ActiveJoystick(), stick);
    w.input->InjectPointerDown(1, centre);
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 0, kEps);
    w.input->InjectPointerMove(1, centre + Vec2(25, 0));
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 0.5f, kEps);
    EXPECT_NEAR(stick->Vertical(), 0, kEps);
    // Window y runs down, the axis runs up; beyond the radius the axes stay on the unit circle.
    w.input->InjectPointerMove(1, centre + Vec2(0, -400));
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 0, kEps);
    EXPECT_NEAR(stick->Vertical(), 1, kEps);
    // 300 px each way is far past the radius, so only the direction counts: 1/sqrt(2) on each
    // axis, with the vertical one negative because the pointer went down.
    w.input->InjectPointerMove(1, centre + Vec2(300, 300));
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 0.7071f, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), -0.7071f, 1e-3f);
    w.input->InjectPointerUp(1, centre + Vec2(300, 300));
    w.Frame();
    EXPECT_EQ(stick->Horizontal(), 0);
    EXPECT_EQ(stick->Vertical(), 0);
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, KnobFollowsTheAxesAndReturnsHome) {
    w.input->InjectPointerDown(1, centre + Vec2(50, 0));
    w.Frame();
    w.ui->Layout();
    EXPECT_NEAR(w.BoxOf(*knob).Center().x - centre.x, 50, 0.01f);
    w.input->InjectPointerUp(1, centre);
    w.Frame();
    w.ui->Layout();
    EXPECT_NEAR(w.BoxOf(*knob).Center().x, centre.x, 0.01f);
}

TEST_F(JoystickTest, ArrowKeysAndWasdDeflectItWhileNoPointerHoldsIt) {
    struct Case {
        std::vector<const char*> keys;
        Vec2 axes;
    };
    // Two perpendicular keys add up to (1, 1), which is brought back to length 1, so each axis
    // gets 1/sqrt(2). Opposite keys cancel even when one is an arrow and the other a letter.
    const float d = 0.70710678f;
    for (const Case& c : {Case{{"d"}, {1, 0}}, Case{{"left"}, {-1, 0}}, Case{{"w"}, {0, 1}},
                          Case{{"down"}, {0, -1}}, Case{{"w", "d"}, {d, d}},
                          Case{{"up", "s"}, {0, 0}}, Case{{"a", "right"}, {0, 0}}}) {
        for (const char* k : c.keys) w.input->InjectKey(k, true);
        w.Frame();
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, kEps) << c.keys[0];
        EXPECT_NEAR(stick->Vertical(), c.axes.y, kEps) << c.keys[0];
        // Released before the next case, or the keys would still count there.
        for (const char* k : c.keys) w.input->InjectKey(k, false);
        w.Frame();
        EXPECT_EQ(stick->Axes(), Vec2(0)) << c.keys[0];
    }
    // A finger on the joystick wins over a held key.
    w.input->InjectKey("d", true);
    w.input->InjectPointerDown(1, centre + Vec2(-50, 0));
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), -1, kEps);
}

TEST_F(JoystickTest, GamepadLeftStickDrivesItPastADeadZone) {
    // The length of this deflection is about 0.14, below the dead zone of 0.2, so the axes must be
    // exactly zero.
    w.input->InjectLeftStick({0.1f, -0.1f});
    w.Frame();
    EXPECT_EQ(stick->Axes(), Vec2(0));
    w.input->InjectLeftStick({1, 0});
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 1, kEps);
    w.input->InjectLeftStick({0, 0.6f});
    w.Frame();
    EXPECT_NEAR(stick->Vertical(), 0.5f, kEps);  // (0.6 - 0.2) / 0.8
    // The raw length is about 1.41; the result is limited to 1.
    w.input->InjectLeftStick({1, 1});
    w.Frame();
    EXPECT_NEAR(glm::length(stick->Axes()), 1, kEps);
    w.input->InjectLeftStick({0, 0});
    w.Frame();
    EXPECT_EQ(stick->Axes(), Vec2(0));
}

TEST_F(JoystickTest, TwoFingersWorkAJoystickAndAButtonAtOnce) {
    ClickTarget& target = w.MakeTarget();
    // Anchored at the window's centre, the button lies around (780, 420), clear of the joystick's
    // box, which ends at x = 200.
    SceneObject& jump = w.MakeButton(canvas, "Jump", {600, -300}, target);
    Vec2 jumpAt = w.BoxOf(jump).Center();
    w.input->InjectPointerDown(1, centre);
    w.input->InjectPointerMove(1, centre + Vec2(0, -50));
    w.Frame();
    w.input->InjectPointerDown(2, jumpAt);
    w.input->InjectPointerMove(1, centre + Vec2(50, 0));
    w.Frame();
    w.input->InjectPointerUp(2, jumpAt);
    w.Frame();
    EXPECT_EQ(target.hits, 1);
    EXPECT_NEAR(stick->Horizontal(), 1, kEps);  // still held by finger 1
    // A second finger landing on the held joystick does not take it over.
    w.input->InjectPointerDown(3, centre + Vec2(-50, 0));
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 1, kEps);
    // Finger 3 never held the joystick, so it is the release of finger 1 that zeroes the axes.
    w.input->InjectPointerUp(3, centre);
    w.input->InjectPointerUp(1, centre);
    w.Frame();
    EXPECT_EQ(stick->Axes(), Vec2(0));
}

TEST_F(JoystickTest, APressWhoseReleaseWasLostLetsGoOfTheJoystick) {
    // Pointer 4 gets no release at all. Its second press has to end the first one, or the joystick
    // would stay deflected.
    w.ui->PointerDown(4, centre + Vec2(50, 0));
    EXPECT_TRUE(stick->IsHeld());
    w.ui->PointerDown(4, {900, 20});  // the same pointer pressed again elsewhere
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Axes(), Vec2(0));
}

TEST_F(JoystickTest, ScriptedAxesHoldUntilClearedAndDisablingReleases) {
    // Each axis is first limited to -1..1. The length of (0.3, -1) is about 1.044, and dividing by
    // it gives (0.287, -0.958).
    stick->SetScriptedAxes(0.3f, -2);
    w.Frame();
    EXPECT_NEAR(stick->Horizontal(), 0.287f, 1e-3f);  // (0.3, -1) brought onto the unit circle
    EXPECT_NEAR(stick->Vertical(), -0.958f, 1e-3f);
    stick->ClearScriptedAxes();
    EXPECT_EQ(stick->Axes(), Vec2(0));

    w.input->InjectPointerDown(1, centre + Vec2(50, 0));
    w.Frame();
    // No frame runs after this, so the release has to come with the deactivation itself.
    base.SetActive(false);
    EXPECT_EQ(stick->Axes(), Vec2(0));
    EXPECT_EQ(w.ui->ActiveJoystick(), nullptr);
}

TEST_F(JoystickTest, OnlyTheJoystickInTheActiveGroupIsTaken) {
    SceneObject& leftGroup = w.world.CreateObject("LeftCo", &canvas);
    SceneObject& other = w.MakePanel(leftGroup, "Stick2", {1, 0}, {-100, 100}, {300, 300});
    // This one has no knob; steering by keys works without it.
    auto& second = other.AddComponent<Joystick>();
    leftGroup.SetActive(false);
    EXPECT_EQ(w.ui->ActiveJoystick(), stick);
    base.SetActive(false);
    leftGroup.SetActive(true);
    EXPECT_EQ(w.ui->ActiveJoystick(), &second);
    w.input->InjectKey("right", true);
    w.Frame();
    EXPECT_NEAR(second.Horizontal(), 1, kEps);
}

}  // namespace
}  // namespace rb::test
