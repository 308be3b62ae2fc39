/*
 * Checks the meshes behind FindPrimitive and two box generators by their geometry instead of
 * stored vertex data. Each Case names a shape, and the parameterised tests fetch its mesh again to
 * check attribute arrays, closedness and volume, winding against normals, and extents.
 * UnmatchedEdges and SignedVolume are shared helpers that take plain MeshData, so the generator
 * tests near the end use them too. Positions are welded before edges are compared, because a mesh
 * may repeat a corner for different normals or UVs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/MeshTools.h"
#include "engine/render/Primitives.h"

using namespace rb;

namespace {

using Key = std::tuple<long, long, long>;

// Rounds each coordinate to a grid of 1/10000 unit, so copies of a corner that differ only by
// float noise get one key: 0.5 and 0.50001 both become 5000.
Key Weld(const Vec3& p) {
    auto q = [](float v) { return std::lround(v * 1e4f); };
    return {q(p.x), q(p.y), q(p.z)};
}

/** Directed edges of the mesh over welded positions: each must be matched by its reverse once. */
int UnmatchedEdges(const MeshData& m) {
    std::map<Key, int> ids;
    std::vector<int> id(m.positions.size());
    // The map's size is taken before the insertion, so new positions get ids 0, 1, 2 and so on,
    // while a repeated position keeps the id it got first.
    for (size_t i = 0; i < m.positions.size(); ++i)
        id[i] = ids.try_emplace(Weld(m.positions[i]), int(ids.size())).first->second;
    // Triangle 0, 1, 2 adds the edges (0,1), (1,2) and (2,0); a neighbour across the middle edge
    // has to add (2,1).
    std::map<std::pair<int, int>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) ++edges[{id[m.indices[t + e]], id[m.indices[t + (e + 1) % 3]]}];
    int unmatched = 0;
    for (auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        // A count above one means doubled or inconsistently wound triangles, and a missing reverse
        // means a hole.
        if (count != 1 || back == edges.end() || back->second != 1) ++unmatched;
    }
    return unmatched;
}

/** Six times the enclosed volume: positive when triangles wind outwards. */
double SignedVolume(const MeshData& m) {
    double v = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                   &c = m.positions[m.indices[t + 2]];
        // Each term is six times the signed volume of the tetrahedron between the origin and one
        // triangle. On a closed mesh the parts outside the shape cancel, and the division at the
        // end gives the volume itself.
        v += glm::dot(a, glm::cross(b, c));
    }
    return v / 6;
}

struct Case {
    const char* name;
    bool closed;
    double volume;  // expected enclosed volume (0: skip)
};

class PrimitiveTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitiveTest, HasUnitNormalsUvsAndValidIndices) {
    auto mesh = FindPrimitive(GetParam().name);
    ASSERT_TRUE(mesh);
    const MeshData& m = mesh->Data();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (auto& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (auto& uv : m.uvs) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1 + 1e-5f);
        EXPECT_GE(uv.y, -1e-5f);
        EXPECT_LE(uv.y, 1 + 1e-5f);
    }
    // A bad index ends the test at once, as the other tests use these indices to read positions
    // and normals.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
}

TEST_P(PrimitiveTest, ClosedShapesAreWatertightAndWindOutwards) {
    const MeshData& m = FindPrimitive(GetParam().name)->Data();
    // An open sheet has border edges without a partner and encloses nothing, so only its upward
    // normals are checked.
    if (!GetParam().closed) {
        for (auto& n : m.normals) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
        return;
    }
    EXPECT_EQ(UnmatchedEdges(m), 0);
    // Flat facets miss some of a curved volume, hence the 3 percent: the sphere expects about
    // 0.5236, give or take 0.0157. Inward winding fails as well, since the sum would turn
    // negative.
    EXPECT_NEAR(SignedVolume(m), GetParam().volume, GetParam().volume * 0.03);
}

TEST_P(PrimitiveTest, FaceWindingAgreesWithNormals) {
    const MeshData& m = FindPrimitive(GetParam().name)->Data();
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        // The cross product points to the side from which the corners run counter-clockwise.
        // Requiring a dot product strictly above zero also rejects triangles without area.
        Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        ASSERT_GT(glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]), 0)
            << "triangle " << t / 3;
    }
}

