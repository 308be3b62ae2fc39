// Turrets: the target search, aiming, the idle sweep and the shots of the three kinds;
// projectiles: their flight by kind, the order of a frame step, the hit and the lobbed launch.
#include "ElementsFixture.h"

namespace elementstest {
namespace {

// The fixture writes small shot, flash and explosion prefabs, builds turrets that fire them, and
// the tests count objects by name to see what was fired or blew up. The projectile tests build on
// the same prefabs but create shots directly. Where one step must be judged alone they call
// OnFrame or OnTriggerEnter themselves, so that the rest of the frame cannot interfere. Several
// tests set the cool-down to 0 to force a shot or to 100 to prevent one.
class TurretTest : public ElementsFixture {
  protected:
    // The order counts, since each prefab is read back as soon as it is written: the shot names
    // the explosion, and the missile and the lob take the shot as their base and override single
    // fields of it.
    TurretTest() {
        WritePrefab("test/boom", R"({"name": "Boom"})");
        WritePrefab("test/flash", R"({"name": "Flash"})");
        WritePrefab("test/shot", R"({"name": "Shot", "components": [
            {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
            {"type": "PhysicsBody", "useGravity": false, "isKinematic": true},
            {"type": "Projectile", "speed": 2, "boomTimer": 5, "explosion": "test/boom"}]})");
        WritePrefab("test/missile", R"({"prefab": "test/shot", "name": "Missile",
            "set": {"Projectile.type": 2, "Projectile.turnSpeed": 2}})");
        WritePrefab("test/lob", R"({"name": "Lob", "set": {"Projectile.type": 3},
            "prefab": "test/shot"})");
    }

    /** A turret at position whose head is its first child, firing the given shot. */
    TurretAI& Turret(TurretType kind, Vec3 position, const std::string& shot) {
        SceneObject& root = Staged("Turret", position);
        SceneObject& head = Staged("Head", position + Vec3(0, 0.5f, 0), &root);
        SceneObject& main = Staged("MuzzleMain", position + Vec3(-0.2f, 0.5f, 0.5f), &head);
        SceneObject& sub = Staged("MuzzleSub", position + Vec3(0.2f, 0.5f, 0.5f), &head);
        auto& turret = root.AddComponent<TurretAI>();
        turret.turretType = kind;
        turret.turreyHead.Reset(&head);
        turret.muzzleMain.Reset(&main);
        turret.muzzleSub.Reset(&sub);
        turret.shootCoolDown = 1;
        // In degrees per second, so a head turns by 90 * 0.02 = 1.8 degrees in one frame.
        turret.loockSpeed = 90;
        turret.muzzleEff = WritePrefab("test/flash", R"({"name": "Flash"})");
        // An empty text writes nothing and only reads the prefab already there, so the shot must
        // have been written before.
        turret.bullet = WritePrefab("test/" + shot, "");
        Place(root);
        return turret;
    }
};

TEST_F(TurretTest, ABallExactlyAtAttackDistStaysTheTargetAndOneFartherIsDroppedAtTheNextFrame) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    // Lets the ball settle first, as the turret is placed exactly 10 units from where it stands
    // and the slightest later movement would upset the boundary.
    Frames(10);
    TurretAI& turret = Turret(TurretType::Single, ball.Position() - Vec3(10, 0, 0), "shot");
    Frames(2);
    ASSERT_EQ(turret.currentTarget.Get(), &ball) << "found by the first search";
    Seconds(1.0);
    EXPECT_EQ(turret.currentTarget.Get(), &ball) << "exactly at attackDist it stays";
    rb::Teleport(ball, ball.Position() + Vec3(0.5f, 0, 0));
    world.Frame(kStep);
    EXPECT_FALSE(turret.currentTarget) << "dropped in the frame step that finds it farther";
    Seconds(1.0);
    EXPECT_FALSE(turret.currentTarget) << "the search finds nothing at 10.5";
}

TEST_F(TurretTest, ABallThatDiesInRangeStaysTheTargetUntilAFrameFindsItOutOfRange) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    TurretAI& turret = Turret(TurretType::Single, kHazard + Vec3(0, -0.25f, 5), "shot");
    turret.attackDist = 6;  // the respawn point lies 6.4 away
    TeleportAndStep(ball, kHazard + Vec3(0, -0.25f, 2));
    Seconds(0.5);
    ASSERT_EQ(turret.currentTarget.Get(), &ball);
    Die(ball);
    // Counted after the death, so only shots fired at the dead ball can raise it. With a cool-down
    // of 1 s, the 1.2 s that follow must bring at least one.
    int shots = CountNamed("Shot");
    Seconds(1.2);
    EXPECT_EQ(turret.currentTarget.Get(), &ball) << "the dead ball is kept";
    EXPECT_GT(CountNamed("Shot"), shots) << "and fired at";
    Seconds(0.4);
    ASSERT_TRUE(ball.SelfActive());
    EXPECT_FALSE(turret.currentTarget) << "back at the start, out of range";
}

