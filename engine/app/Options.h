#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace rb {

/** Command-line options of the rollball executable. */
struct Options {
    bool headless = false;
    bool help = false;
    bool fresh = false;  // start from an empty store (tests)
    bool autopilot = false;
    bool autopilotKeys = false;  // the autopilot steers by the arrow keys, not the joystick
    std::optional<std::pair<float, float>> hold;  // with autopilot: hold the joystick at (h, v)
    std::string dataDir;                          // empty: the default data folder
    std::string scene;                            // build index or name to open after start-up
    std::optional<long> frames;
    std::string scenario;
    std::string screenshot;
    std::string ads;               // "", "always" or "never"
    std::string quality;           // "", "auto", "low", "medium" or "high"
    std::optional<uint64_t> seed;  // the random source's seed; unset: fixed in counted runs
    int width = 1280;
    int height = 720;
};

/** Parses argv; on a bad argument returns false with a one-line error. */
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);

std::string UsageText();

}  // namespace rb
