// The level controller's set-up when a level scene is created: controls, ball, trail, coins,
// lives, and what it asks of the ads before the first frame.
#include "LevelFixture.h"

namespace leveltest {
namespace {

using LevelSetUpTest = LevelFixture;

TEST_F(LevelSetUpTest, PlayerIndexSevenActivatesOnlyBallEightInAscendingOrder) {
    Prefs().SetInt("PLAYER_INDEX", 7);
    LevelPlan plan;
    plan.allBallsActive = true;
    Level l = StartLevel(3, plan);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(l.balls[static_cast<size_t>(i)]->SelfActive(), i == 7) << "ball " << i + 1;
    EXPECT_EQ(l.controller->player_index, 7);
    // The balls were created active; the controller switched them off from ball 1 upwards.
    std::vector<std::string> offs;
    // rfind with start position 0 can only match at the very beginning, so this is a starts-with
    // test. The filter keeps the journal's order, which the checks on the first and last entry
    // rely on.
    for (auto& entry : journal)
        if (entry.rfind("off ", 0) == 0) offs.push_back(entry);
    // One of the 20 balls stays on, which leaves 19 entries. This is an ASSERT because front(),
    // back() and offs[7] are undefined on a list that is too short.
    ASSERT_EQ(offs.size(), 19u);
    EXPECT_EQ(offs.front(), "off Ball01");
    // Positions 0 to 6 hold Ball01 to Ball07. Ball08 is the one kept, so position 7 jumps to
    // Ball09.
    EXPECT_EQ(offs[7], "off Ball09");
    EXPECT_EQ(offs.back(), "off Ball20");
    EXPECT_TRUE(Logged("7")) << "the index is logged alone";
}

TEST_F(LevelSetUpTest, PlayerIndexOutsideTheRosterLeavesTheBallsAsAuthored) {
    for (int index : {-1, 20}) {
        Prefs().SetInt("PLAYER_INDEX", index);
        LevelPlan plan;
        plan.allBallsActive = true;
        Level l = StartLevel(3, plan);
        EXPECT_EQ(ActiveBalls(l), 20) << index;
    }
}

TEST_F(LevelSetUpTest, MagicIndexSelectsOneTrailOrLeavesThemAuthored) {
    struct Case {
        int magicIndex;
        std::vector<bool> expected;
    };
    // Two trails on at once is a pattern no single selection can produce, so a case that expects
    // it shows the controller switched nothing.
    const std::vector<bool> authored{true, false, true, false};
    const Case cases[] = {
        {0, authored},  // no trail chosen: untouched
        {1, {true, false, false, false}},
        {2, {false, true, false, false}},
        {3, {false, false, true, false}},
        {4, {false, false, false, true}},  // the fourth slot, which no shop writes
        {5, authored},
        {-1, authored},
    };
    for (const Case& c : cases) {
        // Unlike the ball index, this one counts from 1: a value n from 1 to 4 leaves only vfxs[n
        // - 1] active, so 3 gives vfxs[2].
        Prefs().SetInt("MAGIC_INDEX", c.magicIndex);
        LevelPlan plan;
        plan.vfxAuthored = authored;
        Level l = StartLevel(3, plan);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(l.vfxs[i]->SelfActive(), c.expected[i])
                << "MAGIC_INDEX " << c.magicIndex << " trail " << i + 1;
    }
}

TEST_F(LevelSetUpTest, OnlyExactlyLeftPutsTheControlsOnTheLeft) {
    struct Case {
        const char* stored;  // nullptr: never set
        bool left;
    };
    // The absent case has to come first: the loop never removes the key, so once "Right" is stored
    // the later passes find a value. The others vary case, trailing space and emptiness around the
    // one accepted spelling.
    const Case cases[] = {{nullptr, false}, {"Right", false}, {"Left", true},  {"left", false},
                          {"right", false}, {"", false},      {"Left ", false}};
    for (const Case& c : cases) {
        std::string label = c.stored ? c.stored : "(absent)";
        if (c.stored) Prefs().SetString("CONTROL", c.stored);
        Level l = StartLevel();
        EXPECT_EQ(l.leftCo->SelfActive(), c.left) << label;
        EXPECT_EQ(l.rightCo->SelfActive(), !c.left) << label;
        // The steering takes the joystick of the group that is shown.
        auto* steering = l.balls[0]->GetComponent<MobileMovement>();
        EXPECT_EQ(steering->joystick.Get(), c.left ? l.leftStick : l.rightStick) << label;
    }
}

TEST_F(LevelSetUpTest, CreationZeroesTheRunCoinsHidesThePausePanelAndShowsTheLives) {
    // Both values are class-wide and exist before the level does. Starting from 9 makes the reset
    // to 0 visible, and the label has to pick up the 2.
    CoinsCollisions::tCoin = 9;
    GameController::lifeCounter = 2;
    Level l = StartLevel();
    EXPECT_EQ(CoinsCollisions::tCoin, 0);
    EXPECT_FALSE(l.pausePanel->SelfActive());
    EXPECT_EQ(l.lifeText->text, "2");
    EXPECT_EQ(l.controller->vfx_index, 0);
    EXPECT_EQ(l.controller->nextSenceLoad, 4) << "scene 3 is followed by 4";
    EXPECT_EQ(ads->initializeCalls, 1) << "the ads manager initialised the runtime; nobody again";
}

TEST_F(LevelSetUpTest, APausedControllerKeepsItsAuthoredPausePanel) {
    LevelPlan plan;
    plan.gameIsPaused = true;
    Level l = StartLevel(3, plan);
    EXPECT_TRUE(l.pausePanel->SelfActive());
    EXPECT_FLOAT_EQ(world.GetTime().scale, 1.0f) << "the set-up never touches the time scale";
}

TEST_F(LevelSetUpTest, AnInterstitialIsShownBeforeTheFirstFrameOnlyWhenReady) {
    StartLevel();
    EXPECT_EQ(ads->interstitialsShown, 0);
    ads->interstitialReady = true;
    // The counter runs on across both starts, so a total of 1 afterwards means the second level
    // added exactly one.
    StartLevel();
    EXPECT_EQ(ads->interstitialsShown, 1);
}

}  // namespace
}  // namespace leveltest
