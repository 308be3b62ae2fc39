// Scenery and bosses that vanish when touched or when the ball dies and come back at their start
// point 1.5 s later; chasers that walk towards the ball in use.
#include "ElementsFixture.h"

namespace elementstest {
namespace {

// Objects are touched by teleporting the ball into them, or sent away by its death, and then
// followed through the delayed call that brings them back. The checks sit just before and just
// after 1.5 s, and the number of pending calls shows whether a reset was scheduled twice. The
// chaser test works on the same life and respawn cycle but reads the navigation agent's
// destination.
class ResettingTest : public ElementsFixture {
  protected:
    /** A resetting trigger box of the named class, its start point a child of a moved holder. */
    ResettingObject& Resetter(const std::string& kind, Vec3 position, const Level& l,
                              bool trigger = true) {
        // The start point is at (1, 0.5, 6) in the world but (1, 0.5, 0) within its holder, so
        // code that mixed up local and world positions would miss the expected place.
        SceneObject& holder = Staged(kind + "StartHolder", {0, 0, 6});
        SceneObject& start = Staged(kind + "Start", {1, 0.5f, 6}, &holder);
        Place(holder);
        SceneObject& obj = Trigger(kind, position, {1, 1, 1});
        obj.GetComponent<rb::BoxCollider>()->isTrigger = trigger;
        // The kind is found by its registered name. The cast is unchecked, so it must name a type
        // derived from ResettingObject.
        auto& element =
            static_cast<ResettingObject&>(obj.AddComponent(*rb::Registry::Global().Find(kind)));
        element.players = Refs(l.balls);
        element.startPoint.Reset(&start);
        Place(obj);
        return element;
    }
};

TEST_F(ResettingTest, TouchedObjectVanishesAtOnceAndIsBackAtItsStartUnderItsParentLater) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    for (const char* kind : {"OnEnviromentTriggerPlayer", "SetBossPosition"}) {
        SceneObject& obj = Resetter(kind, {2, 0.5f, -3}, l).Object();
        // An uneven scale shows whether moving the object under another parent keeps its size.
        obj.SetLocalScale({2, 1, 1});
        TeleportAndStep(ball, {2, 0.25f, -3});
        EXPECT_FALSE(obj.SelfActive()) << kind << ": gone in the step of the touch";
        EXPECT_TRUE(ball.SelfActive()) << kind << ": the touch itself kills nothing";
        rb::Teleport(ball, kStart);
        // 1.44 s is 72 frames, three short of the delay. The 0.1 s after it passes 1.5 s.
        Seconds(1.44);
        EXPECT_FALSE(obj.SelfActive()) << kind << ": not before 1.5 s";
        Seconds(0.1);
        ASSERT_TRUE(obj.SelfActive()) << kind;
        ExpectNear(obj.Position(), {1, 0.5f, 6});
        EXPECT_EQ(obj.Parent(), world.FindPath(std::string(kind) + "StartHolder"));
        ExpectNear(obj.LossyScale(), {2, 1, 1});
    }
}

TEST_F(ResettingTest, DeathSendsEveryPresentObjectAwayInItsFrameAndOneAlreadyAwayKeepsOneReset) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    SceneObject& away = Resetter("OnEnviromentTriggerPlayer", {2, 0.5f, -3}, l).Object();
    SceneObject& present = Resetter("SetBossPosition", {-2, 0.5f, -3}, l).Object();
    TeleportAndStep(ball, {2, 0.25f, -3});
    ASSERT_FALSE(away.SelfActive());
    EXPECT_EQ(world.PendingCallCount(), 1u);
    Seconds(0.5);
    Die(ball);
    EXPECT_FALSE(present.SelfActive()) << "in the frame of the death";
    EXPECT_EQ(world.PendingCallCount(), 3u) << "the respawn, the present one's reset, and the "
                                               "reset already pending; none more";
    // Counting from the touch, the ball dies at 0.5 s and respawns at 2.0 s. The touched object
    // returns at 1.5 s, finds the ball down, leaves again and is due at 3.0 s. This wait ends near
    // 2.06 s, between the two, and the next one near 3.06 s.
    Seconds(1.56);
    EXPECT_TRUE(ball.SelfActive());
    EXPECT_TRUE(present.SelfActive()) << "back with the respawned ball";
    EXPECT_FALSE(away.SelfActive()) << "came back while the ball was down, and went again";
    Seconds(1.0);
    EXPECT_TRUE(away.SelfActive());
}

