/*
 * Fills a FramePlan from the registered components. Camera and light go first, because culling,
 * sorting and effects read the matrices and the eye position they leave in the plan's globals.
 * Visible objects and shadow casters are collected as small items that point into shared scratch
 * instances, then regrouped so that each batch owns one contiguous run of plan.instances. The
 * scratch lists are members, so one builder works on one frame at a time. The interface is added
 * last and needs no camera.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ViewMath.h"

namespace rb {

namespace {
// These bits are part of the batch key: blended and double-sided objects need other GL state and
// so cannot share a batch with the rest.
constexpr uint32_t kTransparent = 1;
constexpr uint32_t kDoubleSided = 2;
/** How far towards the light (beyond the shadowed area) casters are still caught. */
constexpr float kShadowCasterReach = 80;

Vec3 Rgb(const Color& c, float scale = 1) {
    return Vec3(c) * scale;
}

/** Below this radius in scene-target pixels, the cheapest level draws an object's far version. */
constexpr float kFarPixels = 6;

// Compares the squared lengths of the three axis columns and takes one root at the end. Scales of
// 1, 2 and 3 give max(1, 4, 9) = 9, so 3; a bounding radius times this still encloses a stretched
// mesh.
float MaxScale(const Mat4& m) {
    float s = std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                        glm::dot(Vec3(m[2]), Vec3(m[2]))});
    return std::sqrt(s);
}

/** The radius on the scene target, in its pixels, of a sphere at centre. */
float PixelRadius(const FrameGlobals& g, float scale, const Vec3& centre, float radius) {
    // The lower limit avoids a division by zero when the camera sits at the centre. With radius
    // 0.5, projection[1][1] 1.73, distance 50, height 1080 and scale 1 the result is about 9.3
    // pixels.
    float distance = std::max(glm::distance(centre, g.cameraPosition), 1e-3f);
    return radius * g.projection[1][1] / distance * static_cast<float>(g.drawableSize.y) * scale *
           0.5f;
}

// The flags are summed as floats because they travel in a Vec4: textured and shadowed gives 1 + 2
// = 3.
InstanceData MakeInstance(const Mat4& model, const MeshRenderer& r, bool textured) {
    const Material& m = r.material;
    float flags =
        (textured ? kInstanceTextured : 0) + (r.receiveShadows ? kInstanceReceivesShadows : 0);
    InstanceData d;
    d.model = model;
    d.colorA = m.color;
    d.colorB = m.secondColor;
    d.emission = m.emission;
    d.params = Vec4(static_cast<float>(m.pattern), m.patternScale, m.gloss, flags);
    d.uvTransform = Vec4(m.textureOffset, m.textureScale);
    return d;
}
}  // namespace