TEST_P(PrimitiveTest, FitsTheDocumentedSize) {
    auto mesh = FindPrimitive(GetParam().name);
    // The limits start inverted so that the first position replaces both.
    Vec3 lo(1e9f), hi(-1e9f);
    for (auto& p : mesh->Data().positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    float height = std::string(GetParam().name) == "capsule"
                       ? 2.0f
                       : (std::string(GetParam().name) == "plane" ? 0.0f : 1.0f);
    EXPECT_NEAR(hi.x - lo.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hi.z - lo.z, 1.0f, 1e-3f);
    // The torus has a ring radius of 0.35 and a tube radius of 0.15: 2 * (0.35 + 0.15) gives the
    // width of 1, and 2 * 0.15 the height of 0.3.
    EXPECT_NEAR(hi.y - lo.y, std::string(GetParam().name) == "torus" ? 0.3f : height, 1e-3f);
    EXPECT_NEAR(glm::length((lo + hi) * 0.5f), 0.0f, 1e-4f);
    for (auto& p : mesh->Data().positions)
        ASSERT_LE(glm::distance(p, mesh->BoundsCenter()), mesh->BoundsRadius() + 1e-5f);
}

constexpr double kPi = 3.14159265358979;
/** Core cube, six face slabs, twelve quarter cylinders along the edges, eight sphere corners. */
constexpr double RoundedBoxVolume(double r) {
    // Twelve quarter cylinders make three whole ones, and eight corners make one sphere. For r =
    // 0.12 the core side is 0.76 and the sum is 0.439 + 0.416 + 0.103 + 0.007, about 0.965.
    double a = 1 - 2 * r;
    return a * a * a + 6 * a * a * r + 3 * kPi * a * r * r + 4.0 / 3 * kPi * r * r * r;
}
// Case names become test name suffixes, so they must be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveTest,
    ::testing::Values(Case{"sphere", true, 4.0 / 3 * kPi * 0.125}, Case{"box", true, 1.0},
                      Case{"roundedBox", true, RoundedBoxVolume(0.12)},
                      Case{"cylinder", true, kPi * 0.25},
                      Case{"capsule", true, kPi * 0.25 * 1.0 + 4.0 / 3 * kPi * 0.125},
                      Case{"plane", false, 0}, Case{"torus", true, 2 * kPi* kPi * 0.35 * 0.0225}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Primitives, UnknownNamesFindNothingAndAreListedInMessages) {
    EXPECT_FALSE(FindPrimitive("cone"));
    EXPECT_FALSE(FindPrimitive(""));
    EXPECT_NE(PrimitiveNameList().find("torus"), std::string::npos);
    // Both pointers live until the comparison is over, so equal addresses mean one shared mesh and
    // not reused memory.
    EXPECT_EQ(FindPrimitive("sphere").get(), FindPrimitive("sphere").get());
}

TEST(Primitives, ChamferedBoxIsClosedIn44TrianglesAndKeepsTheRoundedBoxsSize) {
    for (Vec3 size : {Vec3(1), Vec3(3, 0.5f, 1.5f)}) {
        MeshData m = MakeChamferedBox(size, 0.12f);
        // Six faces and twelve edge bevels of two triangles each, plus one triangle for each of
        // the eight corners: 12 + 24 + 8 = 44.
        EXPECT_EQ(m.indices.size(), 44u * 3);
        EXPECT_EQ(UnmatchedEdges(m), 0);
        EXPECT_GT(SignedVolume(m), 0);
        Vec3 lo(1e9f), hi(-1e9f);
        for (auto& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
        EXPECT_NEAR(glm::distance(hi - lo, size), 0.0f, 1e-5f);
    }
}

TEST(Primitives, RoundedBoxOfUnequalSidesStaysClosed) {
    // The 0.2 stays below half of the shortest side, 0.25, so a core 0.1 thick remains on that
    // axis.
    MeshData m = MakeRoundedBox(Vec3(3, 0.5f, 1.5f), 0.2f, 3);
    EXPECT_EQ(UnmatchedEdges(m), 0);
    EXPECT_GT(SignedVolume(m), 0);
}

}  // namespace
