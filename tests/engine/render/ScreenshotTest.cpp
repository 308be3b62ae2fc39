// Renders scenes offscreen through the real GL backend and compares them with reference PNGs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DemoScene.h"
#include "ImageCompare.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/Renderer.h"

using namespace rb;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Gives each test its own window, world and GL renderer. Derived fixtures choose a variant by
// setting gles_ or gpuTimes_ before they call this SetUp.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterRenderComponents();
        // The last argument is 0, so a video driver already chosen in the environment is kept.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        if (gles_) setenv("ROLLBALL_GLES", "1", 1);
        window = Window::Open("render test", kWidth, kHeight, error);
        // The variable exists only while the window opens, so the GLES choice does not leak into
        // later tests of the same process.
        unsetenv("ROLLBALL_GLES");
        // Skipping in SetUp also keeps the test body from running, so tests may use renderer
        // without a null check.
        if (!window) GTEST_SKIP() << "no GL context can be had here: " << error;
        if (gpuTimes_) setenv("ROLLBALL_RENDER_GPU_TIMES", gpuTimes_, 1);
        auto made = Renderer::CreateGl(*window, error);
        // Cleared before the assertion below, so that a failed creation does not leave the
        // variable set.
        unsetenv("ROLLBALL_RENDER_GPU_TIMES");
        ASSERT_TRUE(made) << error;
        // The plain pointer is taken before ownership moves into the world, which keeps the
        // renderer alive from then on.
        renderer = made.get();
        world.AddModule(std::move(made));
    }
    PixelImage Capture() {
        renderer->Draw(world);
        PixelImage image;
        // ASSERT macros return without a value and so cannot be used in a function that returns an
        // image; a failed read is recorded and the image is still returned.
        EXPECT_TRUE(renderer->ReadPixels(image.width, image.height, image.rgba));
        return image;
    }

    bool gles_ = false;
    const char* gpuTimes_ = nullptr;
    // Declared before world and so destroyed after it: the renderer inside the world goes away
    // while its window still exists.
    std::unique_ptr<Window> window;
    World world;
    Renderer* renderer = nullptr;
};

class GlesScreenshotTest : public ScreenshotTest {
  protected:
    void SetUp() override {
        gles_ = true;
        ScreenshotTest::SetUp();
    }
};

class GpuTimesScreenshotTest : public ScreenshotTest {
  protected:
    void SetUp() override {
        gpuTimes_ = "1";
        ScreenshotTest::SetUp();
    }
};

TEST_F(GpuTimesScreenshotTest, TimesEveryPassWithoutChangingTheFrame) {
    rbtest::BuildDemoScene(world);
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines and is removed before that goes out of scope.
    int sink = Log::AddSink([&](std::string_view l) {
        if (l.find("gpu pass times") != std::string_view::npos) lines.emplace_back(l);
    });
    renderer->SetQuality(QualityLevel::High);
    // Capture draws the 120th frame, which is the one that triggers the timing line.
    for (int i = 0; i < 119; ++i) renderer->Draw(world);
    EXPECT_EQ(rbtest::MatchReference(Capture(), "demo_scene"), "");
    Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u) << "one line every 120 frames";
    for (const char* pass : {" shadow ", " opaque ", " sky ", " effects ", " present "})
        EXPECT_NE(lines[0].find(pass), std::string::npos) << pass << " in " << lines[0];
}

TEST_F(GlesScreenshotTest, SameShadersOnGles3GiveTheSameFrame) {
    // Proves that the GLES path was really taken; otherwise the comparison below would say nothing
    // about it.
    EXPECT_STREQ(renderer->BackendName(), "gles3");
    rbtest::BuildDemoScene(world);
    EXPECT_EQ(rbtest::MatchReference(Capture(), "demo_scene"), "");
}

TEST_F(ScreenshotTest, DemoSceneMatchesReference) {
    rbtest::BuildDemoScene(world);
    PixelImage image = Capture();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_EQ(rbtest::MatchReference(image, "demo_scene"), "");
    // Nonzero counts show that the shadow pass and the particles took part in the frame.
    EXPECT_GT(renderer->LastFrameStats().shadowDrawCalls, 0);
    EXPECT_GT(renderer->LastFrameStats().particles, 0);
}

TEST_F(ScreenshotTest, InterfaceQuadsMatchReference) {
    rbtest::BuildDemoScene(world);
    // A translucent rounded panel, a clipped bar, an accent button and alpha-texture "glyphs".
    UiQuad panel;
    panel.min = Vec2(20, 20);
    panel.max = Vec2(260, 110);
    panel.cornerRadius = 24;
    panel.color = Color(1, 1, 1, 0.82f);
    renderer->SubmitUi(panel);
    // Starts as a copy of the panel, so fields not set below keep the panel's values.
    UiQuad bar = panel;
    bar.min = Vec2(40, 70);
    bar.max = Vec2(400, 92);
    bar.cornerRadius = 11;
    bar.color = Color(0.45f, 0.4f, 0.95f, 1);
    bar.clipMin = Vec2(40, 60);
    // The bar runs to x = 400 but is cut off at 180, while the clip's range of 60 to 100 in y
    // leaves its height whole.
    bar.clipMax = Vec2(180, 100);
    renderer->SubmitUi(bar);
    uint8_t glyph[16 * 16];
    // Draws a filled disc with a radius of about 6.3 texels around 7.5, the middle of texels 0 to
    // 15.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            glyph[y * 16 + x] = ((x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 40) ? 255 : 0;
    TextureId font = renderer->CreateTexture(16, 16, TextureFormat::Alpha8, glyph);
    for (int i = 0; i < 5; ++i) {
        UiQuad g;
        g.min = Vec2(44 + i * 24, 32);
        g.max = g.min + Vec2(20, 20);
        g.texture = font;
        g.alphaTexture = true;
        g.color = Color(0.2f, 0.2f, 0.3f, 1);
        renderer->SubmitUi(g);
    }
    UiQuad button;
    button.min = Vec2(470, 270);
    button.max = Vec2(620, 340);
    // Half the height of 70, so both ends are fully round.
    button.cornerRadius = 35;
    button.color = Color(1.0f, 0.55f, 0.35f, 1);
    renderer->SubmitUi(button);
    PixelImage image = Capture();
    EXPECT_EQ(rbtest::MatchReference(image, "ui_quads"), "");
    // Eight quads become three draws: neighbours with the same texture share one, even though the
    // bar has its own clip. The button cannot join the first batch, because the glyphs submitted
    // in between must keep their place in the order.
    EXPECT_EQ(renderer->LastFrameStats().uiDrawCalls, 3);  // white, glyphs, white
    // Released only after Capture, since the submitted quads refer to the texture until they are
    // drawn.
    renderer->DestroyTexture(font);
}

TEST_F(ScreenshotTest, SavesPng) {
    rbtest::BuildDemoScene(world);
    renderer->Draw(world);
    std::string path = std::string(ROLLBALL_BINARY_DIR) + "/screenshots/save_test.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    PixelImage back;
    std::string error;
    ASSERT_TRUE(LoadImage(path, back, error)) << error;
    EXPECT_EQ(back.width, kWidth);
    EXPECT_EQ(back.height, kHeight);
}

}  // namespace
