/*
 * Opens windows under chosen environment variables and checks both the error text and the state of
 * a working offscreen window. EnvScope saves each variable before changing it and restores it on
 * destruction, so one test's settings do not reach the next. Where no GL context is available, the
 * offscreen test is skipped instead of failing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Window.h"

using namespace rb;

namespace {

/** Sets or clears environment variables for one scope. */
class EnvScope {
  public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied, because the pointer from getenv may become invalid once the
        // variable changes.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvScope() {
        // Going backwards restores the oldest value last, which matters when one name was set
        // twice.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1)
                       : unsetenv(it->first.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, NoDisplayIsOneClearLine) {
    EnvScope env;
    env.Set("SDL_VIDEODRIVER", nullptr);
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    std::string error;
    EXPECT_EQ(Window::Open("x", 320, 200, error), nullptr);
    // Searching from position 0 backwards matches only a prefix.
    EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Window, OffscreenGivesARealContextOfTheAskedSize) {
    EnvScope env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    std::string error;
    auto window = Window::Open("x", 320, 200, error);
    if (!window) GTEST_SKIP() << "no GL context can be had here: " << error;
    EXPECT_TRUE(window->IsOffscreen());
    EXPECT_EQ(window->Size(), glm::ivec2(320, 200));
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(320, 200));
    EXPECT_FLOAT_EQ(window->PixelRatio(), 1.0f);
    EXPECT_NE(window->NativeHandle(), nullptr);
    window->SetFramePacing(false);
    window->Swap();
}

}  // namespace
