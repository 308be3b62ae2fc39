// Interface layout cost: a canvas of 500 widgets (panels, labels, buttons with labels, icons),
// laid out alone and laid out and submitted to a sink that only counts quads.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/UiDraw.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace rb;

// Stands in for the renderer: textures all get the id 1 and their pixels are dropped, so the time
// is that of the interface code and not of any drawing.
class CountingSink : public UiDrawSink {
  public:
    TextureId CreateTexture(int, int, TextureFormat, const uint8_t*) override { return 1; }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void SubmitUi(const UiQuad&) override { ++quads; }
    size_t quads = 0;
};

// Passes one anchor as both corners, so the widget keeps the given size whatever its parent's.
// count goes up by one per call, which is how BuildHud knows its total.
SceneObject& Widget(World& world, SceneObject& parent, const char* name, Vec2 anchor, Vec2 pos,
                    Vec2 size, int& count) {
    SceneObject& obj = world.CreateObject(name, &parent);
    obj.AddComponent<UiRect>().Set(anchor, anchor, pos, size, anchor);
    ++count;
    return obj;
}

/** 50 cards of a panel, a title and three labelled buttons (400 widgets), and 100 icons. */
int BuildHud(World& world) {
    RegisterUiComponents();
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    int count = 0;
    for (int card = 0; card < 50; ++card) {
        // Ten columns and five rows, centred on the canvas: card 0 lies at (-855, -400) and card
        // 49 at (855, 400). The row relies on integer division.
        Vec2 at{static_cast<float>(card % 10) * 190 - 855,
                static_cast<float>(card / 10) * 200 - 400};
        SceneObject& panel = Widget(world, canvas, "Card", {0.5f, 0.5f}, at, {180, 190}, count);
        panel.AddComponent<Image>().cornerRadius = 24;
        SceneObject& title = Widget(world, panel, "Title", {0.5f, 1}, {0, -10}, {160, 40}, count);
        title.AddComponent<Text>().text = "Ball " + std::to_string(card + 1);
        for (int b = 0; b < 3; ++b) {
            // Buttons are 40 high and placed 44 apart, at y = 10, 54 and 98, which leaves a gap of
            // 4.
            SceneObject& button =
                Widget(world, panel, "Button", {0.5f, 0}, {0, 10.0f + b * 44}, {160, 40}, count);
            button.AddComponent<Image>().cornerRadius = 20;
            button.AddComponent<Button>();
            SceneObject& label = world.CreateObject("Label", &button);
            // The label's anchors span the whole button with no extra size, so it stretches with
            // its parent. Widget can't express that, hence the separate creation and the count by
            // hand.
            label.AddComponent<UiRect>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
            label.AddComponent<Text>().text = b == 0 ? "Use" : b == 1 ? "Buy" : "Watch";
            label.GetComponent<Text>()->fontSize = 28;
            ++count;
        }
    }
    for (int i = 0; i < 100; ++i) {
        // Two rows of 50 icons start at the top left; the last one, i = 99, lies at (1833, -57).
        SceneObject& icon =
            Widget(world, canvas, "Icon", {0, 1}, {20.0f + (i % 50) * 37, -20.0f - (i / 50) * 37},
                   {32, 32}, count);
        icon.AddComponent<Image>().color = Color(1, 0.8f, 0.2f, 1);
    }
    return count;
}

void BM_UiLayout500(benchmark::State& state) {
    World world;
    auto module = std::make_unique<UiModule>();
    // Kept because the module moves into the world, which then owns it; the pointer is valid while
    // the world lives.
    UiModule* ui = module.get();
    world.AddModule(std::move(module));
    int widgets = BuildHud(world);
    for (auto _ : state) {
        ui->Layout();
        benchmark::DoNotOptimize(ui->Nodes().data());
    }
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndSubmit500(benchmark::State& state) {
    World world;
    auto module = std::make_unique<UiModule>();
    UiModule* ui = module.get();
    world.AddModule(std::move(module));
    CountingSink sink;
    ui->SetSink(&sink);
    int widgets = BuildHud(world);
    ui->Draw(world);  // glyphs rasterised once
    for (auto _ : state) {
        // Reset on each pass, so the counter reported at the end is the quads of one draw and not
        // the sum of all passes.
        sink.quads = 0;
        ui->Draw(world);
    }
    state.counters["widgets"] = widgets;
    state.counters["quads"] = static_cast<double>(sink.quads);
}
BENCHMARK(BM_UiLayoutAndSubmit500)->Unit(benchmark::kMicrosecond);

}  // namespace
