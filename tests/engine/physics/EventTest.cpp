/*
 * Checks which trigger and collision events reach the two objects of a pair, how often and in what
 * order. The scenes come from the fixture's helpers; ContactLog components turn the events into
 * strings, a number of steps is run, and the strings are compared with the expected list. A step
 * lasts 0.02 s, so 50 steps at speed 5 carry a ball 5 units. Later tests deactivate or destroy
 * objects inside a handler, where enters and leaves must still pair up.
 */
#include "PhysicsFixture.h"

namespace rb::test {
namespace {

using Events = std::vector<std::string>;

class EventTest : public PhysicsFixture {
  protected:
    /** A weightless ball that drifts along x through the origin. */
    SceneObject& Drifter(float startX, float speed, float radius = 0.5f, Vec3 offset = Vec3(0)) {
        SceneObject& ball = Ball("Ball", Vec3(startX, 0, 0) + offset, radius);
        Body(ball).useGravity = false;
        Body(ball).SetVelocity(Vec3(speed, 0, 0));
        // The log is attached before any step runs, so it also holds events from the very first
        // step.
        Log(ball);
        return ball;
    }
};

// At speed 5 the ball covers 10 units in 100 steps, from x = -5 to about 5, which takes it right
// through the zone between -1 and 1.
TEST_F(EventTest, BodyPassingThroughTriggerGivesOneEnterAndOneLeaveOnBothSides) {
    SceneObject& zone = TriggerBox("Zone", Vec3(0), Vec3(2, 2, 2));
    Log(zone);
    SceneObject& ball = Drifter(-5, 5);
    Steps(100);
    ASSERT_GT(ball.Position().x, 4.0f);  // a trigger does not stop it
    EXPECT_EQ(Log(ball).log, (Events{"enter:Zone", "leave:Zone"}));
    EXPECT_EQ(Log(zone).log, (Events{"enter:Ball", "leave:Ball"}));
}

// The ball's path passes the centre at a distance of sqrt(0.9² + 0.9²) = 1.27, more than the radii
// 1 + 0.2 = 1.2. Its bounds reach down to 0.7 in y and z, inside the zone's bounds, which end at
// 1, so a test on bounds alone would report an enter here.
TEST_F(EventTest, OverlapUsesExactShapesNotBounds) {
    SceneObject& zone = world.CreateObject("Zone");
    auto& sphere = zone.AddComponent<SphereCollider>();
    sphere.radius = 1;
    sphere.isTrigger = true;
    Log(zone);
    // Bounds overlap on the way past the corner of the zone's box, the spheres never do.
    SceneObject& ball = Drifter(-5, 5, 0.2f, Vec3(0, 0.9f, 0.9f));
    Steps(100);
    ASSERT_GT(ball.Position().x, 4.0f);
    EXPECT_TRUE(Log(ball).log.empty());
    EXPECT_TRUE(Log(zone).log.empty());
}

TEST_F(EventTest, KinematicAndStaticTriggersMeetMovingBodiesOnly) {
    SceneObject& zone = TriggerBox("Zone", Vec3(0), Vec3(2, 2, 2));
    Log(zone);
    SceneObject& wall =
        Floor("Wall", Vec3(0.5f, 0, 0), Vec3(0.2f, 2, 2));  // static meets static: nothing
    SceneObject& lift = Floor("Lift", Vec3(-5, 0, 0), Vec3(1, 1, 1));
    // Floor adds no body, so the lift would count as static like the wall. The kinematic body
    // makes it a mover that triggers notice, although it is only moved by SetPosition.
    lift.AddComponent<PhysicsBody>().isKinematic = true;
    Steps(2);
    // Fifty moves of 0.2 take the lift from -5 to 5. With half sizes 1 and 0.5 it overlaps the
    // zone while |x| < 1.5, so it comes in and goes out once.
    for (int i = 0; i < 50; ++i) {
        lift.SetPosition(lift.Position() + Vec3(0.2f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(Log(zone).log, (Events{"enter:Lift", "leave:Lift"}));
    EXPECT_TRUE(Log(wall).log.empty());
}

// The two flags are independent, giving four cases: ball or zone, deactivated or destroyed.
struct GoneCase {
    const char* name;
    bool removeBall;  // else the zone goes
    bool destroy;     // else deactivate
};

class GoneInsideTriggerTest : public EventTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneInsideTriggerTest, BothSidesHearItLeave) {
    const GoneCase& c = GetParam();
    SceneObject& zone = TriggerBox("Zone", Vec3(0), Vec3(4, 4, 4));
    // A ball at rest in the middle of the zone cannot leave by moving, so a leave can only come
    // from the removal.
    SceneObject& ball = Drifter(0, 0);
    ContactLog& zoneLog = Log(zone);
    ContactLog& ballLog = Log(ball);
    Steps(2);
    ASSERT_EQ(ballLog.log, (Events{"enter:Zone"}));
    SceneObject& gone = c.removeBall ? ball : zone;
    if (c.destroy) {
        world.Destroy(gone);
        Steps(1);  // destruction happens at the end of the frame
        // Only the survivor's log is read, because the other one belongs to the object that was
        // just destroyed.
        EXPECT_EQ(c.removeBall ? zoneLog.log : ballLog.log,
                  (Events{c.removeBall ? "enter:Ball" : "enter:Zone",
                          c.removeBall ? "leave:Ball" : "leave:Zone"}));
    } else {
        gone.SetActive(false);
        // No step runs between SetActive and these checks: deactivation has to deliver the leave
        // to both sides at once, also to the object that is going inactive.
        EXPECT_EQ(ballLog.log, (Events{"enter:Zone", "leave:Zone"}));
        EXPECT_EQ(zoneLog.log, (Events{"enter:Ball", "leave:Ball"}));
        Steps(5);
        EXPECT_EQ(ballLog.log.size(), 2u);  // inactive: takes no part
        // The overlap was forgotten on deactivation, so coming back while still inside counts as a
        // new enter on the next step.
        gone.SetActive(true);
        Steps(1);
        EXPECT_EQ(ballLog.log, (Events{"enter:Zone", "leave:Zone", "enter:Zone"}));
    }
}

// The generator uses the case name as the test's suffix; GoogleTest accepts only letters, digits
// and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, GoneInsideTriggerTest,
                         ::testing::Values(GoneCase{"DeactivatedBall", true, false},
                                           GoneCase{"DeactivatedZone", false, false},
                                           GoneCase{"DestroyedBall", true, true},
                                           GoneCase{"DestroyedZone", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(EventTest, InactiveTriggerTakesNoPart) {
    SceneObject& zone = TriggerBox("Zone", Vec3(0), Vec3(2, 2, 2));
    Log(zone);
    zone.SetActive(false);
    SceneObject& ball = Drifter(-5, 5);
    Steps(100);
    EXPECT_TRUE(Log(ball).log.empty());
}

TEST_F(EventTest, HandlerThatDeactivatesItsOwnTriggerStillLetsTheBodyHearBoth) {
    // A one-shot zone (a checkpoint) switches itself off when entered.
    SceneObject& zone = TriggerBox("Zone", Vec3(0), Vec3(2, 2, 2));
    // The zone goes inactive while the enter is still being delivered. The ball must log its own
    // enter before the leave that this causes, whichever side is told first.
    Log(zone).onEnter = [&](Collider&) { zone.SetActive(false); };
    SceneObject& ball = Drifter(-3, 5);
    Steps(60);
    EXPECT_EQ(Log(ball).log, (Events{"enter:Zone", "leave:Zone"}));
    EXPECT_EQ(Log(zone).log, (Events{"enter:Ball", "leave:Ball"}));
}

TEST_F(EventTest, HandlerThatDeactivatesTheBodyLetsTheTriggerHearBoth) {
    // A hazard: the ball switches itself off on entering; the zone still hears it come and go.
    SceneObject& zone = TriggerBox("Zone", Vec3(0), Vec3(2, 2, 2));
    Log(zone);
    SceneObject& ball = Drifter(-3, 5);
    // The mirror image of the test above: here the moving side disappears during delivery, and the
    // zone must not be left with an enter that has no leave.
    Log(ball).onEnter = [&](Collider&) { ball.SetActive(false); };
    Steps(60);
    EXPECT_EQ(Log(ball).log, (Events{"enter:Zone", "leave:Zone"}));
    EXPECT_EQ(Log(zone).log, (Events{"enter:Ball", "leave:Ball"}));
}

TEST_F(EventTest, HandlersThatDestroyAndDeactivateDuringDispatchAreSafe) {
    // Three zones entered in the same step; the first handler takes the ball and a zone away.
    SceneObject& a = TriggerBox("A", Vec3(0), Vec3(3, 3, 3));
    SceneObject& b = TriggerBox("B", Vec3(0), Vec3(3, 3, 3));
    SceneObject& c = TriggerBox("C", Vec3(0), Vec3(3, 3, 3));
    // At x = -3 with radius 0.5 the ball ends at -2.5, clear of the zones that begin at -1.5, so
    // nothing is logged before it is moved.
    SceneObject& ball = Drifter(-3, 0);
    Log(b);
    Log(c);
    Log(a).onEnter = [&](Collider& other) {
        world.Destroy(b);
        other.Object().SetActive(false);
        c.SetActive(false);
    };
    // A jump to the centre puts the ball into all three zones within one step, so enters for B and
    // C may still be pending when A's handler runs.
    ball.SetPosition(Vec3(0));
    Steps(3);
    // The order in which the zones are served is not fixed by the test, so the ball may have heard
    // one, two or three enters; only the balance is checked. B is destroyed by now, so its log is
    // not touched.
    for (SceneObject* obj : {&ball, &a}) {
        const ContactLog& l = Log(*obj);
        int enters = 0, leaves = 0;
        // The condition picks one of the two counters, and the increment applies to that one. Any
        // entry that does not begin with "enter" counts as a leave.
        for (auto& e : l.log) (e.rfind("enter", 0) == 0 ? enters : leaves)++;
        EXPECT_EQ(enters, leaves) << obj->Name();
    }
    EXPECT_EQ(Log(a).log, (Events{"enter:Ball", "leave:Ball"}));
}

TEST_F(EventTest, LandingGivesOneCollisionAndEachBounceThatComesBackGivesAnother) {
    SceneObject& box = Floor("Box", Vec3(0, -0.5f, 0), Vec3(4, 1, 4));
    SceneObject& ball = Ball("Ball", Vec3(0, 2, 0));
    ball.GetComponent<SphereCollider>()->bounciness = 0.6f;
    ContactLog& ballLog = Log(ball);
    ContactLog& boxLog = Log(box);
    std::vector<float> peaks;  // highest point between two contacts
    float peak = 0;
    size_t seen = 0;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        // The height is taken in before the log is looked at, so the step of a hit still belongs
        // to the arc that ends with it.
        peak = std::max(peak, ball.Position().y);
        if (ballLog.log.size() != seen) {
            seen = ballLog.log.size();
            peaks.push_back(peak);
            peak = 0;
        }
    }
    ASSERT_GE(ballLog.log.size(), 2u);
    EXPECT_EQ(ballLog.log.front(), "hit:Box");
    EXPECT_EQ(boxLog.log.size(), ballLog.log.size());
    // Entry 0 is the drop from the start and is skipped. A ball of radius 0.5 rests with its
    // centre at 0.5, so 0.51 demands that it really rose between two hits.
    for (size_t i = 1; i < peaks.size(); ++i)
        EXPECT_GT(peaks[i], 0.51f) << "hit " << i << " without leaving";
    // After 6 s the bouncing has died down, and lasting contact during 100 more steps must add no
    // further hits.
    size_t atRest = ballLog.log.size();
    Steps(100);
    EXPECT_EQ(ballLog.log.size(), atRest);
}

// With no bounciness set, the ball lands and stays. Contact continues for the rest of the 300
// steps, yet it is reported only when it begins.
TEST_F(EventTest, RestingBodyCollidesOnce) {
    SceneObject& box = Floor("Box", Vec3(0, -0.5f, 0), Vec3(4, 1, 4));
    SceneObject& ball = Ball("Ball", Vec3(0, 1.5f, 0));
    ContactLog& ballLog = Log(ball);
    ContactLog& boxLog = Log(box);
    Steps(300);
    EXPECT_EQ(ballLog.log, (Events{"hit:Box"}));
    EXPECT_EQ(boxLog.log, (Events{"hit:Ball"}));
}

}  // namespace
}  // namespace rb::test
