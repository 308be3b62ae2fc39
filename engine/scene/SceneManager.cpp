/*
 * Turns load requests into jobs and lets the newest ready one replace the world's scene. Queued
 * loads wait in jobs_ until EndFrame, while immediate loads go straight to Apply; both take a
 * sequence number from MakeJob, and those numbers decide which scene wins. Loads by index are
 * normally parsed on a worker thread, the others inside Apply. Build completes the new objects
 * before it clears the old scene, and Finish closes a job with its error.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneParser.h"

namespace rb {

namespace {
/** The one-line message of the exception being handled; a load never lets one escape. */
std::string CaughtError(const std::string& display) {
    try {
        // Rethrows the current exception to sort it by type, so this may only be called from
        // inside a catch block; anywhere else the bare throw ends the program. SceneError gets no
        // prefix, because ParseSceneFile has already put the scene's name in front.
        throw;
    } catch (const SceneError& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        return "scene " + display + ": out of memory";
    } catch (const std::exception& e) {
        return "scene " + display + ": " + e.what();
    } catch (...) {
        return "scene " + display + ": unexpected error";
    }
}
}  // namespace

/** One requested load. The worker writes desc and error, then raises parsed; nothing else is
 * shared. */
struct SceneManager::Job {
    uint64_t seq = 0;
    // A copy, so reloading the catalogue while the job waits cannot change or free it.
    SceneEntry entry;
    std::string root;
    std::string path;
    std::string display;
    std::string error;
    std::shared_ptr<AsyncLoad> handle;  // null for a load by name
    std::thread worker;
    std::atomic<bool> parsed{false};
    SceneDescription desc;
    bool finished = false;
};

SceneManager::SceneManager(World& world) : world_(world) {
    if (std::string err = ReloadCatalogue(); !err.empty()) Log::Write(err);
}

SceneManager::~SceneManager() {
    // A worker holds a raw pointer to its job, and destroying a thread that is still joinable
    // would end the program.
    for (auto& job : jobs_)
        if (job->worker.joinable()) job->worker.join();
}

std::string SceneManager::ReloadCatalogue() {
    std::string path = AssetRoot() + "/scenes/catalogue.json";
    return catalogue_.Load(path, AssetDisplayName(path));
}

std::unique_ptr<SceneManager::Job> SceneManager::MakeJob(const SceneEntry* entry,
                                                         std::string missing) {
    auto job = std::make_unique<Job>();
    job->seq = nextSeq_++;
    if (!entry) {
        job->error = std::move(missing);
        return job;
    }
    job->entry = *entry;
    job->root = AssetRoot();
    job->path = job->root + "/scenes/" + entry->file;
    job->display = AssetDisplayName(job->path);
    return job;
}

void SceneManager::LoadScene(std::string_view name) {
    jobs_.push_back(MakeJob(catalogue_.ByName(name),
                            "scene \"" + std::string(name) + "\": not in the catalogue"));
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int index) {
    auto job = MakeJob(catalogue_.ByIndex(index),
                       "scene " + std::to_string(index) + ": no such build index");
    job->handle = std::make_shared<AsyncLoad>(index);
    job->handle->cap_.store(cap_);
    if (!job->error.empty()) {
        // With no worker to raise the flag, a failed lookup raises it here, so that EndFrame can
        // report it.
        job->parsed.store(true);
    } else {
        try {
            job->worker = std::thread(&SceneManager::ReadOnWorker, job.get());
        } catch (const std::system_error&) {
            ReadOnWorker(job.get());  // no thread to be had: read it here rather than not at all
        }
    }
    auto handle = job->handle;
    jobs_.push_back(std::move(job));
    return handle;
}

void SceneManager::ReadOnWorker(Job* job) {
    AsyncLoad& handle = *job->handle;
    try {
        SceneParser parser(job->root);
        job->desc = parser.ParseSceneFile(job->path, job->display, [&](float done) {
            // Scales the parser's 0 to 1 down to at most 0.9: with 128 objects, the 64th makes
            // done 0.65 and the handle 0.585.
            handle.progress_.store(0.9f * done, std::memory_order_relaxed);
        });
    } catch (...) {
        job->error = CaughtError(job->display);
    }
    handle.progress_.store(0.9f, std::memory_order_relaxed);
    // Must stay the last access to the job: this release pairs with the acquire in IsReady and
    // makes desc and error visible to the main thread.
    job->parsed.store(true, std::memory_order_release);
}

