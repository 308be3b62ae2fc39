/*
 * Builds the named primitive shapes and hands them out as shared meshes. The Make functions feed a
 * MeshBuilder, many through helpers that sweep a profile, fill a disc or round a box face, and
 * Take moves the finished arrays out. Triangle settles the winding from the vertex normals, so
 * shape code must supply correct normals but may list corners in either order. FindPrimitive looks
 * a name up in the Entries table, builds its versions on the first request and returns the same
 * pointer from then on.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

namespace rb {

namespace {

constexpr float kPi = 3.14159265358979f;

/** Collects vertices and triangles; triangles are turned to face along their vertex normals. */
class MeshBuilder {
  public:
    // The normal may have any length except zero, which would normalise to NaN. The returned index
    // is what Triangle and Grid take.
    uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(glm::normalize(n));
        mesh_.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh_.positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = mesh_.positions;
        Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::dot(face, face) < 1e-14f) return;  // degenerate (poles)
        Vec3 n = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        // Compares the face with the sum of its three vertex normals and swaps two corners when
        // they disagree, so a wrong normal would turn the triangle inside out.
        if (glm::dot(face, n) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    /** A grid of (cols+1) x (rows+1) vertices from first, row-major, as two triangles per cell. */
    void Grid(uint32_t first, int cols, int rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // The cell's corners are a and b on this row, d and e on the next. With first = 0
                // and cols = 2, the first cell has a = 0, b = 1, d = 3 and e = 4.
                uint32_t a = first + r * (cols + 1) + c;
                uint32_t b = a + 1, d = a + (cols + 1), e = d + 1;
                Triangle(a, b, d);
                Triangle(b, e, d);
            }
    }
    // Moves the arrays out, so it must be the last call on the builder.
    MeshData Take() { return std::move(mesh_); }

  private:
    MeshData mesh_;
};

/** A lathe around y: profile points (radius, y) with outward 2D normals, swept over 360 degrees. */
void Lathe(MeshBuilder& b, const std::vector<Vec2>& profile, const std::vector<Vec2>& normals,
           int segments) {
    // Distance along the profile up to each point. It drives the v coordinate, so a texture keeps
    // an even scale along the outline even where the points are unevenly spaced.
    std::vector<float> length(profile.size(), 0);
    for (size_t i = 1; i < profile.size(); ++i)
        length[i] = length[i - 1] + glm::distance(profile[i], profile[i - 1]);
    // Guards the division below when the profile has no length.
    float total = length.back() > 0 ? length.back() : 1;
    uint32_t first = 0;
    for (size_t i = 0; i < profile.size(); ++i)
        for (int s = 0; s <= segments; ++s) {
            // The last column repeats the first one's position with u = 1 instead of 0; with a
            // shared column the texture would run backwards across the final segment.
            float phi = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 radial(std::cos(phi), 0, std::sin(phi));
            Vec3 p = radial * profile[i].x + Vec3(0, profile[i].y, 0);
            Vec3 n = radial * normals[i].x + Vec3(0, normals[i].y, 0);
            uint32_t v =
                b.Vertex(p, n, Vec2(static_cast<float>(s) / segments, 1 - length[i] / total));
            if (i == 0 && s == 0) first = v;
        }
    b.Grid(first, segments, static_cast<int>(profile.size()) - 1);
}

void SphereProfile(float radius, int rings, float yOffsetTop, float yOffsetBottom,
                   std::vector<Vec2>& profile, std::vector<Vec2>& normals) {
    int half = rings / 2;
    for (int i = 0; i <= rings; ++i) {
        float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        Vec2 n(std::sin(theta), std::cos(theta));
        // In float, the sine of the rounded pi is not exactly 0, so the poles are set by hand.
        // Each pole's ring then falls on one point, and Triangle drops the empty half of each cell
        // there.
        if (i == 0) n = Vec2(0, 1);
        if (i == rings) n = Vec2(0, -1);
        float offset = i <= half ? yOffsetTop : yOffsetBottom;
        profile.push_back(n * radius + Vec2(0, offset));
        normals.push_back(n);
        // The middle ring is added twice, once at each offset, and the sweep joins the two into
        // the straight wall. With 4 rings the profile has 6 points instead of 5.
        if (i == half && yOffsetTop != yOffsetBottom) {  // the cylinder band of a capsule
            profile.push_back(n * radius + Vec2(0, yOffsetBottom));
            normals.push_back(n);
        }
    }
    profile.front().x = 0;
    profile.back().x = 0;
}