TEST_F(TurretTest, WithNoCoolDownATurretFiresEveryFrameAndADualOneAlternatesItsMuzzles) {
    Level l = StartLevel();
    TurretAI& single = Turret(TurretType::Single, {-6, 0.25f, 6}, "shot");
    TurretAI& dual = Turret(TurretType::Dual, {6, 0.25f, 6}, "missile");
    // Set before the first frame, so no waiting time comes between the first search and the first
    // shot.
    single.shootCoolDown = dual.shootCoolDown = 0;
    world.Frame(kStep);  // start-up and the first search: the target is found after this frame
    std::vector<rb::SceneObject*> muzzles;
    for (int frame = 1; frame <= 4; ++frame) {
        world.Frame(kStep);
        EXPECT_EQ(CountNamed("Shot"), frame);
        // Two turrets fire in each frame, hence twice the number of frames.
        EXPECT_EQ(CountNamed("Flash"), 2 * frame) << "a flash with every shot";
        // Objects are listed in load order, so the one at frame - 1 is the missile just fired. It
        // has not flown yet, which lets its position tell which muzzle it came from.
        SceneObject* missile = Named("Missile", frame - 1);
        ASSERT_NE(missile, nullptr);
        bool fromMain = glm::distance(missile->Position(), dual.muzzleMain->Position()) < 1e-4f;
        bool fromSub = glm::distance(missile->Position(), dual.muzzleSub->Position()) < 1e-4f;
        EXPECT_TRUE(frame % 2 == 1 ? fromMain : fromSub) << "shot " << frame;
    }
    EXPECT_TRUE(dual.shootLeft) << "after four shots the next is from muzzleMain again";
    auto* shot = Named("Shot")->GetComponent<Projectile>();
    EXPECT_EQ(shot->target.Get(), l.balls[0]);
}

TEST_F(TurretTest, ASingleHeadSnapsOntoItsTargetOthersTurnAtLoockSpeedAndIdleAtAFifth) {
    Level l = StartLevel();
    struct Case {
        TurretType kind;
        float degreesPerFrame;  // at most; -1: at once
    };
    // Target due +x of each turret: a quarter turn from the head's authored heading (+z).
    const Case cases[] = {{TurretType::Single, -1},
                          {TurretType::Dual, 90 * kStep},
                          {TurretType::Catapult, 90 * kStep}};
    std::vector<TurretAI*> turrets;
    for (size_t i = 0; i < 3; ++i)
        turrets.push_back(&Turret(cases[i].kind, {-3, 0.25f, -2.5f * (i + 1)}, "shot"));
    // Keeps the turrets from firing while only their turning is measured.
    for (auto* t : turrets) t->shootCoolDown = 100;
    world.Frame(kStep);
    // The target is given directly, so the next frame is the first in which the heads aim at it.
    for (auto* t : turrets) t->currentTarget.Reset(l.balls[0]);
    for (size_t i = 0; i < 3; ++i) {
        rb::Quat before = turrets[i]->turreyHead->Rotation();
        world.Frame(kStep);
        rb::Vec3 d = l.balls[0]->Position() - turrets[i]->turreyHead->Position();
        // Only the heading is compared. The difference in height between ball and head is left
        // out.
        d.y = 0;
        float turned = rb::AngleBetween(before, turrets[i]->turreyHead->Rotation());
        if (cases[i].degreesPerFrame < 0) {
            EXPECT_GT(glm::dot(turrets[i]->turreyHead->Forward(), glm::normalize(d)), 0.9999f)
                << turned;
        } else {
            EXPECT_NEAR(turned, cases[i].degreesPerFrame, 0.01f) << "kind " << i + 1;
        }
    }
    // Idle: no target, a fifth of the speed towards randomRot, a new heading once there.
    TurretAI& idle = Turret(TurretType::Dual, {8, 0.25f, -8}, "shot");
    // So short a range that the ball is not found and the turret stays idle.
    idle.attackDist = 0.1f;
    world.Frame(kStep);
    idle.randomRot = {0, 90, 0};
    rb::Quat before = idle.turreyHead->Rotation();
    world.Frame(kStep);
    // A fifth of 1.8 degrees is 0.36 degrees in this frame.
    EXPECT_NEAR(rb::AngleBetween(before, idle.turreyHead->Rotation()), 90 * kStep * 0.2f, 0.01f);
    // Puts the head on its goal at once. Turning there at 18 degrees per second would take 5 s.
    idle.turreyHead->SetRotation(rb::QuatFromEuler({0, 90, 0}));
    world.Frame(kStep);
    EXPECT_NE(idle.randomRot.y, 90.0f) << "arrived: a new heading";
    // The new heading is a whole number of degrees.
    EXPECT_EQ(idle.randomRot.y, std::floor(idle.randomRot.y));
    EXPECT_GE(idle.randomRot.y, 0);
    EXPECT_LE(idle.randomRot.y, 358);
}

