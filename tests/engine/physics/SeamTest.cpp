#include <cmath>

#include "PhysicsFixture.h"

namespace rb::test {
namespace {

struct SeamCase {
    float tileLength;
    float radius;
    float speed;
};

class SeamTest : public PhysicsFixture, public ::testing::WithParamInterface<SeamCase> {
  protected:
    /** Abutting tiles along +x from x = 0, tops at y = 0, of varied thickness. */
    void Tiles(int count, float length) {
        for (int i = 0; i < count; ++i) {
            float depth = i % 2 ? 1.0f : 0.5f;
            Floor("Tile" + std::to_string(i), Vec3((i + 0.5f) * length, -depth / 2, 0),
                  Vec3(length, depth, 3));
        }
    }
    /** Rolls a ball from rest at the start along the tiles; the largest |vy| seen while on them. */
    float RollAcross(float end, const SeamCase& c, SceneObject*& ball) {
        ball = &Ball("Ball", Vec3(c.radius, c.radius, 0), c.radius);
        Steps(30);
        Body(*ball).SetVelocity(Vec3(c.speed, 0, 0));
        Body(*ball).SetAngularVelocity(Vec3(0, 0, -c.speed / c.radius));
        float worst = 0;
        for (int i = 0; i < 2000 && ball->Position().x < end - c.radius; ++i) {
            Steps(1);
            worst = std::max(worst, std::abs(Body(*ball).Velocity().y));
        }
        EXPECT_GE(ball->Position().x, end - c.radius) << "did not get across";
        return worst;
    }
};

TEST_P(SeamTest, BallRollingOverAbuttingTilesNeverLeavesTheFloor) {
    const SeamCase& c = GetParam();
    const int count = 20;
    Tiles(count, c.tileLength);
    SceneObject* ball = nullptr;
    EXPECT_LT(RollAcross(count * c.tileLength, c, ball), 0.05f);
    EXPECT_NEAR(ball->Position().y, c.radius, 0.01f);
}

TEST_P(SeamTest, RealEdgeIsStillAnEdge) {
    const SeamCase& c = GetParam();
    Tiles(3, c.tileLength);
    SceneObject* ball = nullptr;
    RollAcross(3 * c.tileLength, c, ball);
    Steps(50);
    EXPECT_LT(ball->Position().y, -1.0f);  // rolled off the end and fell
}

INSTANTIATE_TEST_SUITE_P(Tiles, SeamTest,
                         ::testing::Values(SeamCase{1, 0.5f, 6}, SeamCase{1, 0.2f, 6},
                                           SeamCase{0.5f, 0.5f, 2}, SeamCase{2, 0.1f, 6},
                                           SeamCase{1, 0.5f, 1.44f}, SeamCase{1, 0.1f, 1.44f}));

TEST_F(PhysicsFixture, BallRollingAcrossAWallOfTilesSlidesAlongIt) {
    // The same joints stood on end: a ball pressed against a wall of abutting boxes.
    Floor("Ground", Vec3(0, -0.5f, 0), Vec3(100, 1, 100));
    for (int i = 0; i < 10; ++i)
        Floor("Wall" + std::to_string(i), Vec3(i + 0.5f, 1, 1.5f), Vec3(1, 2, 1));
    SceneObject& ball = Ball("Ball", Vec3(0.5f, 0.5f, 0.5f));
    Steps(20);
    float worst = 0;
    for (int i = 0; i < 200 && ball.Position().x < 9.0f; ++i) {
        Body(ball).SetVelocity(Vec3(5, Body(ball).Velocity().y, 1));  // pressed into the wall
        Steps(1);
        worst = std::max(worst, std::abs(Body(ball).Velocity().z));
    }
    EXPECT_GE(ball.Position().x, 9.0f);
    EXPECT_LT(worst, 1.05f);
}

}  // namespace
}  // namespace rb::test
