/*
 * Walks a scene or prefab document recursively and turns it into ObjectDesc trees. ParseScene and
 * ParsePrefab differ in the Context they start with, and both go through ParseEntry, which hands
 * an entry to ParsePlain or ParseInstance. An instance begins as a copy of the prefab's
 * description, on which the entry's own keys are laid. Field values are not converted here: they
 * keep pointing into the JSON, so the documents collected in trees_ must stay alive as long as the
 * result.
 */
#include "engine/scene/SceneParser.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Layers.h"
#include "engine/core/ReflectTypes.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/PrefabFieldType.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneError.h"

namespace rb {

using Value = JsonTree::Value;

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
std::string ObjectPrefix(const std::string& path) {
    return "object " + Quoted(path) + ": ";
}
// Joins object paths: "Level" and "Door" give "Level/Door". An empty parent is the top of the
// scene, and an empty name means the parent itself, as for an override without a child path.
std::string JoinPath(const std::string& parent, std::string_view name) {
    if (parent.empty()) return std::string(name);
    if (name.empty()) return parent;
    std::string out;
    out.reserve(parent.size() + 1 + name.size());
    out.append(parent).append(1, '/').append(name);
    return out;
}
std::string IndexName(size_t i) {
    return "[" + std::to_string(i) + "]";
}

[[noreturn]] void Fail(const std::string& message) {
    throw SceneError(message);
}

void CheckKeys(Value entry, std::initializer_list<std::string_view> allowed,
               const std::string& path) {
    for (Value member : entry) {
        bool known = false;
        for (std::string_view key : allowed) known = known || member.Key() == key;
        if (!known) Fail(ObjectPrefix(path) + "unknown key " + Quoted(member.Key()));
    }
}

class NoRefs : public RefResolver {
  public:
    SceneObject* Resolve(std::string_view) override { return nullptr; }
};

Vec3 ReadVec3(Value v, const std::string& path, const char* key) {
    if (v.IsArray() && v.Size() == 3) {
        Vec3 out{0, 0, 0};
        int i = 0;
        for (Value element : v) {
            // Leaving early keeps i below 3, which sends [1, "x", 3] on to the error below with i
            // at 1.
            if (!element.FitsFloat()) break;
            out[i++] = static_cast<float>(element.Number());
        }
        if (i == 3) return out;
    }
    // The field type words the message, as it does for vector fields.
    Vec3 unused{0, 0, 0};
    // Only the message is wanted: FromJson gets a throwaway vector and a resolver that finds
    // nothing, and Fail follows even if it accepts the value.
    NoRefs refs;
    std::string err = Vec3FieldType()->FromJson(&unused, v, refs);
    Fail(ObjectPrefix(path) + Quoted(key) + ": " +
         (err.empty() ? "expected an array of 3 numbers" : err));
}

/** A layer by index or by name (engine/core/Layers.h). */
int ReadLayer(Value v, const std::string& path) {
    std::string where = ObjectPrefix(path) + "\"layer\": ";
    if (v.IsString()) {
        int layer = Layers::FromName(v.String());
        if (layer < 0) Fail(where + "unknown layer " + Quoted(v.String()));
        return layer;
    }
    if (!v.IsInteger() || v.Integer() < 0 || v.Integer() >= Layers::kCount)
        Fail(where + "expected a layer name or an index 0 to " +
             std::to_string(Layers::kCount - 1) + ", got " +
             (v.IsNumber() ? v.Text() : v.Describe()));
    return static_cast<int>(v.Integer());
}

bool HoldsPrefabs(const FieldType* type) {
    // Follows element types inwards, so a list of prefabs, or a list of such lists, counts too.
    for (; type; type = type->Element())
        if (dynamic_cast<const PrefabFieldType*>(type)) return true;
    return false;
}

}  // namespace

SceneParser::SceneParser(std::string assetRoot, std::vector<std::string> expanding)
    : root_(std::move(assetRoot)), expanding_(std::move(expanding)) {}