TEST_F(TurretTest, ACatapultShotPassesThroughTheBallsLaunchPositionOneSecondAfterTheLaunch) {
    // Replaces the lob written by the fixture with one that is launched once and then flies as a
    // physics body.
    WritePrefab("test/lob", R"({"name": "Lob", "components": [
        {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
        {"type": "PhysicsBody", "ballistic": true},
        {"type": "Projectile", "catapult": true, "boomTimer": 3, "explosion": "test/boom"}]})");
    WritePrefab("test/lobbed", R"({"prefab": "test/lob", "set": {"Projectile.type": 3}})");
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    Frames(10);
    TurretAI& turret = Turret(TurretType::Catapult, {-5, 0.25f, 3}, "lobbed");
    turret.shootCoolDown = 0;
    world.Frame(kStep);
    world.Frame(kStep);  // the shot
    // Stops the turret after its single shot, so the one lob can be found by name and no other
    // gets in the way.
    turret.shootCoolDown = 100;
    ASSERT_EQ(CountNamed("Lob"), 1);
    EXPECT_EQ(turret.lockOnPos.Get(), &ball);
    SceneObject& lob = *Named("Lob");
    world.Frame(kStep);  // the launch, in the shot's first frame
    // Read in the frame of the launch, because the shot is aimed at where the ball is then.
    Vec3 aim = ball.Position();
    EXPECT_FALSE(lob.GetComponent<Projectile>()->lockOn);
    rb::Teleport(ball, {5, 0.25f, -5});  // a ball that moves afterwards is missed
    Seconds(1.0);
    ExpectNear(lob.Position(), aim, 0.05f);
}

