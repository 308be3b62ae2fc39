/*
 * Turns a path, a class name and an operation name from scene JSON or scenario text into a bound
 * call, and runs it on demand. Both parsers pass their parts to Resolve, which finds the object,
 * and on to Bind, which picks the component and checks that it has the operation. Parsing reports
 * failure as a message, with an empty string for success. Invoke looks up target and operation
 * anew each time, since the target may be gone by then.
 */
#include "engine/ui/UiCall.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace rb {

bool UiCall::Invoke() const {
    Component* c = target.Get();
    if (!c) {
        Log::Write("button: the target of " + operation + " is gone");
        return false;
    }
    const OperationInfo* op = c->Class().FindOperation(operation);
    if (!op) {
        Log::Write("button: " + c->Class().name + " has no operation " + operation);
        return false;
    }
    op->invoke(*c);
    return true;
}

namespace {

// Writes to call only on success, so a failed bind leaves the earlier binding as it was. With a
// class name, the first component of that class decides: if it lacks the operation the search ends
// with an error. Without one, components lacking the operation are passed over.
std::string Bind(UiCall& call, SceneObject* obj, const std::string& component,
                 const std::string& operation) {
    for (auto& c : obj->Components()) {
        if (!component.empty() && c->Class().name != component) continue;
        if (!c->Class().FindOperation(operation)) {
            if (!component.empty()) return component + " has no operation " + operation;
            continue;
        }
        call.target.Reset(c.get());
        call.operation = operation;
        return {};
    }
    if (!component.empty()) return "the object has no " + component;
    return "no component of the object has an operation " + operation;
}

class UiCallType : public FieldType {
  public:
    std::string Name() const override { return "bound operation"; }

    std::string FromJson(void* f, JsonTree::Value v, RefResolver& refs) const override {
        JsonTree::Value target = v.Find("target");
        JsonTree::Value operation = v.Find("operation");
        if (!target.IsString() || !operation.IsString())
            return "expected {\"target\": path, \"component\": class, \"operation\": name}";
        // The class name is optional; left out, it becomes an empty string, which makes Bind
        // search by operation alone.
        JsonTree::Value component = v.Find("component");
        if (component && !component.IsString()) return "\"component\" must be a class name";
        return Resolve(*static_cast<UiCall*>(f), std::string(target.String()),
                       component ? std::string(component.String()) : std::string(),
                       std::string(operation.String()), refs);
    }

    std::string FromText(void* f, std::string_view text, RefResolver& refs) const override {
        std::string s(text);
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
        // Splitting at the last space lets the path itself contain spaces, and the dot must follow
        // that space, so a dot in the path does not count. "My HUD/Panel Menu.Open" gives path "My
        // HUD/Panel", component "Menu" and operation "Open".
        size_t space = s.rfind(' ');
        size_t dot = s.rfind('.');
        if (space == std::string::npos || dot == std::string::npos || dot < space)
            return "expected \"path Component.Operation\"";
        return Resolve(*static_cast<UiCall*>(f), s.substr(0, space),
                       s.substr(space + 1, dot - space - 1), s.substr(dot + 1), refs);
    }

    std::string ToText(const void* f) const override {
        auto& call = *static_cast<const UiCall*>(f);
        Component* c = call.target.Get();
        if (!c) return "none";
        // The same quoted form that FromText reads.
        return "\"" + c->Object().Path() + " " + c->Class().name + "." + call.operation + "\"";
    }

    void Copy(void* d, const void* s, const RefRemap& remap) const override {
        auto& from = *static_cast<const UiCall*>(s);
        auto& to = *static_cast<UiCall*>(d);
        to.operation = from.operation;
        // The target goes through the remap instead of being copied directly, so the copy points
        // at the component the remap names; an empty target stays empty.
        to.target.Reset(from.target ? remap.Map(from.target.Get()) : nullptr);
    }

  private:
    static std::string Resolve(UiCall& call, const std::string& path, const std::string& component,
                               const std::string& operation, RefResolver& refs) {
        SceneObject* obj = refs.Resolve(path);
        if (!obj) return "reference \"" + path + "\" resolves to nothing";
        std::string err = Bind(call, obj, component, operation);
        return err.empty() ? err : "reference \"" + path + "\": " + err;
    }
};

}  // namespace

const FieldType* UiCallFieldType() {
    static const UiCallType type;
    return &type;
}

}  // namespace rb
