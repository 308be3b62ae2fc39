/*
 * Loads prefab files into shared, immutable descriptions and caches them by path. Load checks the
 * name, compares the file's time and size with the cached entry, and parses only on a mismatch.
 * Parsing may call Load again for nested prefabs, with the list of names being expanded growing at
 * each level.
 */
#include "engine/scene/PrefabLibrary.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneParser.h"

namespace rb {

namespace {
struct Entry {
    std::filesystem::file_time_type stamp;
    std::uintmax_t size = 0;
    std::shared_ptr<const SceneDescription> desc;
};
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> byPath;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}
}  // namespace

std::string PrefabLibrary::FileOf(const std::string& assetRoot, const std::string& name) {
    return assetRoot + "/prefabs/" + name + ".json";
}

std::string PrefabLibrary::DisplayName(const std::string& name) {
    return "assets/prefabs/" + name + ".json";
}

std::shared_ptr<const SceneDescription> PrefabLibrary::Load(
    const std::string& assetRoot, const std::string& name,
    const std::vector<std::string>& expanding) {
    std::string prefix = "prefab " + DisplayName(name) + ": ";
    if (name.empty() || name.find("..") != std::string::npos)
        throw SceneError(prefix + "not a prefab name");
    // If a contains b and b contains a, the third call finds a in {a, b} and stops the endless
    // expansion.
    if (std::find(expanding.begin(), expanding.end(), name) != expanding.end())
        throw SceneError(prefix + "the prefab contains itself");
    std::string path = FileOf(assetRoot, name);
    std::error_code ec;
    auto stamp = std::filesystem::last_write_time(path, ec);
    // Skipped after a failure, since a successful call would clear ec and hide the first error.
    auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec) throw SceneError(prefix + "cannot read the file");

    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        auto it = cache.byPath.find(path);
        if (it != cache.byPath.end() && it->second.stamp == stamp && it->second.size == size)
            return it->second.desc;
    }
    // Expand outside the lock: nested prefabs come back here.
    std::shared_ptr<const SceneDescription> desc;
    try {
        auto tree = std::make_shared<JsonTree>(ReadJsonFile(path));
        tree->SetLabel(name);
        std::vector<std::string> inner = expanding;
        inner.push_back(name);
        SceneParser parser(assetRoot, std::move(inner));
        SceneDescription made;
        made.roots.push_back(parser.ParsePrefab(tree->Root()));
        made.trees = parser.Trees();
        // Field values point into the parsed documents, so the description must own this tree as
        // well as the parser's.
        made.trees.push_back(std::move(tree));
        desc = std::make_shared<const SceneDescription>(std::move(made));
    } catch (const SceneError& e) {
        throw SceneError(prefix + e.what());
    }
    std::lock_guard lock(cache.mutex);
    // Two threads may both miss and parse; the later store wins and both results stay valid. The
    // stamp was taken before reading, so a file changed meanwhile no longer matches and is read
    // again.
    cache.byPath[path] = Entry{stamp, size, desc};
    return desc;
}

}  // namespace rb