// The rim gets vertices of its own with the normal straight up or down, so the edge to a
// cylinder's side stays sharp. The sign of ny also decides which way the triangles face.
void Disc(MeshBuilder& b, float radius, float y, float ny, int segments) {
    uint32_t centre = b.Vertex(Vec3(0, y, 0), Vec3(0, ny, 0), Vec2(0.5f, 0.5f));
    uint32_t first = 0;
    for (int s = 0; s <= segments; ++s) {
        float phi = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        Vec2 c(std::cos(phi), std::sin(phi));
        uint32_t v = b.Vertex(Vec3(c.x * radius, y, c.y * radius), Vec3(0, ny, 0), c * 0.5f + 0.5f);
        if (s == 0) first = v;
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1);
}

/** One face of a box: a grid over the face, each point pushed out onto the rounded shape. */
void RoundedFace(MeshBuilder& b, const Vec3& n, const Vec3& u, const Vec3& v, const Vec3& half,
                 float radius, const std::vector<float>& tu, const std::vector<float>& tv) {
    Vec3 inner = half - Vec3(radius);
    uint32_t first = 0;
    for (size_t j = 0; j < tv.size(); ++j)
        for (size_t i = 0; i < tu.size(); ++i) {
            Vec3 onCube = (n + u * tu[i] + v * tv[j]) * half;
            // The nearest point of the inner box, which is the full box shrunk by the radius. With
            // half 1 and radius 0.2, the point (1, 1, 0) has core (0.8, 0.8, 0) and moves to about
            // (0.94, 0.94, 0); the point (1, 0.5, 0) stays where it is.
            Vec3 core = glm::clamp(onCube, -inner, inner);
            Vec3 dir = onCube - core;
            float len = glm::length(dir);
            // With no radius the core equals the point and gives no direction, so the flat face
            // normal is used.
            Vec3 normal = len > 1e-8f && radius > 0 ? dir / len : n;
            Vec3 p = radius > 0 ? core + normal * radius : onCube;
            uint32_t id = b.Vertex(p, normal, Vec2(tu[i] * 0.5f + 0.5f, tv[j] * 0.5f + 0.5f));
            if (i == 0 && j == 0) first = id;
        }
    b.Grid(first, static_cast<int>(tu.size()) - 1, static_cast<int>(tv.size()) - 1);
}

/** Grid ticks across a face in [-1, 1]: even angles over each bevel, one span over the flat part.
 */
std::vector<float> BevelTicks(float half, float radius, int bevelSegments) {
    if (radius <= 0 || bevelSegments <= 0) return {-1, 1};
    std::vector<float> ticks;
    float inner = (half - radius) / half;
    for (int k = bevelSegments; k >= 1; --k) {
        // The tangent turns even angles into positions on the flat face. With half 1, radius 0.2
        // and 2 segments, the ticks are -1, -0.883 and -0.8, then the same mirrored. The first
        // angle is 45 degrees, where two faces meet, so their edge points coincide.
        float angle = (kPi / 4) * static_cast<float>(k) / static_cast<float>(bevelSegments);
        ticks.push_back(-(inner + std::tan(angle) * radius / half));
    }
    ticks.push_back(-inner);
    size_t mirrored = ticks.size();
    // Appends the negated ticks in reverse, which keeps the list rising. The count is taken
    // beforehand because the vector grows inside the loop.
    for (size_t k = mirrored; k-- > 0;) ticks.push_back(-ticks[k]);
    return ticks;
}

// An outward normal and the two directions that span the face, with n equal to u cross v. Each is
// a signed unit axis, which the extent calculations and AxisOf rely on.
struct Face {
    Vec3 n, u, v;
};
const Face kBoxFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

}  // namespace

MeshData MakeSphere(float radius, int segments, int rings) {
    MeshBuilder b;
    std::vector<Vec2> profile, normals;
    SphereProfile(radius, rings, 0, 0, profile, normals);
    Lathe(b, profile, normals, segments);
    return b.Take();
}

