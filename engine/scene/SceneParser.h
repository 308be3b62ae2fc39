#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonTree.h"
#include "engine/scene/SceneDescription.h"

namespace rb {

/**
 * Turns scene and prefab JSON into descriptions, expanding prefab instances and checking
 * structure, component classes and field names against the registry. Touches no World (only
 * the registry, filled at start-up), so it runs on a loader thread. Faults throw SceneError with
 * a one-line message.
 */
class SceneParser {
  public:
    /** Receives the share of the parse done so far, 0 … 1. */
    using ProgressFn = std::function<void(float)>;

    /** assetRoot locates prefabs; expanding lists prefabs being expanded around this parse. */
    explicit SceneParser(std::string assetRoot, std::vector<std::string> expanding = {});

    /** Reads and parses a scene file; messages start with "scene <displayName>: ". */
    SceneDescription ParseSceneFile(const std::string& path, const std::string& displayName,
                                    const ProgressFn& progress = {});
    /**
     * Parses a scene document ({"objects": [...]}); the result holds the prefab documents it
     * uses, not doc's own, which the caller keeps alive with it.
     */
    SceneDescription ParseScene(JsonTree::Value doc, const ProgressFn& progress = {});
    /** Parses the object entry of a prefab file; its reference paths start at its root. */
    ObjectDesc ParsePrefab(JsonTree::Value entry);
    /** The prefab documents that parsed values point into, each once. */
    const std::vector<std::shared_ptr<const JsonTree>>& Trees() const { return trees_; }

  private:
    /** Where an entry is written: its parent's path, its depth below the prefab root (-1 in a
     * scene). */
    struct Context {
        std::string parentPath;
        int depth = -1;
    };

    ObjectDesc ParseEntry(JsonTree::Value entry, const Context& ctx, size_t index);
    ObjectDesc ParsePlain(JsonTree::Value entry, const Context& ctx, const std::string& path);
    ObjectDesc ParseInstance(JsonTree::Value entry, const Context& ctx, const std::string& unnamed);
    void ParseObjectKeys(JsonTree::Value entry, const std::string& path, ObjectDesc& desc);
    void ParseComponents(JsonTree::Value list, const Context& ctx, const std::string& path,
                         ObjectDesc& desc);
    void ParseChildren(JsonTree::Value list, const Context& ctx, const std::string& path,
                       ObjectDesc& desc);
    FieldDesc ParseField(const ClassInfo& type, std::string_view fieldName, JsonTree::Value value,
                         int baseUp, const std::string& path);
    /** Overrides ("set") of a prefab instance: "[child/path/]Class.field" to value. */
    void ApplyOverrides(JsonTree::Value set, const Context& ctx, const std::string& path,
                        ObjectDesc& instance);
    void CheckPrefabValue(JsonTree::Value value, const std::string& where);
    /** The prefab's root, its documents added to trees_. */
    const ObjectDesc& Prefab(const std::string& name);

    std::string root_;
    std::vector<std::string> expanding_;
    std::unordered_map<std::string, std::shared_ptr<const SceneDescription>> memo_;
    std::vector<std::shared_ptr<const JsonTree>> trees_;
};

}  // namespace rb
