#pragma once
#include <string>
#include <vector>

#include "engine/core/Module.h"

namespace rb {

/** What the game asks of the operating system besides input and output: opening web addresses. */
class Platform : public Module {
  public:
    /** Hands the address to the system's browser; the outcome is not reported. */
    virtual void OpenUrl(const std::string& url) = 0;
};

/** Records opened addresses instead of opening them (headless runs and tests). */
class RecordingPlatform : public Platform {
  public:
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace rb
