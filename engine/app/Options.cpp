/*
 * Reads the command line into an Options in one pass from left to right, then checks the
 * combinations. ParseOptions matches each word by name, takes a following value where one is
 * needed and has the small parsers check its form and range. The first fault ends the parse with a
 * message in error, and out then keeps what was set up to that point. When an option with a value
 * is repeated, the last one counts.
 */
#include "engine/app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace rb {

namespace {
// Accepts a whole number only if it fills all of s. from_chars skips no spaces and takes no plus
// sign, so " 5", "+5" and "5x" fail, as do the empty string and numbers too large for a long.
bool ParseLong(std::string_view s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads "H,V": "0.5,-1" gives the pair (0.5, -1). out is set only when both halves are good.
bool ParseHold(std::string_view s, std::optional<std::pair<float, float>>& out) {
    size_t comma = s.find(',');
    if (comma == std::string_view::npos) return false;
    char* end = nullptr;
    // strtof needs text that ends in a zero byte, which a piece of a string_view does not have,
    // hence the copies.
    std::string hs(s.substr(0, comma)), vs(s.substr(comma + 1));
    float h = std::strtof(hs.c_str(), &end);
    // The test for emptiness is needed besides *end: on "" strtof stops at the terminator, which
    // looks like a number read to its end.
    if (hs.empty() || *end) return false;
    float v = std::strtof(vs.c_str(), &end);
    // Written as a negated <= so that "nan", which strtof accepts, is refused too: each comparison
    // with NaN is false. The limits -1 and 1 themselves are allowed.
    if (vs.empty() || *end || !(std::fabs(h) <= 1) || !(std::fabs(v) <= 1)) return false;
    out = std::make_pair(h, v);
    return true;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails on its second
// half "720x2". w and h keep their old values on failure.
bool ParseSize(std::string_view s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    long lw, lh;
    if (!ParseLong(s.substr(0, x), lw) || !ParseLong(s.substr(x + 1), lh)) return false;
    // Checked while the numbers are still long, so the casts to int below cannot lose anything.
    if (lw < 64 || lh < 64 || lw > 16384 || lh > 16384) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}
}  // namespace

std::string UsageText() {
    return "usage: rollball [options]\n"
           "  --headless            no window and no sound; fixed frames of 1/60 s\n"
           "  --data-dir DIR        where progress is saved (default $XDG_DATA_HOME/rollball)\n"
           "  --fresh               start with an empty progress store (for tests)\n"
           "  --scene INDEX|NAME    open this scene after start-up\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write the last frame as a PNG (with --frames)\n"
           "  --scenario FILE       run a scenario script and exit with its result\n"
           "  --autopilot           play the level given with --scene along its route\n"
           "  --hold H,V            with --autopilot: hold the joystick at (H, V) for 120 s\n"
           "                        instead; exit 0 when that does not finish the level\n"
           "  --autopilot-keys      as --autopilot, steering by the arrow keys (a window shows "
           "it)\n"
           "  --ads always|never    fill of the built-in ad service\n"
           "  --seed N              seed of the random source (counted and scripted runs use 1)\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --quality low|medium|high|auto  rendering quality (default: the saved setting,\n"
           "                        or auto; counted runs draw at high)\n"
           "  --help                show this text\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next word as the value and moves i past it, so the loop does not read it as an
        // option. The word may begin with a dash, which --hold -1,0 depends on.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--fresh") {
            out.fresh = true;
        } else if (arg == "--autopilot") {
            out.autopilot = true;
        } else if (arg == "--autopilot-keys") {
            // Sets both flags, so code that asks for the autopilot need not know about the keys
            // variant.
            out.autopilot = out.autopilotKeys = true;
        } else if (arg == "--hold") {
            if (!value(v)) return false;
            if (!ParseHold(v, out.hold)) {
                error = "--hold takes H,V with both from -1 to 1, got \"" + v + "\"";
                return false;
            }
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
            // An empty name would quietly mean the player's real data folder.
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder name, got an empty one";
                return false;
            }
        } else if (arg == "--scene") {
            if (!value(out.scene)) return false;
        } else if (arg == "--scenario") {
            if (!value(out.scenario)) return false;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (arg == "--frames") {
            long n;
            if (!value(v)) return false;
            // 0 is allowed and means that the loop runs no frame at all; it is not the same as
            // leaving --frames out.
            if (!ParseLong(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got \"" + v + "\"";
                return false;
            }
            out.frames = n;
        } else if (arg == "--seed") {
            long n;
            if (!value(v)) return false;
            if (!ParseLong(v, n) || n < 0) {
                error = "--seed needs a whole number 0 or more, got \"" + v + "\"";
                return false;
            }
            // The sign was checked above, so the cast keeps the value. Setting it, even to 0,
            // marks the seed as given.
            out.seed = static_cast<uint64_t>(n);
        } else if (arg == "--ads") {
            if (!value(out.ads)) return false;
            if (out.ads != "always" && out.ads != "never") {
                error = "--ads takes always or never, got \"" + out.ads + "\"";
                return false;
            }
        } else if (arg == "--quality") {
            if (!value(out.quality)) return false;
            if (out.quality != "auto" && out.quality != "low" && out.quality != "medium" &&
                out.quality != "high") {
                error = "--quality takes low, medium, high or auto, got \"" + out.quality + "\"";
                return false;
            }
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.width, out.height)) {
                error = "--size takes WIDTHxHEIGHT, got \"" + v + "\"";
                return false;
            }
        } else {
            error = "unknown option \"" + std::string(arg) + "\" (see --help)";
            return false;
        }
    }
    // The combinations are checked after the loop so that options may come in either order. This
    // one covers --autopilot-keys as well, since that sets autopilot.
    if (out.autopilot && out.scene.empty()) {
        error = "--autopilot needs --scene";
        return false;
    }
    // Must be a check of its own: --autopilot-keys turns autopilot on, so the next test would let
    // --hold through with it.
    if (out.hold && out.autopilotKeys) {
        error = "--hold holds the joystick, not keys: use it with --autopilot";
        return false;
    }
    if (out.hold && !out.autopilot) {
        error = "--hold needs --autopilot";
        return false;
    }
    // A run without a frame count has no agreed last frame to write.
    if (!out.screenshot.empty() && !out.frames) {
        error = "--screenshot needs --frames";
        return false;
    }
    return true;
}

}  // namespace rb
