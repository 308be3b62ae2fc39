/*
 * Reads the list of scenes and answers lookups by build index or name. Load parses each item with
 * ParseEntry and passes it to Add, which refuses duplicates, so entries from a file and entries
 * added directly obey the same rules. Errors travel as SceneError inside Load and leave it as a
 * message. Lookups scan the entries in order and return pointers into the vector.
 */
#include "engine/scene/SceneCatalogue.h"

#include <filesystem>

#include "engine/core/JsonTree.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneError.h"

namespace rb {

namespace {

SceneEntry ParseEntry(JsonTree::Value item, size_t i) {
    std::string where = "scenes[" + std::to_string(i) + "]: ";
    if (!item.IsObject()) throw SceneError(where + "expected an object");
    SceneEntry entry;
    for (JsonTree::Value value : item) {
        std::string_view key = value.Key();
        if (key == "index") {
            // IsInteger is needed besides FitsInt32, which would also accept the float 3.0.
            if (!value.IsInteger() || !value.FitsInt32() || value.Integer() < 0)
                throw SceneError(where + "\"index\": expected a build index (0 or more)");
            entry.index = static_cast<int>(value.Integer());
        } else if (key == "name") {
            if (!value.IsString() || value.String().empty())
                throw SceneError(where + "\"name\": expected a scene name");
            entry.name = std::string(value.String());
        } else if (key == "file") {
            if (!value.IsString() || value.String().empty())
                throw SceneError(where + "\"file\": expected a file name");
            entry.file = std::string(value.String());
        } else {
            // Unknown keys are refused, so a misspelt "indx" is reported instead of leaving the
            // scene without an index.
            throw SceneError(where + "unknown key \"" + std::string(key) + "\"");
        }
    }
    if (entry.file.empty()) throw SceneError(where + "missing \"file\"");
    // Done after the loop because the keys may come in any order; "level1.json" gives "level1".
    if (entry.name.empty()) entry.name = std::filesystem::path(entry.file).stem().string();
    return entry;
}

}  // namespace

std::string SceneCatalogue::Load(const std::string& path, const std::string& displayName) {
    entries_.clear();
    try {
        JsonTree tree = ReadJsonFile(path);
        JsonTree::Value list = tree.Root().Find("scenes");
        if (!tree.Root().IsObject() || !list || !list.IsArray())
            throw SceneError("expected {\"scenes\": [...]}");
        size_t i = 0;
        for (JsonTree::Value item : list) {
            // ParseEntry's own errors already carry the position; those returned by Add do not, so
            // it is put in front here.
            if (std::string err = Add(ParseEntry(item, i)); !err.empty())
                throw SceneError("scenes[" + std::to_string(i) + "]: " + err);
            ++i;
        }
    } catch (const SceneError& e) {
        // Drops the entries added before the fault, so a failed load leaves the catalogue empty,
        // not half filled.
        entries_.clear();
        return "catalogue " + displayName + ": " + e.what();
    } catch (const std::exception& e) {
        entries_.clear();
        return "catalogue " + displayName + ": " + e.what();
    }
    return {};
}

std::string SceneCatalogue::Add(SceneEntry entry) {
    // Negative indices are not compared, so several scenes may go without one.
    if (entry.index >= 0 && ByIndex(entry.index))
        return "build index " + std::to_string(entry.index) + " is listed twice";
    if (ByName(entry.name)) return "scene name \"" + entry.name + "\" is listed twice";
    // May move the storage, so pointers from ByIndex and ByName must not be kept across an Add or
    // Load.
    entries_.push_back(std::move(entry));
    return {};
}

const SceneEntry* SceneCatalogue::ByIndex(int index) const {
    // Without this, asking for -1 would return the first scene that has no index.
    if (index < 0) return nullptr;
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* SceneCatalogue::ByName(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace rb
