// Cost of scene loading: a generated scene of 5,000 objects loads (read, parse and build) in at
// most 30 ms; a menu-sized scene; parsing and building apart; a prefab copied at run time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneParser.h"

namespace {

/** A typical gameplay component: numbers, a vector, a label and a reference. */
class BenchMover : public rb::Component {
  public:
    float speed = 1;
    int32_t count = 0;
    rb::Vec3 axis{0, 1, 0};
    std::string label;
    rb::Ref<rb::SceneObject> target;
    // These names are the keys that the generated JSON uses, both inside a component and in
    // overrides such as "BenchMover.speed". Renaming one here means changing the generators below
    // too.
    void Reflect(rb::Reflector& r) override {
        r.Field("speed", speed);
        r.Field("count", count);
        r.Field("axis", axis);
        r.Field("label", label);
        r.Field("target", target);
    }
};

// A second, smaller component type, so that some objects carry two. The generated files set only
// its on field.
class BenchMarker : public rb::Component {
  public:
    bool on = false;
    rb::Prefab spawn;
    void Reflect(rb::Reflector& r) override {
        r.Field("on", on);
        r.Field("spawn", spawn);
    }
};

/** Asset folder under /tmp with the generated files, set as the asset root. */
class BenchAssets {
  public:
    BenchAssets() {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/rollball-bench-scene-XXXXXX";
        const char* made = mkdtemp(pattern);
        root = made ? made : "/tmp";
        std::filesystem::create_directories(root + "/scenes");
        std::filesystem::create_directories(root + "/prefabs");
        // The names have to match the "type" values in the files, and both types have to be
        // registered before anything is built from them.
        rb::Registry::Global().Register<BenchMover>("BenchMover");
        rb::Registry::Global().Register<BenchMarker>("BenchMarker");
        // Five objects: Tile and its children Top, Edge, Glow and Shadow. PrefabScene relies on
        // that count to reach 5,000 objects from 1,000 instances.
        Write(
            "prefabs/tile.json",
            R"({"name": "Tile", "components": [{"type": "BenchMover", "speed": 2, "target": "Top"}],
            "children": [{"name": "Top", "position": [0, 1, 0], "components": [{"type": "BenchMarker", "on": true}]},
                         {"name": "Edge", "components": [{"type": "BenchMover", "axis": [1, 0, 0], "target": "."}]},
                         {"name": "Glow"}, {"name": "Shadow"}]})");
        Write("prefabs/button.json",
              R"({"name": "Button", "components": [{"type": "BenchMover", "label": "Play"}],
            "children": [{"name": "Label", "components": [{"type": "BenchMarker"}]}]})");
        // 500 rows, each one parent and 9 children, make 5,000 objects.
        Write("scenes/plain.json", PlainScene(500, 9));
        Write("scenes/prefabs.json", PrefabScene(1000));
        Write("scenes/menu.json", MenuScene());
        // LoadLoop asks for scenes by the names given here, so an entry has to agree with both the
        // benchmark's string and the file written above.
        Write("scenes/catalogue.json",
              R"({"scenes": [{"index": 0, "name": "Plain", "file": "plain.json"},
            {"index": 1, "name": "Prefabs", "file": "prefabs.json"}, {"index": 2, "name": "Menu", "file": "menu.json"}]})");
        rb::SetAssetRoot(root);
        rb::Log::SetEcho(false);
    }
    ~BenchAssets() {
        rb::SetAssetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::string root;

  private:
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before anything reads it. The folder has to exist already.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root + "/" + relative) << text;
    }

    /** rows top-level objects with perRow children each, half of them with a second component. */
    static std::string PlainScene(int rows, int perRow) {
        std::string s = "{\"objects\": [";
        for (int r = 0; r < rows; ++r) {
            std::string row = "Row" + std::to_string(r);
            // The comma goes before every row but the first. One operand has to be a std::string,
            // because two literals cannot be joined with +. Row 2 starts as Row2 at [2, 0, 0] with
            // the target Row2/C0, a child that comes later in the text.
            s +=
                (r ? ",\n" : "") + std::string("{\"name\": \"") + row + "\", \"position\": [" +
                std::to_string(r) +
                ", 0, 0], \"components\": [{\"type\": \"BenchMover\", \"speed\": 1.5, \"count\": " +
                std::to_string(r) + ", \"label\": \"row\", \"target\": \"" + row +
                "/C0\"}], \"children\": [";
            // Each child refers back to its row, so with the row's own target all 5,000 objects
            // carry a reference. Odd children get the marker: C1, C3, C5 and C7, four of the nine.
            for (int c = 0; c < perRow; ++c) {
                s += (c ? ", " : "") + std::string("{\"name\": \"C") + std::to_string(c) +
                     "\", \"position\": [0, " + std::to_string(c) +
                     ", 0], \"rotation\": [0, 45, 0], "
                     "\"components\": [{\"type\": \"BenchMover\", \"axis\": [0, 0, 1], \"target\": "
                     "\"" +
                     row + "\"}" + (c % 2 ? ", {\"type\": \"BenchMarker\", \"on\": true}" : "") +
                     "]}";
            }
            s += "]}";
        }
        return s + "]}";
    }

    /** count instances of a five-object prefab, every other one with overrides. */
    static std::string PrefabScene(int count) {
        std::string s = "{\"objects\": [";
        for (int i = 0; i < count; ++i) {
            // Instances stand 40 to a line: T41 is at [1, 0, 1] and, being odd, gets the
            // overrides. One override key names a component on the prefab's root, the other goes
            // through the child Edge.
            s += (i ? ",\n" : "") + std::string("{\"prefab\": \"tile\", \"name\": \"T") +
                 std::to_string(i) + "\", \"position\": [" + std::to_string(i % 40) + ", 0, " +
                 std::to_string(i / 40) + "]" +
                 (i % 2 ? ", \"set\": {\"BenchMover.speed\": 3, \"Edge/BenchMover.label\": \"odd\"}"
                        : "") +
                 "}";
        }
        return s + "]}";
    }

    /** A menu: a canvas with a dozen buttons, panels and labels (about 60 objects). */
    static std::string MenuScene() {
        // The text leaves Canvas and its children list open. The return statement closes them,
        // then the objects list and the document.
        std::string s = R"({"objects": [{"name": "Camera"}, {"name": "Canvas", "children": [)";
        for (int p = 0; p < 4; ++p) {
            std::string panel = "Panel" + std::to_string(p);
            // Only Panel0 is active, but the inactive panels are written out in full as well. In
            // all there are 58 objects: Camera, Canvas, 4 panels, 24 buttons of two objects each
            // and 4 titles.
            s += (p ? ", " : "") + std::string("{\"name\": \"") + panel +
                 "\", \"active\": " + (p ? "false" : "true") + ", \"children\": [";
            // Button names repeat from panel to panel (B0 to B5), while the target spells out the
            // path from Canvas, as in Canvas/Panel2.
            for (int b = 0; b < 6; ++b)
                s += (b ? ", " : "") + std::string("{\"prefab\": \"button\", \"name\": \"B") +
                     std::to_string(b) + "\", \"set\": {\"BenchMover.target\": \"Canvas/" + panel +
                     "\"}}";
            // The leading comma is right only because at least one button comes before the title.
            s += ", {\"name\": \"Title\", \"components\": [{\"type\": \"BenchMarker\"}]}]}";
        }
        return s + "]}]}";
    }
};