TEST_F(ResettingTest, AfterTheLastLifeAnObjectBlinksBackEveryOneAndAHalfSecondsForOneFrame) {
    Level l = StartLevel();
    SceneObject& obj = Resetter("OnEnviromentTriggerPlayer", {2, 0.5f, -3}, l).Object();
    // With no life left the ball does not respawn, so every return finds it down.
    GameController::lifeCounter = 0;
    Die(*l.balls[0]);
    // The first return is at frame 75, which is 1.5 s. The object leaves in frame 76 and waits 75
    // more, giving 151, then 227. The next would be 303, beyond the 250 frames watched.
    std::vector<int> shownAt;
    for (int frame = 1; frame <= 250; ++frame) {  // 5 s
        world.Frame(kStep);
        if (obj.SelfActive()) shownAt.push_back(frame);
    }
    // Each time it sees the ball down in its first frame back, which starts the next 1.5 s.
    EXPECT_EQ(shownAt, (std::vector<int>{75, 151, 227}));
    EXPECT_TRUE(l.losePanel->SelfActive());
}

TEST_F(ResettingTest, SolidContactsAndOtherTagsHaveNoEffect) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    SceneObject& solid = Resetter("OnEnviromentTriggerPlayer", {2, 0.5f, -3}, l, false).Object();
    SceneObject& zone = Resetter("SetBossPosition", {-2, 0.5f, -3}, l).Object();
    rb::Teleport(ball, {1.4f, 0.25f, -3});
    rb::SetBodyVelocity(ball, {3, 0, 0});
    Seconds(0.5);
    EXPECT_LT(ball.Position().x, 1.5f) << "the ball was stopped by the solid box";
    EXPECT_TRUE(solid.SelfActive());
    SceneObject& stranger = Stranger({-2, 3, -3});
    TeleportAndStep(stranger, {-2, 0.5f, -3});
    EXPECT_TRUE(zone.SelfActive());
    // A reaction would have left a reset waiting, so zero also rules out one that has not shown
    // yet.
    EXPECT_EQ(world.PendingCallCount(), 0u);
}

using ChaserTest = ElementsFixture;

TEST_F(ChaserTest, ChaserHeadsForWhereTheBallDiedThenForTheRespawnPoint) {
    Level l = StartLevel();
    // The floor has to be marked walkable before the navigation data is built, and both come
    // before the agent is placed.
    world.FindPath("Floor")->GetComponent<rb::BoxCollider>()->walkable = true;
    world.Get<rb::NavWorld>()->Build(world);
    SceneObject& boss = Staged("Boss", {-6, 0, 6});
    boss.AddComponent<rb::NavAgent>().speed = 2;
    boss.AddComponent<EnemyFollowPlayer>().target = Refs(l.balls);
    Place(boss);
    auto& agent = *boss.GetComponent<rb::NavAgent>();
    SceneObject& ball = *l.balls[0];
    // An element is created at once but started in the next frame, so one frame more lets it set
    // its destination.
    Frames(2);
    ExpectNear(agent.Destination(), ball.Position(), 0.01f);
    Die(ball);
    Vec3 deathPlace = ball.Position();
    Seconds(1.0);
    ExpectNear(agent.Destination(), deathPlace, 0.01f);
    float before = glm::distance(boss.Position(), deathPlace);
    // Now 1.4 s after the death, so the ball is still down and the chaser can only be heading for
    // the place it died. The 0.3 s below carries on past the respawn.
    Seconds(0.4);
    EXPECT_LT(glm::distance(boss.Position(), deathPlace), before) << "walking there";
    Seconds(0.3);
    ASSERT_TRUE(ball.SelfActive());
    ExpectNear(agent.Destination(), ball.Position(), 0.01f);
    EXPECT_LT(glm::distance(agent.Destination(), kStart), 0.05f);
}

}  // namespace
}  // namespace elementstest
