/*
 * Builds the data folder path from environment variables, read afresh on each call.
 */
#include "engine/store/DataDir.h"

#include <cstdlib>

namespace rb {

namespace {
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, from which no std::string may be built.
    return value ? value : "";
}
}  // namespace

std::string DefaultDataDir() {
    std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/rollball";
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home + "/.local/share/rollball";
    return "./rollball-data";
}

}  // namespace rb
