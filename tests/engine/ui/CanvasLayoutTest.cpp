/*
 * Checks how anchored rects become boxes in the window, and how those boxes are drawn and hit.
 * Rects are given in units of a 1920x1080 reference screen with y running up, while boxes are in
 * window units with y running down from the top left. Tests read a single box through BoxOf, or
 * run Layout and look at Nodes in drawing order. HitTest is asked after a Layout, which the tests
 * repeat after each change.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace rb::test {
namespace {

// The tolerance absorbs float rounding from scales such as 720 / 1080.
void ExpectBox(const UiBox& box, Vec2 min, Vec2 max) {
    EXPECT_NEAR(box.min.x, min.x, 0.01f);
    EXPECT_NEAR(box.min.y, min.y, 0.01f);
    EXPECT_NEAR(box.max.x, max.x, 0.01f);
    EXPECT_NEAR(box.max.y, max.y, 0.01f);
}

struct ScreenCase {
    const char* name;
    Vec2 screen;
    float scale;  // window units per reference unit
};

// Makes GoogleTest show the case by name instead of dumping its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScalingTest : public ::testing::TestWithParam<ScreenCase> {};

// Corner-anchored widgets stay in their corners at their scaled size, and the centre stays in
// the centre, on wide phones as on 16:9 and 4:3 screens.
TEST_P(CanvasScalingTest, AnchoredCornersStayInCorners) {
    const ScreenCase& c = GetParam();
    UiWorld w;
    w.ui->SetScreenSize(c.screen);
    SceneObject& canvas = w.MakeCanvas();
    Vec2 size{200, 120};
    // MakeRect uses the anchor as the pivot too, so at position {0, 0} a rect sits inside its
    // corner rather than centred on it.
    SceneObject& bottomLeft = w.MakeRect(canvas, "bl", {0, 0}, {0, 0}, size);
    SceneObject& bottomRight = w.MakeRect(canvas, "br", {1, 0}, {0, 0}, size);
    SceneObject& topLeft = w.MakeRect(canvas, "tl", {0, 1}, {0, 0}, size);
    SceneObject& topRight = w.MakeRect(canvas, "tr", {1, 1}, {0, 0}, size);
    SceneObject& centre = w.MakeRect(canvas, "c", {0.5f, 0.5f}, {0, 0}, size);
    Vec2 px = size * c.scale;
    Vec2 s = c.screen;
    // In window coordinates the bottom edge is y = s.y. At 960x540 the 200x120 rect measures
    // 100x60 and spans {0, 480} to {100, 540}.
    ExpectBox(w.BoxOf(bottomLeft), {0, s.y - px.y}, {px.x, s.y});
    ExpectBox(w.BoxOf(bottomRight), {s.x - px.x, s.y - px.y}, s);
    ExpectBox(w.BoxOf(topLeft), {0, 0}, px);
    ExpectBox(w.BoxOf(topRight), {s.x - px.x, 0}, {s.x, px.y});
    ExpectBox(w.BoxOf(centre), s * 0.5f - px * 0.5f, s * 0.5f + px * 0.5f);

    // The laid-out nodes agree with Locate.
    w.ui->Layout();
    // The canvas plus five rects, parent first and siblings in creation order, so index 4 is the
    // top right one.
    ASSERT_EQ(w.ui->Nodes().size(), 6u);
    ExpectBox(w.ui->Nodes()[4].box, {s.x - px.x, 0}, {s.x, px.y});
}

// The scale is the smaller of width / 1920 and height / 1080, so the whole reference area fits.
// The tablet gives min(0.533, 0.711), limited by its width; the small phone gives min(0.8125,
// 0.667), limited by its height.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalingTest,
                         ::testing::Values(ScreenCase{"Reference", {1920, 1080}, 1.0f},
                                           ScreenCase{"HalfSize16by9", {960, 540}, 0.5f},
                                           ScreenCase{"Phone19_5by9", {2340, 1080}, 1.0f},
                                           ScreenCase{
                                               "Phone19_5by9Small", {1560, 720}, 720.0f / 1080},
                                           ScreenCase{"Tablet4by3", {1024, 768}, 1024.0f / 1920}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CanvasLayoutTest, StretchedRectKeepsItsMarginsAndPositionsRunUp) {
    UiWorld w;
    w.ui->SetScreenSize({960, 540});
    SceneObject& canvas = w.MakeCanvas();
    SceneObject& panel = w.world.CreateObject("panel", &canvas);
    // With stretched anchors the size is added to the parent's: 1920 - 80 by 1080 - 40 is
    // 1840x1040, centred. That leaves margins of 40 and 20, or 20 and 10 at scale 0.5.
    panel.AddComponent<UiRect>().Set({0, 0}, {1, 1}, {0, 0}, {-80, -40});
    ExpectBox(w.BoxOf(panel), {20, 10}, {940, 530});
    // A positive y moves up; the pivot is the point that is placed.
    SceneObject& item = w.MakeRect(panel, "item", {0, 0}, {100, 50}, {200, 100});
    // At scale 0.5 the offset {100, 50} becomes 50 right and 25 up from the panel's bottom left
    // corner {20, 530}, and the size becomes 100x50.
    ExpectBox(w.BoxOf(item), {20 + 50, 530 - 25 - 50}, {20 + 150, 530 - 25});
}

TEST(CanvasLayoutTest, LocalScaleGrowsAboutThePivotAndCarriesToChildren) {
    UiWorld w;
    SceneObject& canvas = w.MakeCanvas();
    SceneObject& parent = w.MakeRect(canvas, "parent", {0.5f, 0.5f}, {0, 0}, {400, 200});
    SceneObject& child = w.MakeRect(parent, "child", {0, 0}, {0, 0}, {100, 50});
    parent.SetLocalScale({2, 2, 1});
    // 400x200 doubles to 800x400 around the centre {960, 540}.
    ExpectBox(w.BoxOf(parent), {560, 340}, {1360, 740});
    // The child keeps to the parent's bottom left corner, now {560, 740}, and doubles from 100x50
    // to 200x100.
    ExpectBox(w.BoxOf(child), {560, 640}, {760, 740});
}

TEST(CanvasLayoutTest, InactiveObjectsAreLeftOutAndAlphaMultipliesDown) {
    UiWorld w;
    SceneObject& canvas = w.MakeCanvas();
    SceneObject& panel = w.MakePanel(canvas, "panel", {0.5f, 0.5f}, {0, 0}, {400, 400});
    panel.GetComponent<UiRect>()->alpha = 0.5f;
    SceneObject& inner = w.MakePanel(panel, "inner", {0.5f, 0.5f}, {0, 0}, {100, 100});
    inner.GetComponent<UiRect>()->alpha = 0.5f;
    SceneObject& hidden = w.MakePanel(panel, "hidden", {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Active itself, but left out because its parent is off.
    w.MakePanel(hidden, "belowHidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
    hidden.SetActive(false);
    w.ui->Layout();
    // The canvas, panel and inner.
    ASSERT_EQ(w.ui->Nodes().size(), 3u);
    EXPECT_EQ(w.ui->Nodes()[2].object, &inner);
    // The product along the chain of parents, 0.5 * 0.5.
    EXPECT_FLOAT_EQ(w.ui->Nodes()[2].alpha, 0.25f);
}

TEST(CanvasLayoutTest, LaterCanvasesAndLaterSiblingsAreOnTop) {
    UiWorld w;
    // Created first but with the higher order, so the test shows that the order decides between
    // canvases, not the time of creation.
    SceneObject& front = w.MakeCanvas("front", 5);
    SceneObject& back = w.MakeCanvas("back", 0);
    SceneObject& under = w.MakePanel(back, "under", {0.5f, 0.5f}, {0, 0}, {400, 400});
    SceneObject& over = w.MakePanel(back, "over", {0.5f, 0.5f}, {0, 0}, {200, 200});
    w.ui->Layout();
    EXPECT_EQ(w.ui->HitTest({960, 540}), &over);
    // x = 810 lies within under, which spans 760 to 1160, but outside over, which spans 860 to
    // 1060.
    EXPECT_EQ(w.ui->HitTest({960 - 150, 540}), &under);
    SceneObject& cover = w.MakePanel(front, "cover", {0.5f, 0.5f}, {0, 0}, {100, 100});
    w.ui->Layout();
    EXPECT_EQ(w.ui->HitTest({960, 540}), &cover);
    // A transparent image still catches pointers; one that opts out lets them through.
    cover.GetComponent<Image>()->color.a = 0;
    cover.GetComponent<Image>()->raycastTarget = false;
    w.ui->Layout();
    EXPECT_EQ(w.ui->HitTest({960, 540}), &over);
    // A bare canvas has no image to hit, so empty space gives null.
    EXPECT_EQ(w.ui->HitTest({5, 5}), nullptr);
}

TEST(CanvasLayoutTest, ClippingRectCutsHitsOfItsChildren) {
    UiWorld w;
    SceneObject& canvas = w.MakeCanvas();
    SceneObject& viewport = w.MakeRect(canvas, "viewport", {0.5f, 0.5f}, {0, 0}, {200, 200});
    viewport.GetComponent<UiRect>()->clip = true;
    SceneObject& content = w.MakePanel(viewport, "content", {0.5f, 0.5f}, {0, 0}, {1000, 100});
    w.ui->Layout();
    EXPECT_EQ(w.ui->HitTest({960, 540}), &content);
    // x = 1260 is within the content, which spans 460 to 1460, but outside the viewport, which
    // ends at 1060.
    EXPECT_EQ(w.ui->HitTest({960 + 300, 540}), nullptr);
}

TEST(CanvasLayoutTest, DrawsPanelsWithRoundedCornersScaledToTheWindow) {
    UiWorld w;
    RecordingUiSink sink;
    w.ui->SetSink(&sink);
    w.ui->SetScreenSize({960, 540});
    SceneObject& canvas = w.MakeCanvas();
    SceneObject& panel = w.MakePanel(canvas, "panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
    panel.GetComponent<Image>()->cornerRadius = 40;
    w.Frame();
    // The canvas has no image and adds no quad of its own.
    ASSERT_EQ(sink.quads.size(), 1u);
    // The radius scales like the size: 40 and 400 become 20 and 200 at scale 0.5.
    EXPECT_FLOAT_EQ(sink.quads[0].cornerRadius, 20);
    EXPECT_FLOAT_EQ(sink.quads[0].max.x - sink.quads[0].min.x, 200);
    EXPECT_FLOAT_EQ(sink.quads[0].color.a, ui_style::kPanel.a);
    // Once a frame, also while the world stands still (only Draw runs then).
    sink.quads.clear();
    w.world.Suspend(kSuspendFocus);
    w.Frame();
    EXPECT_EQ(sink.quads.size(), 1u);
    w.world.Resume(kSuspendFocus);
    sink.quads.clear();
    w.Frame();
    EXPECT_EQ(sink.quads.size(), 1u);
    // Nothing is drawn while the canvas is off.
    sink.quads.clear();
    canvas.SetActive(false);
    w.Frame();
    EXPECT_TRUE(sink.quads.empty());
}

}  // namespace
}  // namespace rb::test
