// Direction and rotation helpers of the maths, and the seeded random source.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace rb {
namespace {

// Compares the components one by one within 1e-4 and prints the case's label on failure.
void ExpectVec(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(MathTest, RotateTowardsTurnsADirectionByAtMostTheAngleAndMovesItsLengthByAtMostTheDelta) {
    const float quarter = glm::half_pi<float>();
    struct Case {
        const char* what;
        Vec3 current, target;
        float maxRadians, maxMagnitude;
        Vec3 want;
    };
    // Angle and length are limited separately. In the first case the target has length 3, but the
    // delta of 0 keeps the length at 1. Half of a quarter turn from z towards x gives equal parts
    // of sqrt(0.5). From length 2 towards 5 with a delta of 1 the result has length 3.
    const Case cases[] = {
        {"within reach: the target's direction", {0, 0, 1}, {3, 0, 0}, quarter, 0, {1, 0, 0}},
        {"a part of the way",
         {0, 0, 1},
         {1, 0, 0},
         quarter / 2,
         0,
         {std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
        {"length kept with no delta", {0, 0, 2}, {5, 0, 0}, quarter, 0, {2, 0, 0}},
        {"length moves by the delta", {0, 0, 2}, {5, 0, 0}, quarter, 1, {3, 0, 0}},
        {"no angle: unchanged", {0, 0, 1}, {1, 0, 0}, 0, 0, {0, 0, 1}},
        {"zero target: moves straight by the delta", {0, 0, 1}, {0, 0, 0}, 1, 0.25f, {0, 0, 0.75f}},
    };
    for (const Case& c : cases)
        ExpectVec(RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.want, c.what);
    // Opposite directions leave the turning axis open, so x and y are not checked, just the length
    // and that z has reached 0.
    Vec3 opposite = RotateTowards(Vec3(0, 0, 1), Vec3(0, 0, -1), quarter, 0);
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-5f);
    EXPECT_NEAR(opposite.z, 0.0f, 1e-5f) << "straight back: a quarter turn about some axis";
}

TEST(MathTest, SameRotationAllowsATinyToleranceAndBothSigns) {
    Quat q = QuatFromEuler(Vec3(0, 40, 0));
    // A quaternion and its negative describe the same rotation, so a plain comparison of
    // components would be wrong here.
    EXPECT_TRUE(SameRotation(q, -q));
    EXPECT_TRUE(SameRotation(q, QuatFromEuler(Vec3(0, 40.01f, 0))));
    EXPECT_FALSE(SameRotation(q, QuatFromEuler(Vec3(0, 40.5f, 0))));
}

TEST(MathTest, NormalizeOrZeroGivesZeroForAZeroVector) {
    // The length is 5, so 3 and 4 become 0.6 and 0.8.
    ExpectVec(NormalizeOrZero(Vec3(0, 3, 4)), Vec3(0, 0.6f, 0.8f), "unit length");
    ExpectVec(NormalizeOrZero(Vec3(0)), Vec3(0), "zero stays zero");
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceAndIntsStayInTheirRange) {
    Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t n = a.Int(0, 358);
        EXPECT_EQ(n, b.Int(0, 358));
        // One difference in the whole run is enough, as two sequences may agree on single draws.
        differs |= n != c.Int(0, 358);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 358);
        seen.insert(n);
    }
    EXPECT_TRUE(differs) << "another seed, another sequence";
    // 2000 draws over 359 possible values should leave about one or two unseen, so 330 gives ample
    // room.
    EXPECT_GT(seen.size(), 330u) << "spread over the range, both ends reachable";
    // A range holding a single value is allowed and gives that value.
    EXPECT_EQ(Random(7).Int(5, 5), 5);
    // a has made 2000 draws by now, so matching a fresh source shows that its whole state was
    // reset.
    a.Seed(42);
    EXPECT_EQ(a.Int(0, 358), Random(42).Int(0, 358)) << "reseeding starts again";
}

TEST(RandomTest, TheWorldStartsFromTheFixedSeed) {
    World world;
    EXPECT_EQ(world.GetRandom().CurrentSeed(), Random::kDefaultSeed);
    // Comparing the first draw as well shows that creating the world has used up no numbers.
    EXPECT_EQ(world.GetRandom().Int(0, 1000), Random(Random::kDefaultSeed).Int(0, 1000));
}

}  // namespace
}  // namespace rb
