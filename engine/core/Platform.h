#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Module.h"

namespace rb {

/**
 * What the game asks of the operating system besides input and output: opening web addresses
 * and switching the window between fullscreen and windowed.
 */
class Platform : public Module {
  public:
    /** Hands the address to the system's browser; the outcome is not reported. */
    virtual void OpenUrl(const std::string& url) = 0;

    /** Fullscreen (the desktop's resolution) or windowed; listeners hear every change. */
    void SetFullscreen(bool on) {
        if (on == fullscreen_ || !ApplyFullscreen(on)) return;
        fullscreen_ = on;
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) listener(on);
    }
    bool IsFullscreen() const { return fullscreen_; }
    /** Called with the new state after each change; returns an id for RemoveFullscreenListener. */
    int AddFullscreenListener(std::function<void(bool)> listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveFullscreenListener(int id) {
        std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
    }

  protected:
    /** Switches the window; false when the system refused. */
    virtual bool ApplyFullscreen(bool on) = 0;

  private:
    bool fullscreen_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
};

/** Records opened addresses instead of opening them (headless runs and tests). */
class RecordingPlatform : public Platform {
  public:
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;

  protected:
    bool ApplyFullscreen(bool) override { return true; }
};

}  // namespace rb
