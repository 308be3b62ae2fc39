#include "engine/scene/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace rb {

namespace {
std::mutex& OverrideMutex() {
    static std::mutex m;
    return m;
}
std::string& Override() {
    static std::string path;
    return path;
}
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::string AssetRoot() {
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) return Override();
    }
    if (const char* env = std::getenv("ROLLBALL_ASSETS"); env && *env)
        return WithoutTrailingSlash(env);
#ifdef ROLLBALL_SOURCE_DIR
    std::string source = std::string(ROLLBALL_SOURCE_DIR) + "/assets";
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec)) return source;
#endif
    return "./assets";
}

void SetAssetRoot(std::string path) {
    std::lock_guard lock(OverrideMutex());
    Override() = WithoutTrailingSlash(std::move(path));
}

std::string AssetDisplayName(const std::string& path) {
    std::string root = AssetRoot() + "/";
    if (path.compare(0, root.size(), root) == 0) return "assets/" + path.substr(root.size());
    return path;
}

}  // namespace rb
