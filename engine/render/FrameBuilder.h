#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"

namespace rb {

class Camera;
class DirectionalLight;
class World;

/**
 * Turns the registered render components into a FramePlan: camera and light set-up, frustum
 * culling, instanced batches keyed by mesh and texture (so colours and patterns never split a
 * batch), shadow casters, line and particle geometry and the interface quads. Keeps its scratch
 * buffers between frames so that a steady scene allocates nothing.
 */
class FrameBuilder {
  public:
    using TextureLookup = std::function<TextureId(const std::string& name)>;

    void Build(World& world, const RenderRegistry& registry, const std::vector<UiQuad>& ui,
               glm::ivec2 drawableSize, Vec2 windowSize, const TextureLookup& textures,
               FramePlan& plan);
    /** Shadow-map size and area and the particle density of the frames to come. */
    void SetQuality(const QualitySettings& quality) { quality_ = quality; }

  private:
    struct BatchKey {
        const RenderMesh* mesh;
        TextureId texture;
        uint32_t flags;
        bool operator==(const BatchKey&) const = default;
    };
    struct KeyHash {
        size_t operator()(const BatchKey& k) const {
            return std::hash<const void*>()(k.mesh) ^
                   (static_cast<size_t>(k.texture) * 0x9e3779b97f4a7c15ull) ^
                   (static_cast<size_t>(k.flags) << 3);
        }
    };
    struct Item {
        uint32_t batch;
        uint32_t instance;
        /** Distance from the camera, negated for blended objects: the order within a batch. */
        float order = 0;
    };
    struct PendingBatch {
        BatchKey key;
        uint32_t count;
    };

    void SetUpCamera(const Camera& camera, FrameGlobals& g);
    void SetUpLight(const DirectionalLight* light, const Camera& camera, FrameGlobals& g);
    void BuildMeshes(const RenderRegistry& registry, const TextureLookup& textures,
                     FramePlan& plan);
    void FinishShadowSpheres(FrameGlobals& g);
    uint32_t BatchIndex(std::unordered_map<BatchKey, uint32_t, KeyHash>& map,
                        std::vector<PendingBatch>& batches, const BatchKey& key);

    std::vector<InstanceData> scratch_;
    std::vector<Item> mainItems_;
    std::vector<Item> shadowItems_;
    std::vector<PendingBatch> mainBatches_;
    std::vector<PendingBatch> shadowBatches_;
    std::unordered_map<BatchKey, uint32_t, KeyHash> mainMap_;
    std::unordered_map<BatchKey, uint32_t, KeyHash> shadowMap_;
    std::vector<uint32_t> offsets_;
    /** Sphere shadow casters of the frame with their distance from the camera. */
    std::vector<std::pair<float, Vec4>> spheres_;
    /** The sphere primitive, whose instances cast exact shadows with the cheap shading. */
    const RenderMesh* sphere_ = FindPrimitive("sphere").get();
    QualitySettings quality_;
};

/** Packs a 0..1 colour as RGBA8 (red in the lowest byte). */
uint32_t PackColor(const Color& c);

/**
 * Appends camera-facing ribbons for lines and quads for particles to plan.effects; density
 * (0..1) is the share of each effect's particles drawn, spread evenly over them.
 */
void BuildEffects(const RenderRegistry& registry, FramePlan& plan, float density = 1);

/** Appends the interface quads, batching runs of quads that share a texture. */
void BuildUi(const std::vector<UiQuad>& quads, FramePlan& plan);

}  // namespace rb