SceneDescription SceneParser::ParseSceneFile(const std::string& path,
                                             const std::string& displayName,
                                             const ProgressFn& progress) {
    try {
        auto tree = std::make_shared<const JsonTree>(ReadJsonFile(path));
        if (progress) progress(0.3f);
        // Reading the file counts as the first 0.3, so half the objects parsed is reported as
        // 0.65.
        SceneDescription desc = ParseScene(tree->Root(), [&](float done) {
            if (progress) progress(0.3f + 0.7f * done);
        });
        // ParseScene adds only prefab documents; without the scene's own tree the field values
        // would dangle after the return.
        desc.trees.push_back(std::move(tree));
        return desc;
    } catch (const SceneError& e) {
        // Only SceneError gets the prefix; other exceptions, such as running out of memory, pass
        // through to the caller.
        Fail("scene " + displayName + ": " + e.what());
    }
}

SceneDescription SceneParser::ParseScene(Value doc, const ProgressFn& progress) {
    if (!doc.IsObject()) Fail("expected an object with \"objects\", got " + doc.Describe());
    for (Value member : doc)
        if (member.Key() != "objects") Fail("unknown key " + Quoted(member.Key()));
    Value objects = doc.Find("objects");
    if (!objects) Fail("missing \"objects\"");
    if (!objects.IsArray()) Fail("\"objects\": expected an array, got " + objects.Describe());
    SceneDescription out;
    out.roots.reserve(objects.Size());
    Context top;
    size_t i = 0;
    for (Value entry : objects) {
        out.roots.push_back(ParseEntry(entry, top, i++));
        // Reports every 64 objects and at the end: 150 objects report at 64, 128 and 150. An empty
        // array never gets here, so there is no division by zero.
        if (progress && (i % 64 == 0 || i == objects.Size()))
            progress(static_cast<float>(i) / static_cast<float>(objects.Size()));
    }
    out.trees = trees_;
    return out;
}

ObjectDesc SceneParser::ParsePrefab(Value entry) {
    Context ctx;
    // Depth 0 marks the prefab's root; from here ParseChildren counts levels, which it does not do
    // in a scene.
    ctx.depth = 0;
    return ParseEntry(entry, ctx, 0);
}

ObjectDesc SceneParser::ParseEntry(Value entry, const Context& ctx, size_t index) {
    auto unnamed = [&] { return JoinPath(ctx.parentPath, IndexName(index)); };
    if (!entry.IsObject())
        Fail(ObjectPrefix(unnamed()) + "expected an object, got " + entry.Describe());
    // The instance branch comes before the name check because an instance may leave its name to
    // the prefab.
    if (entry.Find("prefab")) return ParseInstance(entry, ctx, unnamed());
    Value name = entry.Find("name");
    if (!name) Fail(ObjectPrefix(unnamed()) + "missing \"name\"");
    if (!name.IsString())
        Fail(ObjectPrefix(unnamed()) + "\"name\": expected a string, got " + name.Describe());
    return ParsePlain(entry, ctx, JoinPath(ctx.parentPath, name.String()));
}

ObjectDesc SceneParser::ParsePlain(Value entry, const Context& ctx, const std::string& path) {
    CheckKeys(entry,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "components",
               "children"},
              path);
    ObjectDesc desc;
    // ParseEntry has already made sure that the name exists and is a string.
    desc.name = std::string(entry.Find("name").String());
    ParseObjectKeys(entry, path, desc);
    if (Value c = entry.Find("components")) ParseComponents(c, ctx, path, desc);
    if (Value c = entry.Find("children")) ParseChildren(c, ctx, path, desc);
    return desc;
}

ObjectDesc SceneParser::ParseInstance(Value entry, const Context& ctx, const std::string& unnamed) {
    Value prefab = entry.Find("prefab");
    if (!prefab.IsString())
        Fail(ObjectPrefix(unnamed) + "\"prefab\": expected a prefab name, got " +
             prefab.Describe());
    Value name = entry.Find("name");
    if (name && !name.IsString())
        Fail(ObjectPrefix(unnamed) + "\"name\": expected a string, got " + name.Describe());
    std::string path = name ? JoinPath(ctx.parentPath, name.String()) : unnamed;

    ObjectDesc desc;
    try {
        // Copies the description, since the one Prefab returns is shared by later instances of the
        // same prefab.
        desc = Prefab(std::string(prefab.String()));
    } catch (const SceneError& e) {
        Fail(ObjectPrefix(path) + e.what());
    }
    if (name) desc.name = std::string(name.String());
    // Now that desc has a name, even one taken from the prefab, messages can use it: "Level/[2]"
    // becomes "Level/Coin" when the prefab's root is called Coin.
    path = JoinPath(ctx.parentPath, desc.name);
    CheckKeys(entry,
              {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale",
               "components", "children", "set"},
              path);
    ParseObjectKeys(entry, path, desc);
    if (Value c = entry.Find("components")) ParseComponents(c, ctx, path, desc);
    if (Value c = entry.Find("children")) ParseChildren(c, ctx, path, desc);
    // Overrides come last, so they can reach components and children that this entry added just
    // above.
    if (Value o = entry.Find("set")) ApplyOverrides(o, ctx, path, desc);
    return desc;
}

