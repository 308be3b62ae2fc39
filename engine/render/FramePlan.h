#pragma once
// One frame as the backends consume it: everything culled, batched and laid out on the CPU, so
// that a backend only uploads and issues draws. Plain data, no GL.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderMesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiDraw.h"

namespace rb {

/** Per-instance data of the lit and shadow shaders (layout matches their instance attributes). */
struct InstanceData {
    Mat4 model;
    Vec4 colorA;
    Vec4 colorB;
    Vec4 emission;
    /** pattern id, pattern scale, gloss, flags (kInstanceTextured | kInstanceReceivesShadows). */
    Vec4 params;
    /** texture offset (xy) and scale (zw). */
    Vec4 uvTransform;
};
static_assert(sizeof(InstanceData) == 144);

constexpr float kInstanceTextured = 1;
constexpr float kInstanceReceivesShadows = 2;

/** A run of instances of one mesh drawn with one call. */
struct MeshBatch {
    const RenderMesh* mesh = nullptr;
    TextureId texture = 0;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    bool doubleSided = false;
};

/** Camera-facing geometry of lines and particles (no index buffer: 6 vertices per quad). */
struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    /** 0: a line ribbon (soft across v), 1: a round particle. */
    float shape;
    uint32_t color;  // RGBA8
};

struct UiVertex {
    Vec2 position;  // window units
    Vec2 uv;
    Vec2 local;  // offset from the quad's centre, window units
    Vec2 halfSize;
    Vec4 clip;       // min xy, max xy; empty when max <= min
    uint32_t color;  // RGBA8
    float radius;
    float alphaTexture;
};

struct UiBatch {
    TextureId texture = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

constexpr int kMaxShadowSpheres = 4;

/** Scene-wide values of the frame. */
struct FrameGlobals {
    glm::ivec2 drawableSize{1, 1};
    Vec2 windowSize{1, 1};
    bool hasCamera = false;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Mat4 inverseViewProjection{1.0f};
    Vec3 cameraPosition{0, 0, 0};
    bool skyGradient = true;
    Color clearColor{0.6f, 0.8f, 1.0f, 1};
    Color skyTop{0.42f, 0.68f, 0.98f, 1};
    Color skyHorizon{0.86f, 0.93f, 1.0f, 1};
    Color skyBottom{0.72f, 0.84f, 0.98f, 1};
    float fogStart = 40;
    float fogEnd = 300;
    float fogAmount = 0.6f;
    /** Direction the light travels (unit). */
    Vec3 lightDirection{0.3f, -0.8f, 0.5f};
    Vec3 lightColor{1, 1, 1};
    Vec3 ambientSky{0.6f, 0.7f, 0.85f};
    Vec3 ambientGround{0.45f, 0.42f, 0.4f};
    bool shadows = false;
    Mat4 shadowViewProjection{1.0f};
    float shadowStrength = 0.6f;
    float shadowSoftness = 1.5f;
    /** Texels on a side of the shadow map. */
    int shadowMapSize = 2048;
    /** World size of one shadow texel, for the normal offset. */
    float shadowTexelWorld = 0.02f;
    /**
     * With the cheap shading, the sphere casters nearest the camera (centre, radius), whose
     * shadows the lit shader works out exactly in place of a shadow map.
     */
    std::array<Vec4, kMaxShadowSpheres> shadowSpheres{};
    int shadowSphereCount = 0;
    float time = 0;
    /** Brightness of glowing surfaces (pattern 7), pulsing with time. */
    float glow = 1;
};

struct FramePlan {
    FrameGlobals globals;
    std::vector<InstanceData> instances;
    std::vector<MeshBatch> shadowBatches;
    std::vector<MeshBatch> opaqueBatches;
    std::vector<MeshBatch> transparentBatches;
    std::vector<EffectVertex> effects;
    /** Vertices [0, blendedCount) are alpha-blended; [blendedCount, size) are additive. */
    uint32_t blendedEffectCount = 0;
    std::vector<UiVertex> ui;
    std::vector<UiBatch> uiBatches;
    RenderStats stats;

    void Clear();
};

}  // namespace rb
