/*
 * Builds and searches the tables that describe component classes. A Reflector fills a ClassInfo
 * from a prototype instance, the Registry takes ownership and indexes it by name and type, and
 * FieldInfo::Address later turns an entry into a location in a real component. A lookup without a
 * match returns null.
 */
#include "engine/core/Reflect.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"

namespace rb {

void* FieldInfo::Address(Component* instance) const {
    if (staticAddress) return staticAddress;
    return reinterpret_cast<char*>(instance) + offset;
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view opName) const {
    for (auto& op : operations)
        if (op.name == opName) return &op;
    return nullptr;
}

void Reflector::AddField(const char* name, const FieldType* type, void* address, bool isStatic) {
    FieldInfo f;
    f.name = name;
    f.type = type;
    if (isStatic) {
        f.staticAddress = address;
    } else {
        // The distance from the prototype's start holds for other instances of the class too, so
        // address must lie inside that prototype.
        f.offset = reinterpret_cast<char*>(address) - reinterpret_cast<char*>(base_);
    }
    info_.fields.push_back(std::move(f));
}

Registry& Registry::Global() {
    static Registry registry;
    return registry;
}

ClassInfo& Registry::Add(std::unique_ptr<ClassInfo> info) {
    if (auto it = byName_.find(info->name); it != byName_.end()) {
        // Registering the same class twice (two test fixtures) keeps the first table.
        return *it->second;
    }
    // Taken before the move empties info; the object itself stays put when classes_ grows, so both
    // maps can keep this pointer.
    ClassInfo* raw = info.get();
    classes_.push_back(std::move(info));
    byName_[raw->name] = raw;
    byType_[raw->type] = raw;
    return *raw;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void Registry::ResetClassWideValues() const {
    // Fields held per instance have an empty resetClassWide and are skipped.
    for (auto& info : classes_)
        for (auto& field : info->fields)
            if (field.resetClassWide) field.resetClassWide();
}

void FailUnregistered(const char* typeName) {
    std::fprintf(stderr, "component class %s is not registered\n", typeName);
    std::abort();
}

}  // namespace rb
