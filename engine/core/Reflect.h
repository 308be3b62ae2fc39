#pragma once
// The reflection table of a component class: its fields and operations, listed once in its
// Reflect function and shared by the scene loader, buttons, the scheduler and scenarios.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonTree.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rb {

class Component;
class SceneObject;

/** Finds the objects that references in scene data or scenario text name by path. */
class RefResolver {
  public:
    virtual ~RefResolver() = default;
    /** The object at path, or nullptr. */
    virtual SceneObject* Resolve(std::string_view path) = 0;
};

/** Maps objects of a copied template to their copies (Instantiate); others map to themselves. */
class RefRemap {
  public:
    virtual ~RefRemap() = default;
    virtual SceneObject* Map(SceneObject* original) const = 0;
    virtual Component* Map(Component* original) const = 0;
};

/** How one C++ field type is read from scene data, shown, parsed, compared and copied. */
class FieldType {
  public:
    virtual ~FieldType() = default;
    /** A short name for messages, e.g. "number" or "reference to Text". */
    virtual std::string Name() const = 0;
    /** Sets *field from a value of scene data; returns an error message, empty on success. */
    virtual std::string FromJson(void* field, JsonTree::Value value, RefResolver& refs) const = 0;
    /** Sets *field from scenario text (numbers, true/false, "quoted strings", paths). */
    virtual std::string FromText(void* field, std::string_view text, RefResolver& refs) const = 0;
    /** The value as scenario text. */
    virtual std::string ToText(const void* field) const = 0;
    virtual void Copy(void* dst, const void* src, const RefRemap& remap) const = 0;
    /** Element type for arrays, else nullptr. */
    virtual const FieldType* Element() const { return nullptr; }
    virtual size_t Size(const void*) const { return 0; }
    virtual void* At(void*, size_t) const { return nullptr; }
};

/** FieldTraits<T>::Get() gives the FieldType of T; modules specialise it for their own types. */
template <class T, class Enable = void>
struct FieldTraits;

/** A reflected field: at an offset in each instance, or at a fixed address when class-wide. */
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::ptrdiff_t offset = 0;
    void* staticAddress = nullptr;
    /** Class-wide fields only: puts back the value the field had when its class was registered. */
    std::function<void()> resetClassWide;
    void* Address(Component* instance) const;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&)> invoke;
};

/**
 * Bits of the hooks a class overrides, so the frame loop calls only those; kHookPointer marks a
 * class that handles pointer presses, which the user interface routes to it.
 */
enum HookBits : uint32_t { kHookFrame = 1, kHookPhysicsStep = 2, kHookPointer = 4 };

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component&)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    uint32_t hooks = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view opName) const;
};

/** Collects the fields and operations a component lists in its Reflect function. */
class Reflector {
  public:
    Reflector(ClassInfo& info, Component* prototype) : info_(info), base_(prototype) {}

    template <class T>
    void Field(const char* name, T& field) {
        AddField(name, FieldTraits<T>::Get(), &field, false);
    }
    /**
     * A class-wide (static) value, addressed like a field. Its value now, at registration, is
     * its initial one: every new World puts it back (Registry::ResetClassWideValues).
     */
    template <class T>
    void Static(const char* name, T& field) {
        AddField(name, FieldTraits<T>::Get(), &field, true);
        info_.fields.back().resetClassWide = [&field, initial = field] { field = initial; };
    }
    template <class C>
    void Operation(const char* name, void (C::*fn)()) {
        info_.operations.push_back({name, [fn](Component& c) { (static_cast<C&>(c).*fn)(); }});
    }
    /** An operation given as a function of the component, for numbered families of buttons. */
    template <class C>
    void Operation(const std::string& name, std::function<void(C&)> fn) {
        info_.operations.push_back({name, [fn](Component& c) { fn(static_cast<C&>(c)); }});
    }

  private:
    void AddField(const char* name, const FieldType* type, void* address, bool isStatic);
    ClassInfo& info_;
    Component* base_;
};

/** Component classes by name and by C++ type. Registration is explicit, one file per folder. */
class Registry {
  public:
    static Registry& Global();

    template <class T>
    ClassInfo& Register(const std::string& name);

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class T>
    const ClassInfo& Of() const;

    /** Puts every class-wide field of every class back to its initial value. */
    void ResetClassWideValues() const;

  private:
    ClassInfo& Add(std::unique_ptr<ClassInfo> info);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

[[noreturn]] void FailUnregistered(const char* typeName);

}  // namespace rb
