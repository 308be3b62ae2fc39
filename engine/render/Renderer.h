#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Module.h"
#include "engine/render/FramePlan.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiDraw.h"

namespace rb {

class FrameBuilder;
class RenderBackend;
class Window;

/**
 * The rendering module. Each Draw culls and batches the world's enabled cameras, light, mesh
 * renderers, lines and particles, appends the interface quads submitted this frame, and hands
 * the result to its backend: GL (drawing into a window) or null (drawing nothing, for headless
 * runs and tests). The backend is chosen once, when the renderer is made.
 *
 * Interface quads must be submitted before Draw in the frame (in a module's LateFrame); they
 * are drawn in submission order over the scene and then dropped.
 */
class Renderer final : public Module, public UiDrawSink {
  public:
    /** The GL renderer for window; nullptr and a one-line reason when its GL setup fails. */
    static std::unique_ptr<Renderer> CreateGl(Window& window, std::string& error);
    /** The null renderer, laying out for a screen of the given size. */
    static std::unique_ptr<Renderer> CreateNull(glm::ivec2 screenSize = glm::ivec2(1920, 1080));
    /** GL when window is given, null otherwise. */
    static std::unique_ptr<Renderer> Create(Window* window, std::string& error);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /** Builds and draws the frame (also while the world is suspended), unless drawing is off. */
    void Draw(World& world) override;
    /**
     * Turns drawing off or on. Offscreen runs that only capture a few frames (screenshot scripts
     * in software GL) draw just the frames they capture; quads submitted meanwhile are dropped.
     */
    void SetDrawing(bool on) { drawing_ = on; }
    bool IsDrawing() const { return drawing_; }

    TextureId CreateTexture(int width, int height, TextureFormat format,
                            const uint8_t* pixels) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height,
                       const uint8_t* pixels) override;
    void DestroyTexture(TextureId id) override;
    void SubmitUi(const UiQuad& quad) override;

    /** The screen in window units: the space of interface quads and pointer positions. */
    Vec2 ScreenSize() const;
    /** The framebuffer in pixels. */
    glm::ivec2 DrawableSize() const;
    /** Resizes the null backend's screen (no effect on GL, which follows its window). */
    void SetNullScreenSize(glm::ivec2 size);

    /**
     * A texture asset by name (assets/textures/NAME.png), loaded on first use and kept; 0 (plain
     * white) with one log line when it cannot be read.
     */
    TextureId LoadTexture(const std::string& name);
    /** Folder that holds textures/ (default: the source tree's assets folder). */
    void SetAssetRoot(std::string root) { assetRoot_ = std::move(root); }

    /** Writes the last frame drawn as a PNG; false (with a log line) without pixels or on error. */
    bool SaveScreenshot(const std::string& path);
    /** The last frame's pixels, RGBA8 rows from the top; false for the null backend. */
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba);

    /** Sets shadow-map size and filtering, multisampling, render scale and effect density. */
    void SetQuality(QualityLevel level);
    QualityLevel Quality() const { return quality_; }
    /** Frames stay readable for SaveScreenshot / ReadPixels (on by default; off saves a copy). */
    void SetKeepFrames(bool keep);
    /** The device that draws (GL_RENDERER; empty for the null backend). */
    std::string DeviceName() const;

    const RenderStats& LastFrameStats() const { return plan_.stats; }
    /** The last frame as handed to the backend (for tests and benchmarks). */
    const FramePlan& LastPlan() const { return plan_; }
    const char* BackendName() const;
    bool IsNull() const;
    RenderBackend& Backend() { return *backend_; }
    RenderRegistry& Registry() { return registry_; }

  private:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);

    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<FrameBuilder> builder_;
    RenderRegistry registry_;
    World* collectedWorld_ = nullptr;
    FramePlan plan_;
    std::vector<UiQuad> uiQuads_;
    std::unordered_map<std::string, TextureId> textures_;
    std::string assetRoot_;
    bool drawing_ = true;
    QualityLevel quality_ = QualityLevel::High;
};

}  // namespace rb