MeshData MakeCapsule(float radius, float height, int segments, int rings) {
    MeshBuilder b;
    std::vector<Vec2> profile, normals;
    // The height includes both caps: height 2 and radius 0.5 give offset 0.5, a wall of length 1.
    // A height below the diameter gives offset 0, a plain sphere.
    float offset = std::max(height * 0.5f - radius, 0.0f);
    // An odd ring count is rounded up, 7 to 8, so that a ring lies exactly on the equator, where
    // the wall is inserted.
    SphereProfile(radius, rings + rings % 2, offset, -offset, profile, normals);
    Lathe(b, profile, normals, segments);
    return b.Take();
}

MeshData MakeCylinder(float radius, float height, int segments) {
    MeshBuilder b;
    float h = height * 0.5f;
    // The wall's normals point straight out, so the two Disc calls add the end caps with separate
    // vertices.
    Lathe(b, {{radius, h}, {radius, -h}}, {{1, 0}, {1, 0}}, segments);
    Disc(b, radius, h, 1, segments);
    Disc(b, radius, -h, -1, segments);
    return b.Take();
}

MeshData MakeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    MeshBuilder b;
    std::vector<Vec2> profile, normals;
    // The last point repeats the first to close the tube, with its own v coordinate for the
    // texture seam.
    for (int i = 0; i <= minorSegments; ++i) {
        float psi = 2 * kPi * static_cast<float>(i) / static_cast<float>(minorSegments);
        Vec2 n(std::cos(psi), std::sin(psi));
        profile.push_back(Vec2(majorRadius, 0) + n * minorRadius);
        normals.push_back(n);
    }
    Lathe(b, profile, normals, majorSegments);
    return b.Take();
}

MeshData MakeBox(const Vec3& size) {
    return MakeRoundedBox(size, 0, 0);
}

MeshData MakeRoundedBox(const Vec3& size, float radius, int bevelSegments) {
    MeshBuilder b;
    Vec3 half = size * 0.5f;
    // The factor keeps the inner box from shrinking to nothing: a unit box limits the radius to
    // 0.4995, which leaves a thin flat strip between the bevels.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f);
    for (const Face& f : kBoxFaces) {
        // Picks the box's half size along the face's own axis: for the +x face, u runs along z, so
        // this is half.z.
        float extentU = glm::dot(glm::abs(f.u), half);
        float extentV = glm::dot(glm::abs(f.v), half);
        RoundedFace(b, f.n, f.u, f.v, half, radius, BevelTicks(extentU, radius, bevelSegments),
                    BevelTicks(extentV, radius, bevelSegments));
    }
    return b.Take();
}

namespace {
/** The corner of the box that a point lies towards: one bit per positive axis. */
int CornerOf(const Vec3& p) {
    // For example, positive x, negative y and positive z give 1 + 4 = 5.
    return (p.x > 0 ? 1 : 0) | (p.y > 0 ? 2 : 0) | (p.z > 0 ? 4 : 0);
}
int AxisOf(const Vec3& n) {
    return n.x != 0 ? 0 : (n.y != 0 ? 1 : 2);
}
}  // namespace

MeshData MakeChamferedBox(const Vec3& size, float cut) {
    MeshBuilder b;
    Vec3 half = size * 0.5f;
    // The inner extents must stay above zero, because CornerOf tells the corners apart by the sign
    // of each coordinate.
    Vec3 inner = half - Vec3(std::clamp(cut, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f));
    uint32_t at[8][3];  // [corner][axis of a face]: that face's vertex nearest the corner
    const Vec2 kSigns[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Face& f : kBoxFaces) {
        uint32_t quad[4];
        for (int k = 0; k < 4; ++k) {
            Vec3 p = f.n * half + (f.u * kSigns[k].x + f.v * kSigns[k].y) * inner;
            // Measured against the full face, so the cut leaves a margin: for a unit box with cut
            // 0.1, a corner lands at 0.1 or 0.9 instead of 0 or 1.
            Vec2 uv(glm::dot(p, f.u) / glm::dot(glm::abs(f.u), half),
                    glm::dot(p, f.v) / glm::dot(glm::abs(f.v), half));
            // Four corners on six faces fill the 24 slots of the table once each; the loops below
            // add triangles but no vertices.
            quad[k] = at[CornerOf(p)][AxisOf(f.n)] = b.Vertex(p, f.n, uv * 0.5f + 0.5f);
        }
        b.Triangle(quad[0], quad[1], quad[2]);
        b.Triangle(quad[0], quad[2], quad[3]);
    }
    for (int axis = 0; axis < 3; ++axis)
        for (int c = 0; c < 8; ++c) {
            // Visits each edge once, from its low end: four edges per axis, twelve in all.
            if (c & (1 << axis)) continue;
            int far = c | (1 << axis), p = (axis + 1) % 3, q = (axis + 2) % 3;
            // Joins the two faces that meet at this edge. For axis 0 and corner 0, the strip runs
            // from the y face to the z face between corners 0 and 1. With a cut of 0 it has no
            // area and Triangle drops it.
            b.Triangle(at[c][p], at[far][p], at[far][q]);
            b.Triangle(at[c][p], at[far][q], at[c][q]);
        }
    // Closes each corner with a triangle between its three faces, which brings a box with a cut to
    // 12 + 24 + 8 = 44 triangles.
    for (int c = 0; c < 8; ++c) b.Triangle(at[c][0], at[c][1], at[c][2]);
    return b.Take();
}