// Fills the resolver argument of FromText where the text names a prefab and no scene object has to
// be found.
class NoRefs : public rb::RefResolver {
  public:
    rb::SceneObject* Resolve(std::string_view) override { return nullptr; }
};

// Built on the first call and kept until the process exits, so the benchmarks share one set of
// files. Each calls it before its timing loop, which keeps writing the files out of the results.
BenchAssets& Assets() {
    static BenchAssets assets;
    return assets;
}

/** A whole load: read, parse, build and create, the previous scene's removal left out. */
void LoadLoop(benchmark::State& state, const char* scene) {
    Assets();
    rb::World world;
    auto owned = std::make_unique<rb::SceneManager>(world);
    // The reference is taken before ownership moves to the world. It stays good because the world
    // keeps the manager as a module.
    rb::SceneManager& manager = *owned;
    world.AddModule(std::move(owned));
    for (auto _ : state) {
        // Clearing happens with the clock stopped, so each load starts from an emptied world and
        // only the load is timed.
        state.PauseTiming();
        world.ClearScene();
        state.ResumeTiming();
        std::string err = manager.LoadSceneNow(scene);
        if (!err.empty()) state.SkipWithError(err.c_str());
    }
    // Counted after the last load, so the report shows whether the scene had the expected size.
    state.counters["objects"] = static_cast<double>(world.Objects().size());
}

