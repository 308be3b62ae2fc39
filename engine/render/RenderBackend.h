#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FramePlan.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/UiDraw.h"

namespace rb {

/** Executes frame plans: the GL backend draws them, the null backend only keeps account. */
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    /** Framebuffer pixels to draw into this frame. */
    virtual glm::ivec2 DrawableSize() const = 0;
    /** Window units (what pointer coordinates use). */
    virtual Vec2 WindowSize() const = 0;
    virtual TextureId CreateTexture(int width, int height, TextureFormat format,
                                    const uint8_t* pixels) = 0;
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height,
                               const uint8_t* pixels) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    /** Texture coordinates beyond 0..1 wrap (material textures) instead of clamping (interface). */
    virtual void SetTextureRepeat(TextureId, bool) {}
    /** The device that draws (GL_RENDERER), empty for the null backend. */
    virtual std::string DeviceName() const { return ""; }
    /** Multisampling and render scale of the frames to come. */
    virtual void SetQuality(const QualitySettings&) {}
    /**
     * Whether frames stay readable after they are shown (ReadPixels; on by default). Off, a
     * scaled frame skips a full-screen copy by going straight into the window.
     */
    virtual void SetKeepFrames(bool) {}
    /** Draws the plan into the window's back buffer. */
    virtual void Execute(const FramePlan& plan) = 0;
    /** The last frame drawn, RGBA8 rows from the top; false when there are no pixels. */
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
};

}  // namespace rb