TEST(CatapultTest, TheLaunchVelocityCarriesABodyToItsTargetInTheGivenTime) {
    struct Case {
        Vec3 target, origen;
        float time;
        Vec3 want;
    };
    // The horizontal part is distance over time, the vertical part is height over time plus half
    // of 9.81 times the time. In the second case (3, 0, 4) over 2 s gives 1.5 and 2, and 0 + 4.905
    // * 2 = 9.81 upwards. In the fourth, -2 + 4.905 = 2.905.
    const Case cases[] = {
        {{3, 0, 4}, {0, 0, 0}, 1, {3, 4.905f, 4}},  {{4, 1, 6}, {1, 1, 2}, 2, {1.5f, 9.81f, 2}},
        {{0, 5, 0}, {0, 0, 0}, 1, {0, 9.905f, 0}},   // straight above: purely vertical
        {{2, -2, 2}, {2, 0, 2}, 1, {0, 2.905f, 0}},  // straight below
        {{0, 0, 0}, {0, 0, 0}, 1, {0, 4.905f, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(Projectile::CatapultVelocity(c.target, c.origen, c.time, -9.81f), c.want);
}

class ProjectileTest : public TurretTest {
  protected:
    /** A live shot of the given prefab at position, aimed at target, started. */
    Projectile& Shot(const std::string& prefab, Vec3 position, SceneObject* target) {
        SceneObject& obj = rb::InstantiatePrefab(world, WritePrefab("test/" + prefab, ""), position,
                                                 rb::Quat(1, 0, 0, 0));
        auto& p = *obj.GetComponent<Projectile>();
        // The target is set before the shot's first frame, so it is there when the projectile
        // starts.
        p.target.Reset(target);
        return p;
    }
};

TEST_F(ProjectileTest, AnExplosionDoesNotStopTheFrameStepButAMissingTargetDoes) {
    Level l = StartLevel();
    Projectile& both = Shot("shot", {0, 2, 5}, l.balls[0]);
    world.Frame(kStep);  // started, one step flown
    both.Object().SetPosition({0, -0.3f, 5});
    both.boomTimer = 0.001f;
    Vec3 from = both.Object().Position();
    // Called directly, so exactly one step is judged. Each condition explodes by itself, which
    // makes two.
    both.OnFrame();  // below -0.2 and out of time: two explosions, and it still moves
    EXPECT_EQ(CountNamed("Boom"), 2);
    // Speed 2, doubled, over a step of 0.02 s is 0.08 units.
    EXPECT_NEAR(glm::distance(both.Object().Position(), from), 2 * 2 * kStep, 1e-4f);
    EXPECT_TRUE(both.Object().IsDestroyPending());
    // Lets the world remove the spent shot before the next one is made.
    world.Frame(kStep);

    Projectile& lost = Shot("shot", {0, 2, 5}, l.balls[0]);
    world.Frame(kStep);
    lost.target.Reset(nullptr);
    int booms = CountNamed("Boom");
    Vec3 at = lost.Object().Position();
    lost.OnFrame();
    EXPECT_EQ(CountNamed("Boom"), booms + 1);
    // Without a target the step ends at the explosion, so the shot stays exactly where it was.
    ExpectNear(lost.Object().Position(), at);
}

TEST_F(ProjectileTest, AHitPutsTheBallAtHeightOneShovedByAtMostKnockBack) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    struct Case {
        Vec3 ball, shot;
        Vec3 want;
    };
    // A shove of 0.1 along the diagonal is split evenly over x and z, about 0.071 each.
    const float s = 0.1f / std::sqrt(2.0f);
    // The shove follows the horizontal direction from shot to ball and the height becomes 1
    // wherever the ball was, even at 3. In the last two cases that direction has no length, so the
    // ball must not move sideways, and dividing by the length would give invalid numbers.
    const Case cases[] = {
        {{1, 0.25f, 1}, {0, 0.25f, 1}, {1.1f, 1, 1}},
        {{1, 0.25f, 1}, {0, 0.25f, 0}, {1 + s, 1, 1 + s}},
        {{2, 3, 2}, {2, 0, 2}, {2, 1, 2}},  // from straight below: lifted, not shoved
        {{2, 0.25f, 2}, {2, 0.25f, 2}, {2, 1, 2}},
    };
    for (const Case& c : cases) {
        ball.SetPosition(c.ball);
        Projectile& p = Shot("shot", c.shot, &ball);
        p.OnTriggerEnter(*ball.GetComponent<rb::Collider>());
        ExpectNear(ball.Position(), c.want);
        EXPECT_TRUE(p.Object().IsDestroyPending());
        // Clears the used shot, so it cannot touch the ball in the next case.
        world.Frame(kStep);
    }
    int booms = CountNamed("Boom");
    Projectile& p = Shot("shot", {0, 1, 8}, &ball);
    SceneObject& stranger = Stranger({0, 1, 8});
    p.OnTriggerEnter(*stranger.GetComponent<rb::Collider>());
    EXPECT_EQ(CountNamed("Boom"), booms) << "other tags are ignored";
}

TEST_F(ProjectileTest, AStraightShotLooksAtItsTargetOnceAndAHomingOneTurnsAtItsRate) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    Projectile& straight = Shot("shot", ball.Position() + Vec3(0, 3, -4), &ball);
    Projectile& homing = Shot("missile", ball.Position() + Vec3(6, 0, 0), &ball);
    world.Frame(kStep);  // start-up, then the first step
    // The shot starts 3 above and 4 behind the ball, so the direction is (0, -3, 4) over its
    // length of 5.
    Vec3 aim = glm::normalize(Vec3(0, -3, 4));
    ExpectNear(straight.Object().Forward(), aim);
    // The ball moves aside after the straight shot has taken its aim. Only a shot that keeps
    // steering would change course now.
    rb::Teleport(ball, ball.Position() + Vec3(3, 0, 0));
    Vec3 from = straight.Object().Position();
    world.Frame(kStep);
    ExpectNear(straight.Object().Position(), from + aim * (2 * 2 * kStep));  // no steering
    Vec3 heading = homing.Object().Forward();
    world.Frame(kStep);
    // Rounding can push the dot product of two unit vectors just above 1, where acos gives no
    // number, hence the clamp.
    float turned = std::acos(glm::clamp(glm::dot(heading, homing.Object().Forward()), -1.f, 1.f));
    // That is 0.04 rad in one step. The missile began about a quarter turn away from the ball, so
    // after a few steps it is still turning at the full rate.
    EXPECT_NEAR(turned, 2 * kStep, 1e-3f) << "turnSpeed 2 rad/s";
}

}  // namespace
}  // namespace elementstest
