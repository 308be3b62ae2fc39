// The roster of a level's balls and the ball in use: which index names a ball, what the
// controller activates, and followers that skip their step when the index names none.
#include "LevelFixture.h"
#include "game/level/BallRoster.h"

namespace leveltest {
namespace {

class BallRosterTest : public LevelFixture {
  protected:
    /** size balls on their own, all active. */
    std::vector<Ref<SceneObject>> Balls(int size) {
        std::vector<Ref<SceneObject>> balls;
        for (int i = 0; i < size; ++i)
            balls.emplace_back(&world.CreateObject("B" + std::to_string(i + 1)));
        return balls;
    }
};

TEST_F(BallRosterTest, TheIndexNamesABallOnlyInsideTheRosterAndTheArray) {
    struct Case {
        int size;
        int index;
        int active;  // element expected, -1 for none
    };
    const Case cases[] = {
        {20, 0, 0},   {20, 7, 7},   {20, 19, 19}, {20, -1, -1},
        {20, 20, -1}, {25, 22, -1},  // elements past the 20th are never the ball in use
        {3, 5, -1},                  // a short array
        {0, 0, -1},
    };
    for (const Case& c : cases) {
        auto balls = Balls(c.size);
        level::BallRoster roster(balls, c.index);
        EXPECT_EQ(roster.Index(), c.index);
        SceneObject* expected = c.active < 0 ? nullptr : balls[static_cast<size_t>(c.active)].Get();
        EXPECT_EQ(roster.Active(), expected) << c.size << " balls, index " << c.index;
    }
}

TEST_F(BallRosterTest, AGoneBallAndADeadOneAreNotFollowed) {
    auto balls = Balls(20);
    level::BallRoster roster(balls, 4);
    EXPECT_EQ(roster.Living(), balls[4].Get());
    PlayerCollisions::isDie = true;
    EXPECT_EQ(roster.Living(), nullptr);
    EXPECT_EQ(roster.Active(), balls[4].Get()) << "a dead ball is still the ball in use";
    world.Destroy(*balls[4]);
    world.Frame(kStep);
    EXPECT_EQ(roster.Active(), nullptr);
}

TEST_F(BallRosterTest, ActivatingTouchesTheFirstTwentyOrNothing) {
    auto balls = Balls(22);
    level::BallRoster(balls, 2).ActivateOnlyActive();
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(balls[i]->SelfActive(), i == 2) << i;
    EXPECT_TRUE(balls[20]->SelfActive() && balls[21]->SelfActive()) << "past the 20th: untouched";
    level::BallRoster(balls, 20).ActivateOnlyActive();
    EXPECT_TRUE(balls[2]->SelfActive() && !balls[3]->SelfActive()) << "no ball named: unchanged";
}

TEST_F(BallRosterTest, FollowersOfAnIndexOutsideTheRosterSkipTheirSteps) {
    Prefs().SetInt("PLAYER_INDEX", 20);
    Level l = StartLevel();
    l.camera->SetPosition({7, 7, 7});
    l.dieFollower->SetPosition({8, 8, 8});
    Seconds(0.2);
    ExpectNear(l.camera->Position(), {7, 7, 7});
    ExpectNear(l.dieFollower->Position(), {8, 8, 8});
    EXPECT_EQ(l.controller->player_index, 20);
}

}  // namespace
}  // namespace leveltest