MeshData MakePlane(const Vec2& size, int subdivisions) {
    MeshBuilder b;
    int n = std::max(subdivisions, 1);
    uint32_t first = 0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
            // The size's second value is the depth along z, and v grows towards negative z.
            uint32_t id = b.Vertex(Vec3((u - 0.5f) * size.x, 0, (0.5f - v) * size.y), Vec3(0, 1, 0),
                                   Vec2(u, v));
            if (i == 0 && j == 0) first = id;
        }
    b.Grid(first, n, n);
    return b.Take();
}

namespace {
struct PrimitiveEntry {
    const char* name;
    std::function<MeshData()> make;
    /** A version with fewer triangles for the cheapest quality level (none when empty). */
    std::function<MeshData()> coarse;
    /** Fewer still, for an object a few pixels across at that level (none when empty). */
    std::function<MeshData()> far;
};
const std::vector<PrimitiveEntry>& Entries() {
    static const std::vector<PrimitiveEntry> entries = {
        {"sphere", [] { return MakeSphere(); }, [] { return MakeSphere(0.5f, 24, 12); },
         [] { return MakeSphere(0.5f, 10, 5); }},
        {"box", [] { return MakeBox(); }, nullptr, nullptr},
        {"roundedBox", [] { return MakeRoundedBox(); }, [] { return MakeChamferedBox(); },
         [] { return MakeBox(); }},
        {"cylinder", [] { return MakeCylinder(); }, [] { return MakeCylinder(0.5f, 1, 16); },
         [] { return MakeCylinder(0.5f, 1, 8); }},
        {"capsule", [] { return MakeCapsule(); }, [] { return MakeCapsule(0.5f, 2, 14, 8); },
         [] { return MakeCapsule(0.5f, 2, 8, 4); }},
        {"plane", [] { return MakePlane(); }, nullptr, nullptr},
        {"torus", [] { return MakeTorus(); }, [] { return MakeTorus(0.35f, 0.15f, 20, 8); },
         [] { return MakeTorus(0.35f, 0.15f, 10, 4); }},
    };
    return entries;
}

std::shared_ptr<const RenderMesh> Build(const PrimitiveEntry& e) {
    // An entry with a far version must also have a coarse one, since calling an empty
    // std::function throws.
    if (e.far) return RenderMesh::Make(e.make(), e.coarse(), e.far());
    if (e.coarse) return RenderMesh::Make(e.make(), e.coarse());
    return RenderMesh::Make(e.make());
}
}  // namespace

std::shared_ptr<const RenderMesh> FindPrimitive(std::string_view name) {
    static std::mutex mutex;
    // Slots match Entries by index and hold their meshes until the program ends, so users of one
    // primitive share a single RenderMesh.
    static std::vector<std::shared_ptr<const RenderMesh>> built(Entries().size());
    const auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (name != entries[i].name) continue;
        // Held during the build, so two threads asking for the same primitive cannot both build
        // it. The name search needs no lock because the table is constant.
        std::lock_guard lock(mutex);
        if (!built[i]) built[i] = Build(entries[i]);
        return built[i];
    }
    return nullptr;
}

std::string PrimitiveNameList() {
    std::string out;
    for (auto& e : Entries()) out += (out.empty() ? "" : ", ") + std::string(e.name);
    return out;
}

}  // namespace rb
