#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Module.h"
#include "engine/scene/AsyncLoad.h"
#include "engine/scene/SceneCatalogue.h"

namespace rb {

class World;

/**
 * Scene changes: by name at the end of the frame, by build index on a worker thread with
 * progress. A new scene replaces every object that does not persist (World::KeepAcrossLoads);
 * its objects are all built and their fields set, then created and enabled in scene order, and
 * OnStart runs before their first frame. A faulty scene file is reported in one line (log and
 * caller) and the running scene stays as it was.
 *
 * Loads may overlap: each runs and completes, and a scene never replaces one that a later
 * request produced (an earlier load that finishes afterwards completes without being built).
 */
class SceneManager : public Module {
  public:
    /** Reads the catalogue, assets/scenes/catalogue.json under AssetRoot(); faults are logged. */
    explicit SceneManager(World& world);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /** Replaces the scene with the catalogue's scene name at the end of this frame. */
    void LoadScene(std::string_view name);
    /**
     * Starts reading scene index on a worker thread. Its objects are built on the main thread at
     * the end of the first frame after the reading finished; the handle then reads done.
     */
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);
    /**
     * Replaces the scene at once (start-up, tools, tests); returns the error, empty on success.
     * Not from a component's hooks during a frame: objects would vanish under the frame loop.
     */
    std::string LoadSceneNow(std::string_view name);
    std::string LoadSceneNow(int index);
    /** Loads a scene file outside the catalogue at once (its name is the file's stem, index -1). */
    std::string LoadSceneFileNow(const std::string& path);

    /** Build index of the running scene; -1 before the first load or for a scene without one. */
    int ActiveSceneIndex() const { return activeIndex_; }
    const std::string& ActiveSceneName() const { return activeName_; }
    const SceneCatalogue& Catalogue() const { return catalogue_; }
    /** Reads the catalogue again; returns its error, empty on success. */
    std::string ReloadCatalogue();
    /** The message of the last failed load, empty when none failed. */
    const std::string& LastError() const { return lastError_; }
    /** A load was asked for and is not done yet. */
    bool HasPendingLoads() const { return !jobs_.empty(); }

    /**
     * Test seam: index loads report at most cap as progress, and with cap below 0.9 they are
     * held back from completing. 1 (the default) lifts it.
     */
    void SetProgressCap(float cap);
    /**
     * Makes the end of each frame wait for loads being read, so that an index load completes at
     * the end of the frame that asked for it (headless runs whose frame counts must not depend on
     * thread timing). The reading still runs on the worker thread.
     */
    void SetWaitForWorkers(bool wait) { waitForWorkers_ = wait; }

    /** Calls listener after each scene is built and created (e.g. to build a navmesh); returns an
     * id. */
    int AddSceneLoadedListener(std::function<void()> listener);
    void RemoveSceneLoadedListener(int id);

    /** Completes loads that are ready; see the class comment. */
    void EndFrame(World&) override;

  private:
    struct Job;
    std::unique_ptr<Job> MakeJob(const SceneEntry* entry, std::string missing);
    static void ReadOnWorker(Job* job);
    bool IsReady(const Job& job) const;
    void Apply(Job& job);
    /** Builds a parsed job's scene and, when that worked, replaces the running one with it. */
    std::string Build(const Job& job);
    std::string LoadNow(const SceneEntry* entry, std::string missing);
    void Finish(Job& job, const std::string& error);
    void Report(const std::string& error);

    World& world_;
    SceneCatalogue catalogue_;
    std::vector<std::unique_ptr<Job>> jobs_;
    uint64_t nextSeq_ = 1;
    uint64_t lastAppliedSeq_ = 0;
    int activeIndex_ = -1;
    std::string activeName_;
    std::string lastError_;
    float cap_ = 1.0f;
    bool waitForWorkers_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
};

}  // namespace rb
