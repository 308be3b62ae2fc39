/*
 * Gives each scene test a private asset folder on disk, a world and a captured log. A test first
 * writes its scene and prefab JSON, then calls Start, which writes the catalogue and builds the
 * world; loading, Frame, Find, On and Paths all need that world, which is null until then. SetUp
 * changes process-wide state (asset root, log echo, log sink, the static journal), and TearDown
 * puts the log and root settings back for the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestComponents.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneManager.h"

namespace rbtest {

/**
 * A fresh asset folder under /tmp (scenes/, prefabs/) set as the asset root, a world with a
 * SceneManager over it, and the log captured.
 */
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterSceneTestComponents();
        // mkdtemp replaces the X's in place, so this has to be a writable array, and the result is
        // copied to root_ before the array goes out of scope.
        char pattern[] = "/tmp/rollball-scene-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root_ = made;
        std::filesystem::create_directories(root_ + "/scenes");
        std::filesystem::create_directories(root_ + "/prefabs");
        rb::SetAssetRoot(root_);
        Recorder::journal.clear();
        rb::Log::SetEcho(false);
        sink_ = rb::Log::AddSink([this](std::string_view line) { log.emplace_back(line); });
    }

    void TearDown() override {
        // The world goes first, while the sink, asset root and files its objects might use still
        // exist.
        world.reset();
        rb::Log::RemoveSink(sink_);
        rb::Log::SetEcho(true);
        rb::SetAssetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    /** Writes a file under the asset root (e.g. "scenes/a.json"). */
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path path = root_ + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load reads it. An existing file is overwritten.
        std::ofstream(path) << text;
    }
    void Scene(const std::string& name, const std::string& text) {
        Write("scenes/" + name + ".json", text);
    }
    void Prefab(const std::string& name, const std::string& text) {
        Write("prefabs/" + name + ".json", text);
    }

    /** Writes a catalogue of (index, name) pairs, each scene in <name>.json, and starts the world.
     */
    void Start(const std::vector<std::pair<int, std::string>>& scenes) {
        std::string text = "{\"scenes\": [";
        for (size_t i = 0; i < scenes.size(); ++i) {
            // {5, "Two"} becomes {"index": 5, "name": "Two", "file": "Two.json"}; names go in
            // unescaped.
            text += (i ? ", " : "") + std::string("{\"index\": ") +
                    std::to_string(scenes[i].first) + ", \"name\": \"" + scenes[i].second +
                    "\", \"file\": \"" + scenes[i].second + ".json\"}";
        }
        Write("scenes/catalogue.json", text + "]}");
        world = std::make_unique<rb::World>();
        auto manager = std::make_unique<rb::SceneManager>(*world);
        // Keeps a plain pointer before ownership moves to the world; it is valid only as long as
        // the world is.
        scenes_ = manager.get();
        world->AddModule(std::move(manager));
    }

    rb::SceneManager& Scenes() { return *scenes_; }
    void Frame() { world->Frame(1.0 / 60.0); }
    rb::SceneObject* Find(const std::string& path) { return world->FindPath(path); }
    template <class T>
    T* On(const std::string& path) {
        rb::SceneObject* obj = Find(path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    /** Paths of all live objects in load order. */
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (auto* obj : world->Objects()) out.push_back(obj->Path());
        return out;
    }

    std::unique_ptr<rb::World> world;
    std::vector<std::string> log;

  private:
    std::string root_;
    rb::SceneManager* scenes_ = nullptr;
    int sink_ = 0;
};

}  // namespace rbtest
