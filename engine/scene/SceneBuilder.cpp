/*
 * Builds object descriptions into staged objects in two passes. Create makes the whole hierarchy
 * with its components and records each description beside its object; SetFields then walks those
 * records and fills in the values, resolving references through PathResolver. The first error
 * stops the build and discards the staged roots. Prefab fields can also be checked by building
 * their prefab with a second SceneBuilder that shares the set of descriptions already checked.
 */
#include "engine/scene/SceneBuilder.h"

#include <string_view>
#include <unordered_map>

#include "engine/core/ReflectTypes.h"
#include "engine/core/World.h"
#include "engine/scene/PrefabFieldType.h"
#include "engine/scene/PrefabLibrary.h"

namespace rb {

namespace {

/** Reference paths from a base object, or from the built top level when there is none. */
class PathResolver : public RefResolver {
  public:
    explicit PathResolver(const std::vector<SceneObject*>& roots) : roots_(roots) {}
    SceneObject* base = nullptr;

    SceneObject* Resolve(std::string_view path) override {
        if (base) return base->FindChild(path);
        // Indexed on first use, so a build without top-level references never pays for it.
        if (byName_.empty()) Index();
        size_t slash = path.find('/');
        // "Arena/Ball" splits into head "Arena" and rest "Ball"; without a slash the rest is
        // empty.
        std::string_view head = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto it = byName_.find(head);
        if (it == byName_.end()) return nullptr;
        // Like World::FindPath: the first root of that name that has the rest of the path.
        for (auto* root : it->second)
            if (SceneObject* found = root->FindChild(rest)) return found;
        return nullptr;
    }

  private:
    void Index() {
        for (auto* root : roots_) byName_[root->Name()].push_back(root);
    }
    const std::vector<SceneObject*>& roots_;
    // The keys are views of the roots' names, so no root may be renamed while the resolver is in
    // use.
    std::unordered_map<std::string_view, std::vector<SceneObject*>> byName_;
};

// Gives null when the chain of parents ends before levels steps.
SceneObject* Up(SceneObject* obj, int levels) {
    for (int i = 0; i < levels && obj; ++i) obj = obj->Parent();
    return obj;
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, std::string source, bool checkPrefabs)
    : world_(world),
      source_(std::move(source)),
      checkPrefabs_(checkPrefabs),
      checked_(std::make_shared<std::unordered_set<const SceneDescription*>>()) {}

std::string SceneBuilder::Build(const std::vector<const ObjectDesc*>& roots,
                                std::vector<SceneObject*>& built) {
    made_.clear();
    roots_.clear();
    roots_.reserve(roots.size());
    for (const ObjectDesc* desc : roots) roots_.push_back(&Create(*desc, nullptr));
    std::string err = SetFields();
    if (!err.empty()) {
        // Only the roots are passed, as the other staged objects hang below them.
        world_.DiscardStaged(roots_);
        roots_.clear();
        made_.clear();
        return source_ + ": " + err;
    }
    built = roots_;
    return {};
}

SceneObject& SceneBuilder::Create(const ObjectDesc& desc, SceneObject* parent) {
    SceneObject& obj = world_.CreateStaged(desc.name, parent);
    obj.SetTag(desc.tag);
    obj.SetLayer(desc.layer);
    obj.SetActive(desc.active);
    obj.SetLocalPosition(desc.position);
    obj.SetLocalRotation(desc.rotation);
    obj.SetLocalScale(desc.scale);
    for (auto& comp : desc.components) obj.AddComponent(*comp.type);
    // Recorded before the children, so fields are later set parent first.
    made_.emplace_back(&desc, &obj);
    for (auto& child : desc.children) Create(child, &obj);
    return obj;
}

std::string SceneBuilder::SetFields() {
    PathResolver refs(roots_);
    for (auto& [desc, obj] : made_) {
        for (size_t i = 0; i < desc->components.size(); ++i) {
            // Pairs components by position, which relies on Create having added them in
            // description order and on nothing else adding any in between.
            Component* target = obj->Components()[i].get();
            for (const FieldDesc& value : desc->components[i].fields) {
                // With baseUp 0 paths start at obj, with 1 at its parent; -1 leaves base null,
                // which makes Resolve search the top level.
                refs.base = value.baseUp < 0 ? nullptr : Up(obj, value.baseUp);
                void* address = value.field->Address(target);
                std::string err = value.field->type->FromJson(address, value.value, refs);
                if (err.empty() && checkPrefabs_) err = CheckPrefabs(*value.field->type, address);
                if (err.empty()) continue;
                std::string where = "object \"" + obj->Path() + "\": field \"" +
                                    target->Class().name + "." + value.field->name + "\": " + err;
                // Values from a nested prefab carry that document's label, so the message names
                // the file to edit.
                if (const std::string& prefab = value.value.Tree().Label(); !prefab.empty())
                    where += " (set in prefab \"" + prefab + "\")";
                return where;
            }
        }
    }
    return {};
}

// Descends through list elements until it reaches a Prefab, adding the position on the way out: a
// fault in the third element reads "[2]: ...".
std::string SceneBuilder::CheckPrefabs(const FieldType& type, void* value) {
    if (const FieldType* element = type.Element()) {
        for (size_t i = 0, n = type.Size(value); i < n; ++i)
            if (std::string err = CheckPrefabs(*element, type.At(value, i)); !err.empty())
                return "[" + std::to_string(i) + "]: " + err;
        return {};
    }
    if (!dynamic_cast<const PrefabFieldType*>(&type)) return {};
    const Prefab& prefab = *static_cast<const Prefab*>(value);
    // The description is marked before its trial build, so prefabs whose fields name each other
    // end the recursion, and one named by many fields is built once.
    if (!prefab || !checked_->insert(prefab.desc.get()).second) return {};
    SceneBuilder trial(world_, "prefab " + PrefabLibrary::DisplayName(prefab.name));
    // Sharing the set extends that rule to the prefabs met inside the trial.
    trial.checked_ = checked_;
    std::vector<SceneObject*> built;
    std::string err = trial.Build({&prefab.desc->roots.front()}, built);
    // A failed Build has already discarded its objects, so only success needs this.
    if (err.empty()) world_.DiscardStaged(built);
    return err;
}

}  // namespace rb