std::string SceneManager::LoadSceneNow(std::string_view name) {
    return LoadNow(catalogue_.ByName(name),
                   "scene \"" + std::string(name) + "\": not in the catalogue");
}

std::string SceneManager::LoadSceneNow(int index) {
    return LoadNow(catalogue_.ByIndex(index),
                   "scene " + std::to_string(index) + ": no such build index");
}

std::string SceneManager::LoadSceneFileNow(const std::string& path) {
    SceneEntry entry{-1, std::filesystem::path(path).stem().string(), path};
    auto job = MakeJob(&entry, {});
    job->path = path;
    job->display = AssetDisplayName(path);
    Apply(*job);
    return job->error;
}

std::string SceneManager::LoadNow(const SceneEntry* entry, std::string missing) {
    // The job never enters jobs_, but its number still counts: if load 4 is being read when load 5
    // is applied here, load 4 later finishes without being built.
    auto job = MakeJob(entry, std::move(missing));
    Apply(*job);
    return job->error;
}

void SceneManager::SetProgressCap(float cap) {
    cap_ = cap;
    for (auto& job : jobs_)
        if (job->handle) job->handle->cap_.store(cap);
}

bool SceneManager::IsReady(const Job& job) const {
    if (!job.handle) return true;
    return cap_ >= 0.9f && job.parsed.load(std::memory_order_acquire);
}

void SceneManager::EndFrame(World&) {
    if (jobs_.empty()) return;
    if (waitForWorkers_)
        for (auto& job : jobs_)
            if (job->worker.joinable()) job->worker.join();
    // Loads asked for while these are built join jobs_, so work from a snapshot.
    std::vector<Job*> ready;
    // The raw pointers stay valid when jobs_ grows, since only the unique_ptrs move; finished jobs
    // are erased at the very end.
    for (auto& job : jobs_)
        if (IsReady(*job)) ready.push_back(job.get());
    if (ready.empty()) return;
    Job* newest = *std::max_element(ready.begin(), ready.end(),
                                    [](Job* a, Job* b) { return a->seq < b->seq; });
    // Superseded loads are closed first. One by name never has its file read, so only a failed
    // lookup can show up as its error.
    for (Job* job : ready)
        if (job != newest) Finish(*job, job->error);
    if (newest->seq > lastAppliedSeq_) {
        Apply(*newest);
    } else {
        Finish(*newest, newest->error);
    }
    std::erase_if(jobs_, [](const std::unique_ptr<Job>& job) { return job->finished; });
}

void SceneManager::Apply(Job& job) {
    std::string err = job.error;
    if (err.empty() && !job.handle) {
        try {
            job.desc = SceneParser(job.root).ParseSceneFile(job.path, job.display);
        } catch (...) {
            err = CaughtError(job.display);
        }
    }
    if (err.empty()) {
        try {
            err = Build(job);
        } catch (...) {
            err = CaughtError(job.display);
        }
    }
    job.error = err;
    Finish(job, err);
}

std::string SceneManager::Build(const Job& job) {
    std::vector<const ObjectDesc*> roots;
    roots.reserve(job.desc.roots.size());
    for (auto& root : job.desc.roots) roots.push_back(&root);
    std::vector<SceneObject*> built;
    SceneBuilder builder(world_, "scene " + job.display);
    // A failure has to return before ClearScene, so that the running scene is still whole.
    if (std::string err = builder.Build(roots, built); !err.empty()) return err;
    world_.ClearScene();
    // Set ahead of Adopt and the listeners, so that code run by them already sees the new scene's
    // index and name.
    activeIndex_ = job.entry.index;
    activeName_ = job.entry.name;
    lastAppliedSeq_ = job.seq;
    world_.Adopt(built);
    // The copy also means that a listener added during the loop waits for the next load, and one
    // removed by another is still called this time.
    auto listeners = listeners_;  // a listener may remove itself
    for (auto& [id, listener] : listeners) listener();
    return {};
}

void SceneManager::Finish(Job& job, const std::string& error) {
    // The flag is raised just before the worker returns, so the thread may still be running; it
    // must be joined before the job is destroyed.
    if (job.worker.joinable()) job.worker.join();
    if (!error.empty()) Report(error);
    if (job.handle) {
        job.handle->error_ = error;
        job.handle->done_ = true;
    }
    job.finished = true;
}

void SceneManager::Report(const std::string& error) {
    Log::Write(error);
    lastError_ = error;
}

int SceneManager::AddSceneLoadedListener(std::function<void()> listener) {
    // Ids count up and are not reused, so a stale id removes nothing.
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace rb