void BM_LoadPlainScene5000(benchmark::State& state) {
    LoadLoop(state, "Plain");
}
void BM_LoadPrefabScene5000(benchmark::State& state) {
    LoadLoop(state, "Prefabs");
}
void BM_LoadMenuScene(benchmark::State& state) {
    LoadLoop(state, "Menu");
}

void BM_ParsePlainScene5000(benchmark::State& state) {
    std::string path = Assets().root + "/scenes/plain.json";
    for (auto _ : state) {
        // A new parser each time, so nothing that one parser holds can shorten the next parse.
        rb::SceneParser parser(Assets().root);
        benchmark::DoNotOptimize(parser.ParseSceneFile(path, "plain.json"));
    }
}

void BM_BuildPlainScene5000(benchmark::State& state) {
    rb::SceneDescription desc = rb::SceneParser(Assets().root)
                                    .ParseSceneFile(Assets().root + "/scenes/plain.json", "plain");
    // Points into desc.roots, so desc has to outlive the loop and its roots must not be changed
    // meanwhile.
    std::vector<const rb::ObjectDesc*> roots;
    for (auto& r : desc.roots) roots.push_back(&r);
    rb::World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.ClearScene();
        state.ResumeTiming();
        std::vector<rb::SceneObject*> built;
        rb::SceneBuilder builder(world, "scene plain");
        // Build puts the new objects in built and Adopt hands them to the world. Both are timed,
        // as both belong to the cost of creating a scene.
        builder.Build(roots, built);
        world.Adopt(built);
    }
}

void BM_InstantiatePrefab(benchmark::State& state) {
    Assets();
    rb::World world;
    rb::Prefab tile;
    NoRefs refs;
    // Turns the name "tile" into a prefab once, outside the timing, through the same field
    // conversion that prefab fields have. Returned text means failure.
    if (std::string err = rb::FieldTraits<rb::Prefab>::Get()->FromText(&tile, "tile", refs);
        !err.empty())
        state.SkipWithError(err.c_str());
    int n = 0;
    for (auto _ : state) {
        rb::InstantiatePrefab(world, tile, rb::Vec3(static_cast<float>(n++ % 100), 0, 0),
                              rb::Quat(1, 0, 0, 0));
        // By now n counts the copies made. Clearing after every 1,000 keeps the world to about
        // 5,000 objects, and pausing so rarely keeps the cost of the timer calls small.
        if (n % 1000 == 0) {
            state.PauseTiming();
            world.ClearScene();
            state.ResumeTiming();
        }
    }
}

}  // namespace

// Five repetitions with only the aggregates printed, so the figure to hold against the target is a
// median and not a single run.
BENCHMARK(BM_LoadPlainScene5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadPrefabScene5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadMenuScene)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ParsePlainScene5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPlainScene5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiatePrefab)->Unit(benchmark::kMicrosecond);
