// Jump pads, the size zones and the carrying platforms.
#include "ElementsFixture.h"
#include "engine/physics/Mover.h"

namespace elementstest {
namespace {

// Each test starts the level, builds its element in it, then drives bodies by velocity or teleport
// and reads the outcome after stepping frames. Pads are measured by the jump in vertical velocity
// from one step to the next, zones by the ball's scale and their own active flag, platforms by the
// ball's parent. Bodies are moved away again between touches because the elements react to a
// contact that begins.
class PadsTest : public ElementsFixture {
  protected:
    /** A solid pad whose top is at y = 0.2. */
    template <class Pad>
    Pad& MakePad(Vec3 at) {
        SceneObject& obj = Staged("Pad", at + Vec3(0, 0.1f, 0));
        obj.AddComponent<rb::BoxCollider>().size = {1, 0.2f, 1};
        Pad& pad = obj.AddComponent<Pad>();
        pad.bouncySound.Reset(&Sound(obj, "bounce"));
        Place(obj);
        return pad;
    }
    /** A sphere dropping onto at at 2 m/s, with or without gravity. */
    SceneObject& Dropper(Vec3 at, float mass, bool gravity) {
        // The sphere's lowest point starts 0.55 above at and the pad's top is at 0.2, so it falls
        // 0.35. At 2 m/s without gravity that takes about 0.18 s, or 9 frames, well inside the 30
        // frames the push test watches.
        SceneObject& obj = Staged("Dropper", at + Vec3(0, 0.8f, 0));
        obj.AddComponent<rb::SphereCollider>().radius = 0.25f;
        auto& body = obj.AddComponent<rb::PhysicsBody>();
        body.mass = mass;
        body.useGravity = gravity;
        Place(obj);
        rb::SetBodyVelocity(obj, {0, -2, 0});
        return obj;
    }
    /** The largest rise of the vertical velocity over one step, in the next frames. */
    float LargestPush(SceneObject& obj, int frames) {
        // Last starts from the velocity before the first frame, so a push in that frame counts
        // too. A body that never speeds up upwards gives 0.
        float largest = 0, last = obj.GetComponent<rb::PhysicsBody>()->Velocity().y;
        for (int i = 0; i < frames; ++i) {
            world.Frame(kStep);
            float vy = obj.GetComponent<rb::PhysicsBody>()->Velocity().y;
            largest = std::max(largest, vy - last);
            last = vy;
        }
        return largest;
    }
};

TEST_F(PadsTest, ThePushIsForceTimesStepOverMassAndTheStrongPadGivesOnePointEight) {
    StartLevel();
    struct Case {
        bool strong;
        float mass, want;
    };
    // With a step of 0.02 s these are 9, 5 and 4.5 m/s. A step that merely stops the 2 m/s fall
    // rises by 2, less than the smallest of them, so the maximum picks out the push.
    const Case cases[] = {{true, 1, 450 * kStep}, {false, 1, 250 * kStep}, {true, 2, 225 * kStep}};
    std::vector<float> got;
    float x = -6;
    for (const Case& c : cases) {
        // The pads stand at x = -3, 0 and 3, far enough apart that a ball meets only its own.
        Vec3 at(x += 3, 0, -6);
        if (c.strong) {
            MakePad<JumpPadR>(at);
        } else {
            MakePad<JumpPadTow>(at);
        }
        // No gravity, which would otherwise take about 0.2 m/s off each step and blur the exact
        // comparison.
        SceneObject& ball = Dropper(at, c.mass, false);
        got.push_back(LargestPush(ball, 30));
        EXPECT_NEAR(got.back(), c.want, 1e-3f) << "mass " << c.mass;
        EXPECT_NEAR(ball.GetComponent<rb::PhysicsBody>()->Velocity().x, 0, 1e-3f);
    }
    EXPECT_NEAR(got[0] / got[1], 1.8f, 1e-3f);
    EXPECT_EQ(Plays("bounce"), 3);
}

TEST_F(PadsTest, EveryContactThatStartsAgainPlaysAndPushesAgain) {
    StartLevel();
    MakePad<JumpPadTow>({0, 0, -6});
    SceneObject& ball = Dropper({0, 0, -6}, 1, true);
    float first = LargestPush(ball, 40);
    EXPECT_EQ(Plays("bounce"), 1);
    // A ball leaving at 5 m/s is back after about 2 * 5 / 9.81 = 1.02 s, and these 80 frames last
    // 1.6 s, so the second contact falls within them.
    float second = LargestPush(ball, 80);
    EXPECT_GE(Plays("bounce"), 2) << "the bounce came back down onto the pad";
    EXPECT_GT(second, first * 0.9f);
}

using SizeZoneTest = ElementsFixture;

TEST_F(SizeZoneTest, ZonesSetTheSizeOnceEachAndNeitherComesBackNorShrinksAtARespawn) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    struct Step {
        const char* zone;
        float size;
    };
    // Neighbouring steps have different sizes, and the starting 0.7 differs from the first, so a
    // zone that did nothing would show up.
    const Step steps[] = {{"BiggerPlayer", 1},
                          {"SmallerAndBiggerPlayer", 0.2f},
                          {"ResetBallSize", 0.5f},
                          {"SmallerAndBiggerPlayer", 0.2f}};
    ball.SetLocalScale(Vec3(0.7f));
    std::vector<SceneObject*> zones;
    float z = -15;
    for (const Step& s : steps) {
        SceneObject& obj = Trigger(s.zone, {0, 0.5f, z += 3}, {1, 1, 1});
        // The zone types are looked up by name. The cast is unchecked, so a name added to steps
        // must be registered and derive from SizeZone.
        static_cast<SizeZone&>(obj.AddComponent(*rb::Registry::Global().Find(s.zone))).players =
            Refs(l.balls);
        zones.push_back(&Place(obj));
    }
    for (size_t i = 0; i < zones.size(); ++i) {
        TeleportAndStep(ball, zones[i]->Position() - Vec3(0, 0.25f, 0));
        ExpectNear(ball.LocalScale(), Vec3(steps[i].size));
        EXPECT_FALSE(zones[i]->SelfActive()) << steps[i].zone;
        // The ball leaves before the next zone is tried, so each touch is an entry of its own.
        rb::Teleport(ball, kStart);
        world.Frame(kStep);
    }
    TeleportAndStep(ball, zones[1]->Position());
    ExpectNear(ball.LocalScale(), Vec3(0.2f));
    Die(ball);
    // Long enough for the respawn. The assertion below stops the test if the ball is not back, as
    // its size would then prove nothing.
    Seconds(1.6);
    ASSERT_TRUE(ball.SelfActive());
    ExpectNear(ball.LocalScale(), Vec3(0.2f));
    for (SceneObject* zone : zones) EXPECT_FALSE(zone->SelfActive());
}

TEST_F(SizeZoneTest, AnyPlayerTaggedBodyResizesTheBallInUseAndOtherTagsLeaveTheZone) {
    Level l = StartLevel();
    auto& zone = TriggerElement<BiggerPlayer>("Grow", {0, 0.5f, -6});
    zone.players = Refs(l.balls);
    l.balls[0]->SetLocalScale(Vec3(0.5f));
    SceneObject& stranger = Stranger({0, 3, -6});
    TeleportAndStep(stranger, {0, 0.5f, -6});
    EXPECT_TRUE(zone.Object().SelfActive()) << "untagged: ignored";
    // The body has to leave before it gets the tag, so that its second arrival is a new entry into
    // the zone.
    rb::Teleport(stranger, {0, 3, -6});
    world.Frame(kStep);
    stranger.SetTag("Player");
    TeleportAndStep(stranger, {0, 0.5f, -6});
    ExpectNear(l.balls[0]->LocalScale(), Vec3(1));
    ExpectNear(stranger.LocalScale(), Vec3(1));
    stranger.SetLocalScale(Vec3(0.3f));
    EXPECT_FALSE(zone.Object().SelfActive());
}

using PlatformTest = ElementsFixture;

TEST_F(PlatformTest, OnlyTheBallInUseIsCarriedAndOnlyItsLeavingDetachesIt) {
    // Set before the level starts, which makes ball 3 the one in use.
    Prefs().SetInt("PLAYER_INDEX", 3);
    Level l = StartLevel();
    SceneObject& ball = *l.balls[3];
    SceneObject& platform = Staged("Platform", {0, 0.1f, -8});
    platform.AddComponent<rb::BoxCollider>().size = {2, 0.2f, 2};
    // The second box is the volume that attaches. Its centre is 0.4 above the platform's, so it
    // spans y = 0.2 to 0.8, right on top of the solid box. A ball of radius 0.25 at y = 0.45 rests
    // on the surface and lies inside it.
    auto& volume = platform.AddComponent<rb::BoxCollider>();
    volume.size = {2, 0.6f, 2};
    volume.center = {0, 0.4f, 0};
    volume.isTrigger = true;
    auto& mover = platform.AddComponent<rb::Mover>();
    // Three units at speed 1 take 3 s, so the platform is still moving during the second in which
    // carrying is measured.
    mover.points = {{3, 0.1f, -8}};
    mover.speed = 1;
    platform.AddComponent<PlateformAttachPlayer>().player = Refs(l.balls);
    Place(platform);
    SceneObject& other = Stranger({0, 3, -8});
    other.SetTag("Player");
    TeleportAndStep(other, {0.5f, 0.45f, -8});
    EXPECT_EQ(other.Parent(), nullptr) << "tagged \"Player\" but not the ball in use";
    TeleportAndStep(ball, {0, 0.45f, -8});
    ASSERT_EQ(ball.Parent(), &platform);
    rb::Teleport(other, {0, 5, 5});
    world.Frame(kStep);
    EXPECT_EQ(ball.Parent(), &platform) << "another body leaving detaches nothing";
    // Measured from here because the platform has already moved a few frames.
    float x = ball.Position().x;
    Seconds(1.0);
    EXPECT_NEAR(ball.Position().x - x, 1.0f, 0.1f) << "carried";
    rb::Teleport(ball, {-6, 0.25f, 0});
    world.Frame(kStep);
    EXPECT_EQ(ball.Parent(), nullptr);
    // Detaching must keep the world position. Were the old local one kept, the ball would jump by
    // the platform's offset.
    ExpectNear(ball.Position(), {-6, 0.25f, 0}, 0.05f);
}

TEST_F(PlatformTest, ABallThatDiesOnAPlatformIsDetached) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    auto& platform = TriggerElement<PlateformAttachPlayer>("Platform", {-2, 0.5f, 0});
    platform.player = Refs(l.balls);
    TeleportAndStep(ball, {-2, 0.25f, 0});
    ASSERT_EQ(ball.Parent(), &platform.Object());
    // The ball has not left the volume by itself, so the detaching seen here comes from the death.
    Die(ball);
    EXPECT_EQ(ball.Parent(), nullptr);
}

}  // namespace
}  // namespace elementstest
