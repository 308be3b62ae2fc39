#pragma once
#include <atomic>
#include <string>

namespace rb {

/**
 * A scene load by build index in flight, shared between the SceneManager and whoever polls it.
 * Read it on the main thread.
 */
class AsyncLoad {
  public:
    explicit AsyncLoad(int sceneIndex) : index_(sceneIndex) {}
    AsyncLoad(const AsyncLoad&) = delete;
    AsyncLoad& operator=(const AsyncLoad&) = delete;

    /** Grows from 0 towards 0.9 while the file is read and parsed; 0.9 until built; 1 when done. */
    float Progress() const;
    /** True once the load is over: the new scene's objects are built (or the load failed). */
    bool IsDone() const { return done_; }
    /** The one-line error of a failed load; empty while running and after success. */
    const std::string& Error() const { return error_; }
    int SceneIndex() const { return index_; }

  private:
    friend class SceneManager;
    std::atomic<float> progress_{0};
    std::atomic<float> cap_{1};
    bool done_ = false;
    std::string error_;
    int index_;
};

}  // namespace rb
