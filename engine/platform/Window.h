#pragma once
// The application window and its GL context. SDL and GL stay behind this header.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace rb {

/** Which GL flavour the window's context speaks (shaders pick their #version from it). */
enum class GlFlavour { Desktop33, Es30 };

/**
 * An SDL window with an OpenGL 3.3 core context (or OpenGL ES 3.0 where that is what the
 * platform offers), resizable and high-DPI aware. It never reads events: the input module owns
 * the SDL event queue and reaches the SDL window through NativeHandle.
 */
class Window {
  public:
    /**
     * Opens a window of w x h window units. Returns nullptr and a one-line reason in error when
     * there is no display (SDL_VIDEODRIVER=offscreen is honoured as a display) or no GL 3.3 /
     * GLES 3.0 context can be had. ROLLBALL_GLES=1 asks for the GLES path on a desktop.
     */
    static std::unique_ptr<Window> Open(const std::string& title, int w, int h, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /**
     * Presents the frame. Paced by vsync; where vsync is not honoured (no display, driver
     * overrides) it sleeps so that frames come at most 60 times a second unless pacing is off.
     */
    void Swap();
    /** Seconds the last Swap slept for the 60 fps cap (0 under vsync or with pacing off). */
    double LastPaceWait() const;
    /** Size in window units (what mouse and touch coordinates use). */
    glm::ivec2 Size() const;
    /** Size in framebuffer pixels (larger than Size on high-DPI screens). */
    glm::ivec2 DrawableSize() const;
    /** Framebuffer pixels per window unit (1 on ordinary screens). */
    float PixelRatio() const;
    GlFlavour Flavour() const;
    /** True once swaps are known to wait for the display. */
    bool VsyncHonoured() const;
    /** Turns the 60 fps cap used without vsync on or off (off for benchmarks and captures). */
    void SetFramePacing(bool on);
    /** True for the offscreen video driver (no display; screenshots still work). */
    bool IsOffscreen() const;
    void SetTitle(const std::string& title);
    /** The SDL_Window*, for the input module (text input, window ids, relative mouse). */
    void* NativeHandle() const;
    /** The SDL window id that events carry. */
    uint32_t Id() const;

  private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rb