// Writes only the keys that are present. For an instance, desc already holds the prefab's values,
// and missing keys leave them as they are.
void SceneParser::ParseObjectKeys(Value entry, const std::string& path, ObjectDesc& desc) {
    auto where = [&] { return ObjectPrefix(path); };
    if (Value v = entry.Find("tag")) {
        if (!v.IsString()) Fail(where() + "\"tag\": expected a string, got " + v.Describe());
        desc.tag = std::string(v.String());
    }
    if (Value v = entry.Find("layer")) desc.layer = ReadLayer(v, path);
    if (Value v = entry.Find("active")) {
        if (!v.IsBoolean())
            Fail(where() + "\"active\": expected true or false, got " + v.Describe());
        desc.active = v.Boolean();
    }
    if (Value v = entry.Find("position")) desc.position = ReadVec3(v, path, "position");
    if (Value v = entry.Find("rotation"))
        desc.rotation = QuatFromEuler(ReadVec3(v, path, "rotation"));
    if (Value v = entry.Find("scale")) desc.scale = ReadVec3(v, path, "scale");
}

void SceneParser::ParseComponents(Value list, const Context& ctx, const std::string& path,
                                  ObjectDesc& desc) {
    if (!list.IsArray())
        Fail(ObjectPrefix(path) + "\"components\": expected an array, got " + list.Describe());
    // Adds to what is there: an instance's own components follow those of its prefab.
    desc.components.reserve(desc.components.size() + list.Size());
    size_t i = 0;
    for (Value c : list) {
        auto at = [&] { return ObjectPrefix(path) + "components" + IndexName(i) + ": "; };
        if (!c.IsObject()) Fail(at() + "expected an object, got " + c.Describe());
        Value type = c.Find("type");
        if (!type) Fail(at() + "missing \"type\"");
        if (!type.IsString())
            Fail(at() + "\"type\": expected a class name, got " + type.Describe());
        const ClassInfo* info = Registry::Global().Find(type.String());
        if (!info) Fail(ObjectPrefix(path) + "unknown component " + Quoted(type.String()));
        ComponentDesc comp;
        comp.type = info;
        // "type" was found above, so the size is at least 1 and the subtraction cannot wrap.
        comp.fields.reserve(c.Size() - 1);
        for (Value member : c)
            if (member.Key() != "type")
                comp.Set(ParseField(*info, member.Key(), member, ctx.depth, path));
        desc.components.push_back(std::move(comp));
        ++i;
    }
}

void SceneParser::ParseChildren(Value list, const Context& ctx, const std::string& path,
                                ObjectDesc& desc) {
    if (!list.IsArray())
        Fail(ObjectPrefix(path) + "\"children\": expected an array, got " + list.Describe());
    // A scene keeps -1 at every level, while in a prefab the depth grows by one: a grandchild of
    // the root gets 2.
    Context inner{path, ctx.depth < 0 ? -1 : ctx.depth + 1};
    desc.children.reserve(desc.children.size() + list.Size());
    size_t i = 0;
    for (Value entry : list) desc.children.push_back(ParseEntry(entry, inner, i++));
}

// Checks the field's name and stores its value unconverted, together with baseUp, which says how
// many levels the object lies below the prefab's root, or -1 in a scene. Of the value, only prefab
// names are checked.
FieldDesc SceneParser::ParseField(const ClassInfo& type, std::string_view fieldName, Value value,
                                  int baseUp, const std::string& path) {
    auto where = [&] {
        return ObjectPrefix(path) + "field " + Quoted(type.name + "." + std::string(fieldName)) +
               ": ";
    };
    const FieldInfo* field = type.FindField(fieldName);
    if (!field) Fail(where() + "no such field");
    if (field->staticAddress) Fail(where() + "a class-wide value is not set from scene files");
    if (HoldsPrefabs(field->type)) CheckPrefabValue(value, where());
    return FieldDesc{field, value, baseUp};
}