// Clamps, then rounds each channel: (1, 0.5, 0, 1) becomes 255, 128, 0, 255, packed as 0xFF0080FF.
// On a little-endian machine the bytes lie in memory as r, g, b, a, the order the vertex
// attributes read.
uint32_t PackColor(const Color& c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

// Expects a cleared plan: batches and effects are appended, counters are added to, and hasCamera
// is set to true here but not back to false.
void FrameBuilder::Build(World& world, const RenderRegistry& registry,
                         const std::vector<UiQuad>& ui, glm::ivec2 drawableSize, Vec2 windowSize,
                         const TextureLookup& textures, FramePlan& plan) {
    FrameGlobals& g = plan.globals;
    // At least one pixel, so that the aspect ratio does not divide by zero for a window without
    // area.
    g.drawableSize = glm::max(drawableSize, glm::ivec2(1));
    g.windowSize = glm::max(windowSize, Vec2(1));
    double time = world.GetTime().time;
    g.time = static_cast<float>(time);
    // Swings between 0.35 + 0.75 * 0.76 = 0.92 and 0.35 + 0.75 = 1.1. The sine is taken in double,
    // so the pulse stays smooth when time has grown large.
    g.glow = static_cast<float>(0.35 + 0.75 * (0.88 + 0.12 * std::sin(time * 3)));
    const Camera* camera = registry.cameras.empty() ? nullptr : registry.cameras.front();
    if (camera) {
        SetUpCamera(*camera, g);
        SetUpLight(registry.lights.empty() ? nullptr : registry.lights.front(), *camera, g);
        BuildMeshes(registry, textures, plan);
        BuildEffects(registry, plan, quality_.effectDensity);
    }
    BuildUi(ui, plan);

    // Shadow batches count towards the triangles and the total draw calls, and their draws are
    // also reported on their own.
    RenderStats& s = plan.stats;
    s.drawCalls = (g.hasCamera && g.skyGradient ? 1 : 0);
    auto countBatches = [&](const std::vector<MeshBatch>& batches) {
        for (auto& b : batches)
            s.triangles += static_cast<int64_t>(b.mesh->TriangleCount()) * b.instanceCount;
        s.drawCalls += static_cast<int>(batches.size());
    };
    countBatches(plan.shadowBatches);
    countBatches(plan.opaqueBatches);
    countBatches(plan.transparentBatches);
    s.shadowDrawCalls = static_cast<int>(plan.shadowBatches.size());
    s.drawCalls += (plan.blendedEffectCount > 0 ? 1 : 0) +
                   (plan.effects.size() > plan.blendedEffectCount ? 1 : 0);
    s.triangles +=
        static_cast<int64_t>(plan.effects.size() / 3) + static_cast<int64_t>(plan.ui.size() / 3);
    s.uiDrawCalls = static_cast<int>(plan.uiBatches.size());
    s.drawCalls += s.uiDrawCalls;
    s.uiQuads = static_cast<int>(ui.size());
}

void FrameBuilder::SetUpCamera(const Camera& camera, FrameGlobals& g) {
    float aspect = static_cast<float>(g.drawableSize.x) / static_cast<float>(g.drawableSize.y);
    g.hasCamera = true;
    g.view = camera.View();
    g.projection = camera.Projection(aspect);
    g.viewProjection = g.projection * g.view;
    g.inverseViewProjection = glm::inverse(g.viewProjection);
    g.cameraPosition = camera.Object().Position();
    g.skyGradient = camera.clear == CameraClear::Sky;
    // With a sky the horizon colour is the clear colour, so the background stays plausible when
    // the sky pass is left out.
    g.clearColor =
        camera.clear == CameraClear::Sky ? camera.skyHorizonColor : camera.backgroundColor;
    g.skyTop = camera.skyTopColor;
    g.skyHorizon = camera.skyHorizonColor;
    g.skyBottom = camera.skyBottomColor;
    g.fogStart = camera.fogStart;
    // Keeps the end beyond the start, so that the fog range is not empty or reversed.
    g.fogEnd = std::max(camera.fogEnd, camera.fogStart + 1e-3f);
    g.fogAmount = glm::clamp(camera.fogAmount, 0.0f, 1.0f);
}

void FrameBuilder::SetUpLight(const DirectionalLight* light, const Camera& camera,
                              FrameGlobals& g) {
    // Without a light, stronger ambient terms make up for the missing direct light. The light
    // direction keeps the value it had in the plan.
    if (!light) {
        g.lightColor = Vec3(0);
        g.ambientSky = Vec3(0.9f);
        g.ambientGround = Vec3(0.7f);
        g.shadows = false;
        return;
    }
    g.lightDirection = light->Direction();
    g.lightColor = Rgb(light->color, light->intensity);
    g.ambientSky = Rgb(light->ambientSkyColor, light->ambientIntensity);
    g.ambientGround = Rgb(light->ambientGroundColor, light->ambientIntensity);
    g.shadows = light->shadows && light->shadowDistance > 0;
    g.shadowStrength = glm::clamp(light->shadowStrength, 0.0f, 1.0f);
    g.shadowSoftness = std::max(light->shadowSoftness, 0.0f);
    // The shadow matrix keeps its old value here; BuildMeshes checks g.shadows before it relies on
    // the frustum made from it.
    if (!g.shadows) return;

    // The shadowed area is a sphere ahead of the camera, around what it follows (the ball);
    // cheaper qualities keep a smaller one. Its centre is snapped to whole texels in light
    // space so that shadow edges stay still while the camera moves.
    float area = glm::clamp(quality_.shadowArea, 0.1f, 1.0f);
    // With shadowDistance 28 and full area the radius is 15.4 around a focus 12.6 ahead, so
    // shadows reach from 2.8 behind the camera to 28 in front of it.
    float radius = light->shadowDistance * 0.55f * area;
    Vec3 focus = g.cameraPosition + camera.Object().Forward() * (light->shadowDistance * 0.45f);
    Quat rotation = light->Object().Rotation();
    g.shadowMapSize = std::max(quality_.shadowMapSize, 64);
    float texel = 2 * radius / static_cast<float>(g.shadowMapSize);
    // The light view is placed at the world origin, not at the focus, so that the texel grid stays
    // fixed in the world. Only x and y are snapped; z is depth and does not move the shadow edges.
    Mat4 lightView = ViewFromPose(Vec3(0), rotation);
    Vec3 local = Vec3(lightView * Vec4(focus, 1));
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    Vec3 snapped = Vec3(glm::inverse(lightView) * Vec4(local, 1));
    float depth = radius + kShadowCasterReach;
    // The negative near plane reaches back towards the light: with radius 15.4, casters up to 95.4
    // before the centre are still caught, and 15.4 behind it.
    Mat4 projection = glm::ortho(-radius, radius, -radius, radius, -depth, radius);
    g.shadowViewProjection = projection * ViewFromPose(snapped, rotation);
    g.shadowTexelWorld = texel;
}

uint32_t FrameBuilder::BatchIndex(std::unordered_map<BatchKey, uint32_t, KeyHash>& map,
                                  std::vector<PendingBatch>& batches, const BatchKey& key) {
    // Shortcut past the hash lookup for runs of objects that share the newest batch.
    if (!batches.empty() && batches.back().key == key)
        return static_cast<uint32_t>(batches.size() - 1);
    // The new index is the list's current size, which is right only while map and list are cleared
    // together and grow together.
    auto [it, inserted] = map.try_emplace(key, static_cast<uint32_t>(batches.size()));
    if (inserted) batches.push_back({key, 0});
    return it->second;
}

/** Keeps the sphere casters nearest the camera: the ball and what is around it. */
void FrameBuilder::FinishShadowSpheres(FrameGlobals& g) {
    // Only the first few need ordering. Without cheap shading the list is empty and the count
    // becomes 0.
    auto count = std::min<size_t>(spheres_.size(), kMaxShadowSpheres);
    std::partial_sort(spheres_.begin(), spheres_.begin() + static_cast<std::ptrdiff_t>(count),
                      spheres_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < count; ++i) g.shadowSpheres[i] = spheres_[i].second;
    g.shadowSphereCount = static_cast<int>(count);
}

void FrameBuilder::BuildMeshes(const RenderRegistry& registry, const TextureLookup& textures,
                               FramePlan& plan) {
    const FrameGlobals& g = plan.globals;
    Frustum view(g.viewProjection);
    Frustum shadow(g.shadowViewProjection);
    scratch_.clear();
    mainItems_.clear();
    shadowItems_.clear();
    mainBatches_.clear();
    shadowBatches_.clear();
    mainMap_.clear();
    shadowMap_.clear();
    spheres_.clear();

    // Per object: pick the level of detail, cull against the camera and the shadow area, then file
    // one instance under a main batch, a shadow batch or both.
    for (const MeshRenderer* r : registry.meshRenderers) {
        if (!r->visible) continue;
        const MeshHolder* holder = r->Holder();
        const RenderMesh* mesh = holder ? holder->GetRenderMesh().get() : nullptr;
        if (!mesh || mesh->TriangleCount() == 0) continue;
        // Coarse meshes are the base level with this quality; objects that look small are reduced
        // once more below.
        if (quality_.coarseMeshes) mesh = &mesh->Coarse();
        const Mat4& model = r->Object().LocalToWorld();
        Vec3 centre = Vec3(model * Vec4(mesh->BoundsCenter(), 1));
        float radius = mesh->BoundsRadius() * MaxScale(model);
        if (quality_.coarseMeshes &&
            PixelRadius(g, quality_.renderScale, centre, radius) < kFarPixels)
            mesh = &mesh->Coarse();  // the far version: no bevel or facet shows at that size
        bool inView = view.Overlaps(centre, radius);
        // Tested apart from the view, since an object off screen can throw its shadow into it.
        bool casts = g.shadows && r->castShadows && shadow.Overlaps(centre, radius);
        if (casts && quality_.cheapShading) {
            // Only spheres cast shadows then, and the shader works them out: no shadow pass.
            if (holder->GetRenderMesh().get() == sphere_)
                spheres_.push_back({glm::distance(centre, g.cameraPosition), Vec4(centre, radius)});
            casts = false;
        }
        if (!inView) ++plan.stats.culledObjects;
        if (!inView && !casts) continue;

        // Id 0 means no texture. An unnamed texture skips the lookup, and a lookup that yields 0
        // leaves the textured flag off.
        TextureId texture =
            r->material.texture.name.empty() ? 0 : textures(r->material.texture.name);
        // Main and shadow items refer to the same scratch entry; emit copies it into each run that
        // needs it.
        auto instance = static_cast<uint32_t>(scratch_.size());
        scratch_.push_back(MakeInstance(model, *r, texture != 0));
        if (inView) {
            ++plan.stats.visibleObjects;
            bool blended = r->material.IsTransparent();
            uint32_t flags = (blended ? kTransparent : 0) | (r->doubleSided ? kDoubleSided : 0);
            float distance = glm::distance(centre, g.cameraPosition);
            mainItems_.push_back({BatchIndex(mainMap_, mainBatches_, {mesh, texture, flags}),
                                  instance, blended ? -distance : distance});
        }
        // Depth needs neither texture nor culling mode, so shadow casters are batched by mesh
        // alone and end up in fewer draws.
        if (casts)
            shadowItems_.push_back(
                {BatchIndex(shadowMap_, shadowBatches_, {mesh, 0, 0}), instance});
    }
    FinishShadowSpheres(plan.globals);
    plan.instances.resize(mainItems_.size() + shadowItems_.size());
    size_t used = 0;
    // Writes one list's batches and instances after those already emitted; used carries the end of
    // the first call into the second.
    auto emit = [&](const std::vector<PendingBatch>& batches, const std::vector<Item>& items,
                    std::vector<MeshBatch>* opaque, std::vector<MeshBatch>* transparent) {
        // Counting sort of the items into contiguous runs per batch.
        std::vector<uint32_t>& counts = offsets_;
        counts.assign(batches.size(), 0);
        for (const Item& item : items) ++counts[item.batch];
        uint32_t running = static_cast<uint32_t>(used);
        for (size_t b = 0; b < batches.size(); ++b) {
            const PendingBatch& pb = batches[b];
            MeshBatch mb;
            mb.mesh = pb.key.mesh;
            mb.texture = pb.key.texture;
            mb.firstInstance = running;
            mb.instanceCount = counts[b];
            mb.doubleSided = (pb.key.flags & kDoubleSided) != 0;
            ((pb.key.flags & kTransparent) && transparent ? transparent : opaque)->push_back(mb);
            uint32_t count = counts[b];
            // The count turns into the batch's next write position: counts 2 and 3 become starts 0
            // and 2. Items are then placed in list order, so the distance order survives within
            // each run.
            counts[b] = running;
            running += count;
        }
        for (const Item& item : items)
            plan.instances[counts[item.batch]++] = scratch_[item.instance];
        used = running;
    };
    // Near to far within each batch, so that the depth test spares the shading of what is
    // covered (far to near for blended objects, which must lie over what is behind them).
    std::sort(mainItems_.begin(), mainItems_.end(),
              [](const Item& a, const Item& b) { return a.order < b.order; });
    // Must follow the sort, as the runs take over the order of the items.
    emit(mainBatches_, mainItems_, &plan.opaqueBatches, &plan.transparentBatches);
    emit(shadowBatches_, shadowItems_, &plan.shadowBatches, nullptr);
    // Brings batches with the same texture together. Moving a batch leaves the instances alone,
    // since it carries its own firstInstance. Blended batches are left in the order in which they
    // were first met.
    std::sort(plan.opaqueBatches.begin(), plan.opaqueBatches.end(),
              [](const MeshBatch& a, const MeshBatch& b) {
                  return a.texture != b.texture ? a.texture < b.texture
                                                : a.mesh->Id() < b.mesh->Id();
              });
}

}  // namespace rb
