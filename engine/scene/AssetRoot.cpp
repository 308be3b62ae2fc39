/*
 * Decides which folder assets are read from and resolves names against it. AssetRoot tries its
 * candidates again on each call, apart from the installed folder, which is looked up once.
 * FindAsset and AssetDisplayName both go through it, so an override changes their results too. The
 * override is shared state, touched only under its mutex.
 */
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
/** The assets an installed game carries: <prefix>/share/rollball/assets beside <prefix>/bin. */
std::string InstalledAssets() {
    std::error_code ec;
    // The Linux link to the running binary: /opt/game/bin/rollball leads to
    // /opt/game/share/rollball/assets. A failed read returns empty and the search moves on.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    std::filesystem::path assets = exe.parent_path().parent_path() / "share/rollball/assets";
    return std::filesystem::is_directory(assets, ec) ? assets.string() : std::string();
}

// The size test keeps a lone "/" intact.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::string AssetRoot() {
    {
        std::lock_guard lock(OverrideMutex());
        // The return copies the string while the lock is still held.
        if (!Override().empty()) return Override();
    }
    if (const char* env = std::getenv("ROLLBALL_ASSETS"); env && *env)
        return WithoutTrailingSlash(env);
    static const std::string installed = InstalledAssets();
    if (!installed.empty()) return installed;
#ifdef ROLLBALL_SOURCE_DIR
    std::string source = std::string(ROLLBALL_SOURCE_DIR) + "/assets";
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec)) return source;
#endif
    return "./assets";
}

std::string FindAsset(const std::string& relative) {
    std::error_code ec;
    std::string inTree = AssetRoot() + "/" + relative;
    if (std::filesystem::exists(inTree, ec)) return inTree;
#ifdef ROLLBALL_GENERATED_DIR
    std::string built = std::string(ROLLBALL_GENERATED_DIR) + "/" + relative;
    if (std::filesystem::exists(built, ec)) return built;
#endif
    return {};
}

void SetAssetRoot(std::string path) {
    std::lock_guard lock(OverrideMutex());
    Override() = WithoutTrailingSlash(std::move(path));
}

std::string AssetDisplayName(const std::string& path) {
    std::string root = AssetRoot() + "/";
    // The root ends in a slash here, so a sibling folder such as "assets2" does not match.
    if (path.compare(0, root.size(), root) == 0) return "assets/" + path.substr(root.size());
    return path;
}

}  // namespace rb