// Goes into nested arrays; empty strings and values of other kinds pass through unchecked.
void SceneParser::CheckPrefabValue(Value value, const std::string& where) {
    // Read named prefabs here, on the loader's thread, so the build finds them cached.
    if (value.IsArray()) {
        for (Value element : value) CheckPrefabValue(element, where);
    } else if (value.IsString() && !value.String().empty()) {
        try {
            // The result is dropped; the call is made to memoise the prefab, add its documents to
            // trees_ and report its faults under this field's name.
            Prefab(std::string(value.String()));
        } catch (const SceneError& e) {
            Fail(where + e.what());
        }
    }
}

void SceneParser::ApplyOverrides(Value set, const Context& ctx, const std::string& path,
                                 ObjectDesc& instance) {
    if (!set.IsObject())
        Fail(ObjectPrefix(path) + "\"set\": expected an object, got " + set.Describe());
    for (Value item : set) {
        std::string_view key = item.Key();
        std::string where = ObjectPrefix(path) + "override " + Quoted(key) + ": ";
        // Splits at the last slash and the first dot after it: "Arm/Hand/Light.range" gives
        // childPath "Arm/Hand", class "Light" and field "range".
        size_t slash = key.rfind('/');
        std::string childPath(slash == std::string_view::npos ? std::string_view()
                                                              : key.substr(0, slash));
        std::string_view member = slash == std::string_view::npos ? key : key.substr(slash + 1);
        size_t dot = member.find('.');
        // Refuses a missing dot, an empty class as in ".range" and an empty field as in "Light.".
        if (dot == std::string_view::npos || dot == 0 || dot + 1 == member.size())
            Fail(where + "expected [child/path/]Class.field");

        ObjectDesc* target = &instance;
        int depth = 0;
        // Steps down one child per path part. For "Arm/Hand", start goes 0, 4, 9 and stops past
        // the size of 8, with depth at 2; an empty childPath skips the loop and targets the
        // instance itself.
        for (size_t start = 0; start <= childPath.size() && !childPath.empty();) {
            size_t end = childPath.find('/', start);
            if (end == std::string::npos) end = childPath.size();
            std::string_view part = std::string_view(childPath).substr(start, end - start);
            start = end + 1;
            if (part.empty() || part == ".") continue;
            // Among children with the same name, the first wins.
            ObjectDesc* next = nullptr;
            for (auto& child : target->children)
                if (child.name == part) {
                    next = &child;
                    break;
                }
            if (!next) Fail(where + "no object " + Quoted(childPath) + " in the instance");
            target = next;
            ++depth;
        }
        std::string_view className = member.substr(0, dot);
        const ClassInfo* type = Registry::Global().Find(className);
        if (!type) Fail(where + "unknown component " + Quoted(className));
        ComponentDesc* comp = nullptr;
        for (auto& c : target->components)
            if (c.type == type) {
                comp = &c;
                break;
            }
        std::string targetPath = JoinPath(path, childPath);
        if (!comp)
            Fail(where + "object " + Quoted(targetPath) + " has no " + std::string(className));
        // The override is written in the enclosing file, so its depth counts from that file's
        // root: an instance at depth 1 with a target two levels down gives 3.
        int baseUp = ctx.depth < 0 ? -1 : ctx.depth + depth;
        comp->Set(ParseField(*type, member.substr(dot + 1), item, baseUp, targetPath));
    }
}

// The returned reference points into a description that memo_ keeps, so it holds as long as the
// parser does.
const ObjectDesc& SceneParser::Prefab(const std::string& name) {
    if (auto it = memo_.find(name); it != memo_.end()) return it->second->roots.front();
    auto desc = PrefabLibrary::Load(root_, name, expanding_);
    memo_[name] = desc;
    // Prefabs may share documents, so a tree already listed is skipped.
    for (auto& tree : desc->trees)
        if (std::find(trees_.begin(), trees_.end(), tree) == trees_.end()) trees_.push_back(tree);
    return desc->roots.front();
}

}  // namespace rb
