#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/platform/FramePacer.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace rb {

namespace {

using Clock = std::chrono::steady_clock;

/** Swaps measured before deciding whether vsync really waits for the display. */
constexpr int kVsyncProbeFrames = 30;
constexpr double kCapFps = 60.0;

// A variable that is set but empty counts as unset.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool EnvIs(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

/** A desktop Linux session with no X11 or Wayland display and no explicit driver. */
bool NoDisplayToOpen() {
#if defined(__linux__) && !defined(__ANDROID__)
    return !EnvSet("SDL_VIDEODRIVER") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

bool PreferGles() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    return true;
#else
    return EnvIs("ROLLBALL_GLES", "1");
#endif
}

void SetContextAttributes(GlFlavour flavour) {
    // SDL keeps these attributes globally, so each attempt starts from a reset; otherwise the
    // forward-compatible flag of a failed desktop attempt would carry over into the ES one.
    SDL_GL_ResetAttributes();
    if (flavour == GlFlavour::Desktop33) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
    // The renderer draws into its own multisampled targets, so the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/**
 * Keeps every library loaded so far (the GL driver included) for the life of the process. GL
 * drivers keep process-wide state that is never torn down; unloading them at video shutdown
 * only turns that state into lost memory for leak checkers and risks a later reload.
 */
void PinLoadedLibraries() {
#if defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

/**
 * Mesa's software rasteriser starts a thread per core. Past a few threads a frame costs more CPU
 * in binning and hand-offs than it gains (docs/render.md), so unless the user chose a number it
 * gets at most four. Other drivers ignore the variable.
 */
void BoundSoftwareRasteriserThreads() {
#if defined(__linux__) && !defined(__ANDROID__)
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(4u, cores)).c_str(), 0);
#endif
}

// Needs a current context. Epoxy gives the version as ten times major plus minor, so 3.3 is 33.
// The kind is tested too: a desktop 4.6 context gives 46 and would otherwise pass the ES limit of
// 30.
bool ContextIsGoodEnough(GlFlavour flavour) {
    int version = epoxy_gl_version();
    if (flavour == GlFlavour::Desktop33) return epoxy_is_desktop_gl() && version >= 33;
    return !epoxy_is_desktop_gl() && version >= 30;
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlFlavour flavour = GlFlavour::Desktop33;
    bool offscreen = false;
    bool vsyncRequested = false;
    bool vsyncHonoured = false;
    bool pacing = true;
    int probeFrames = 0;
    double refreshHz = 60.0;
    Clock::time_point probeStart{};
    FramePacer pacer{
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kCapFps))};
    double lastWait = 0;

    // The context goes before the window it was made for. Open creates Impl only after
    // SDL_InitSubSystem has succeeded, so this quit matches one init.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Leaves context null on failure, so that Open can try the other flavour on the same window
    // and the destructor has nothing stale to delete.
    bool TryContext(GlFlavour f) {
        SetContextAttributes(f);
        context = SDL_GL_CreateContext(window);
        if (!context) return false;
        if (SDL_GL_MakeCurrent(window, context) == 0 && ContextIsGoodEnough(f)) {
            flavour = f;
            return true;
        }
        SDL_GL_DeleteContext(context);
        context = nullptr;
        return false;
    }

    void StartVsync() {
        // The offscreen driver has no display to wait for: it is always capped.
        if (offscreen) return;
        vsyncRequested = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
        vsyncRequested = vsyncRequested && SDL_GL_GetSwapInterval() != 0;
        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            refreshHz = mode.refresh_rate;
    }

    /**
     * Swaps that come at the display's rate mean vsync waits; far faster ones mean it is ignored.
     * Slower ones tell nothing (frames that take longer to draw than a refresh, as on a software
     * rasteriser), so the probe starts again and the cap stays on meanwhile.
     */
    void ProbeVsync(Clock::time_point now) {
        if (!vsyncRequested || probeFrames > kVsyncProbeFrames) return;
        if (probeFrames == 0) probeStart = now;
        if (++probeFrames <= kVsyncProbeFrames) return;
        double period = std::chrono::duration<double>(now - probeStart).count() / kVsyncProbeFrames;
        vsyncHonoured = period > 0.75 / refreshHz && period < 1.25 / refreshHz;
        if (period >= 1.25 / refreshHz) probeFrames = 0;
    }

    void Pace() {
        lastWait = 0;
        bool probing = vsyncRequested && probeFrames <= kVsyncProbeFrames;
        if (!pacing || vsyncHonoured || probing) return;
        auto now = Clock::now();
        auto due = pacer.Next(now);
        if (due <= now) return;
        std::this_thread::sleep_until(due);
        lastWait = std::chrono::duration<double>(Clock::now() - now).count();
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because Impl is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, int w, int h, std::string& error) {
    if (NoDisplayToOpen()) {
        error =
            "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER=offscreen "
            "renders without one)";
        return nullptr;
    }
    BoundSoftwareRasteriserThreads();
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    impl->offscreen = driver == "offscreen";
    if ((impl->offscreen || driver == "dummy") && !EnvIs("SDL_VIDEODRIVER", driver)) {
        error = "no display: SDL found only its " + std::string(driver) + " video driver";
        return nullptr;
    }
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SetContextAttributes(PreferGles() ? GlFlavour::Es30 : GlFlavour::Desktop33);
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    w, h, flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    bool ok = PreferGles()
                  ? impl->TryContext(GlFlavour::Es30)
                  : impl->TryContext(GlFlavour::Desktop33) || impl->TryContext(GlFlavour::Es30);
    if (!ok) {
        error = "no OpenGL 3.3 or OpenGL ES 3.0 context can be had on this display";
        return nullptr;
    }
    PinLoadedLibraries();
    impl->StartVsync();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::Swap() {
    impl_->Pace();
    SDL_GL_SwapWindow(impl_->window);
    auto now = Clock::now();
    impl_->ProbeVsync(now);
}

double Window::LastPaceWait() const {
    return impl_->lastWait;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(impl_->window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(impl_->window, &s.x, &s.y);
    return s;
}

// Compares widths only: 2560 pixels over 1280 units give 2. A zero width gives 1 instead of a
// division by zero.
float Window::PixelRatio() const {
    glm::ivec2 size = Size();
    return size.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(size.x) : 1.0f;
}

GlFlavour Window::Flavour() const {
    return impl_->flavour;
}
bool Window::VsyncHonoured() const {
    return impl_->vsyncHonoured;
}
void Window::SetFramePacing(bool on) {
    impl_->pacing = on;
}
bool Window::IsOffscreen() const {
    return impl_->offscreen;
}
void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}
void* Window::NativeHandle() const {
    return impl_->window;
}
uint32_t Window::Id() const {
    return SDL_GetWindowID(impl_->window);
}

}  // namespace rb
