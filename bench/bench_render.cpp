// CPU cost of building and submitting one frame of a level-like scene: 1,000 objects over a few
// meshes and many looks, twenty rolling balls, a laser, a trail and a HUD's worth of quads.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/Renderer.h"

using namespace rb;

namespace {

// This total includes the balls: 980 pieces and 20 balls make the 1,000. The camera, sun and laser
// come on top of it.
constexpr int kObjects = 1000;
constexpr int kBalls = 20;
constexpr int kHudQuads = 200;

// Owns the scene that a benchmark draws repeatedly. The world owns the renderer and the objects,
// so renderer and balls are plain pointers that hold only while world lives and is not cleared.
struct Level {
    World world;
    Renderer* renderer = nullptr;
    std::vector<SceneObject*> balls;

    explicit Level(std::unique_ptr<Renderer> r) {
        RegisterRenderComponents();
        // The pointer has to be taken before the move below, which leaves r empty.
        renderer = r.get();
        world.AddModule(std::move(r));
        SceneObject& cam = world.CreateObject("Camera");
        cam.SetPosition(Vec3(0, 7, -12));
        cam.SetRotation(LookRotation(Vec3(0, -0.4f, 1)));
        cam.AddComponent<Camera>();
        SceneObject& sun = world.CreateObject("Sun");
        sun.SetRotation(LookRotation(Vec3(0.5f, -1, 0.3f)));
        sun.AddComponent<DirectionalLight>();
        const char* meshes[] = {"roundedBox", "box", "torus", "cylinder", "roundedBox", "sphere"};
        // Lays the 980 pieces out in 20 columns and 49 rows, 2 units apart: piece 45 is in column
        // 5 of row 2, at x = -9 and z = 4.
        for (int i = 0; i < kObjects - kBalls; ++i) {
            SceneObject& obj = world.CreateObject("Piece");
            // Picks the mesh. Slots 0 and 4 are both roundedBox, so about a third of the pieces
            // share that one. Slot 2, the torus, is scaled evenly and raised by 1, while the
            // others are flat slabs.
            int kind = i % 6;
            obj.SetPosition(Vec3((i % 20) * 2.0f - 19, kind == 2 ? 1.0f : 0.0f, (i / 20) * 2.0f));
            obj.SetLocalScale(
                Vec3(kind == 2 ? 0.7f : 1.9f, kind == 2 ? 0.7f : 0.5f, kind == 2 ? 0.7f : 1.9f));
            obj.AddComponent<MeshHolder>().SetPrimitive(meshes[kind]);
            auto& look = obj.AddComponent<MeshRenderer>();
            // Ten reds and eight patterns give 40 looks, and with the six mesh slots a combination
            // recurs only after 120 pieces.
            look.material.color = Color(0.6f + 0.04f * (i % 10), 0.8f, 0.9f, 1);
            look.material.pattern = static_cast<MaterialPattern>(i % 8);
        }
        for (int i = 0; i < kBalls; ++i) {
            SceneObject& ball = world.CreateObject("Ball");
            ball.SetPosition(Vec3(i - 10.0f, 0.75f, 3));
            ball.AddComponent<MeshHolder>().SetPrimitive("sphere");
            ball.AddComponent<MeshRenderer>().material.pattern =
                static_cast<MaterialPattern>(i % 8);
            balls.push_back(&ball);
        }
        auto& trail = balls[0]->AddComponent<ParticleEffect>();
        trail.looping = true;
        trail.rate = 60;
        trail.burst = 0;
        SceneObject& laser = world.CreateObject("Laser");
        laser.AddComponent<LineRenderer>().points = {Vec3(-5, 1, 8), Vec3(5, 1, 8)};
    }

    // Moves the balls, queues the HUD and draws, without calling World::Frame. The balls' z runs
    // from 3 to 3.99 and starts again every 100 frames, so n = 150 puts them at 3.5.
    void Frame(int n) {
        for (size_t i = 0; i < balls.size(); ++i)
            balls[i]->SetPosition(Vec3(i - 10.0f, 0.75f, 3 + 0.01f * static_cast<float>(n % 100)));
        for (int i = 0; i < kHudQuads; ++i) {
            UiQuad q;
            q.min = Vec2((i % 20) * 90.0f, (i / 20) * 40.0f);
            q.max = q.min + Vec2(80, 30);
            q.cornerRadius = 8;
            // Of every ten quads the first two take texture 0 and the next eight texture 1, so the
            // 200 quads form 40 runs in submission order.
            q.texture =
                (i % 10 < 2) ? 0 : 1;  // runs of panels and glyphs, as labels on panels give
            q.alphaTexture = q.texture != 0;
            renderer->SubmitUi(q);
        }
        // Draw comes after the submissions so that this frame's quads are there when it builds the
        // frame.
        renderer->Draw(world);
    }
};

// Reads the last frame's figures, not an average, so it has to be called after the timing loop.
void Report(benchmark::State& state, const Renderer& r) {
    const RenderStats& s = r.LastFrameStats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["shadowCalls"] = s.shadowDrawCalls;
    state.counters["uiCalls"] = s.uiDrawCalls;
    state.counters["visible"] = s.visibleObjects;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}

void BM_FrameBuildNull(benchmark::State& state) {
    Level level(Renderer::CreateNull());
    int n = 0;
    for (auto _ : state) level.Frame(n++);
    Report(state, *level.renderer);
}
BENCHMARK(BM_FrameBuildNull)->Unit(benchmark::kMicrosecond);

void BM_FrameSubmitGlOffscreen(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. It has to be set before the
    // window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = Window::Open("bench", 1280, 720, error);
    // A failed window skips the renderer, so the one null check below covers both steps and error
    // holds the message of whichever failed.
    auto renderer = window ? Renderer::CreateGl(*window, error) : nullptr;
    if (!renderer) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    // Declared after window, so it is destroyed first and the renderer goes while its window still
    // exists.
    Level level(std::move(renderer));
    int n = 0;
    level.Frame(n++);  // uploads meshes once
    for (auto _ : state) level.Frame(n++);
    Report(state, *level.renderer);
}
// CPU time of the calling thread: culling, batching, uploads and GL calls. With a software
// rasteriser the drawing itself runs on the driver's threads and shows in wall time only.
BENCHMARK(BM_FrameSubmitGlOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
