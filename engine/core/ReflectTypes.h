#pragma once
// Field types of the reflection table: numbers, flags, strings, vectors, enumerations,
// references to objects and components, and arrays of these.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Reflect.h"

namespace rb {

const FieldType* IntFieldType();
const FieldType* FloatFieldType();
const FieldType* BoolFieldType();
const FieldType* StringFieldType();
const FieldType* Vec2FieldType();
const FieldType* Vec3FieldType();
const FieldType* Vec4FieldType();

template <>
struct FieldTraits<int32_t> {
    static const FieldType* Get() { return IntFieldType(); }
};
template <>
struct FieldTraits<float> {
    static const FieldType* Get() { return FloatFieldType(); }
};
template <>
struct FieldTraits<bool> {
    static const FieldType* Get() { return BoolFieldType(); }
};
template <>
struct FieldTraits<std::string> {
    static const FieldType* Get() { return StringFieldType(); }
};
template <>
struct FieldTraits<Vec2> {
    static const FieldType* Get() { return Vec2FieldType(); }
};
template <>
struct FieldTraits<Vec3> {
    static const FieldType* Get() { return Vec3FieldType(); }
};
template <>
struct FieldTraits<Vec4> {
    static const FieldType* Get() { return Vec4FieldType(); }
};
/** Enumerations are stored and written as their 32-bit integer values. */
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(sizeof(E) == sizeof(int32_t), "reflected enumerations are 32-bit");
    static const FieldType* Get() { return IntFieldType(); }
};

/** Visits the components of obj in order until visit returns true. */
void VisitComponents(SceneObject* obj, const std::function<bool(Component*)>& visit);
/** The object a component sits on. */
SceneObject* OwnerOf(Component* c);
/** The registered class name of type, or its C++ name. */
std::string ClassNameOf(const std::type_info& type);

/** Common part of reference field types: scene data names the target by object path. */
class RefFieldTypeBase : public FieldType {
  public:
    std::string FromJson(void* field, JsonTree::Value value, RefResolver& refs) const override;
    std::string FromText(void* field, std::string_view text, RefResolver& refs) const override;
    std::string ToText(const void* field) const override;
    /** Points the field at the object at path, none when empty; returns an error message. */
    std::string BindPath(void* field, const std::string& path, RefResolver& refs) const;
    /** Points the field at obj (or at obj's component); returns an error message. */
    virtual std::string Bind(void* field, SceneObject* obj) const = 0;
    virtual SceneObject* Target(const void* field) const = 0;
};

template <class T>
class RefFieldType : public RefFieldTypeBase {
  public:
    std::string Name() const override {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return "object reference";
        } else {
            return "reference to " + ClassNameOf(typeid(T));
        }
    }
    std::string Bind(void* field, SceneObject* obj) const override {
        auto& ref = *static_cast<Ref<T>*>(field);
        if constexpr (std::is_same_v<T, SceneObject>) {
            ref.Reset(obj);
        } else {
            T* found = nullptr;
            if (obj) {
                VisitComponents(obj, [&](Component* c) {
                    found = dynamic_cast<T*>(c);
                    return found != nullptr;
                });
                if (!found) return "the object has no " + ClassNameOf(typeid(T));
            }
            ref.Reset(found);
        }
        return {};
    }
    SceneObject* Target(const void* field) const override {
        auto& ref = *static_cast<const Ref<T>*>(field);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return ref.Get();
        } else {
            return ref ? OwnerOf(ref.Get()) : nullptr;
        }
    }
    void Copy(void* dst, const void* src, const RefRemap& remap) const override {
        auto& from = *static_cast<const Ref<T>*>(src);
        auto& to = *static_cast<Ref<T>*>(dst);
        if constexpr (std::is_same_v<T, SceneObject>) {
            to.Reset(remap.Map(from.Get()));
        } else {
            to.Reset(from ? dynamic_cast<T*>(remap.Map(static_cast<Component*>(from.Get())))
                          : nullptr);
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static const FieldType* Get() {
        static const RefFieldType<T> type;
        return &type;
    }
};

/** Common part of array field types: a JSON array of element values. */
class ArrayFieldTypeBase : public FieldType {
  public:
    std::string FromJson(void* field, JsonTree::Value value, RefResolver& refs) const override;
    std::string FromText(void* field, std::string_view text, RefResolver& refs) const override;
    std::string ToText(const void* field) const override;
    virtual void Resize(void* field, size_t n) const = 0;
};

template <class E>
class VectorFieldType : public ArrayFieldTypeBase {
    static_assert(!std::is_same_v<E, bool>, "use std::vector<int32_t> for flags");

  public:
    std::string Name() const override { return "array of " + Element()->Name(); }
    const FieldType* Element() const override { return FieldTraits<E>::Get(); }
    size_t Size(const void* field) const override {
        return static_cast<const std::vector<E>*>(field)->size();
    }
    void* At(void* field, size_t i) const override {
        return &(*static_cast<std::vector<E>*>(field))[i];
    }
    void Resize(void* field, size_t n) const override {
        static_cast<std::vector<E>*>(field)->resize(n);
    }
    void Copy(void* dst, const void* src, const RefRemap& remap) const override {
        auto& from = *static_cast<const std::vector<E>*>(src);
        auto& to = *static_cast<std::vector<E>*>(dst);
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Element()->Copy(&to[i], &from[i], remap);
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static const FieldType* Get() {
        static const VectorFieldType<E> type;
        return &type;
    }
};

/**
 * Base for types written in scene data as one string (asset names and the like): a module
 * derives from it for its own type T with a Parse and a Format.
 */
template <class T>
class StringLikeFieldType : public FieldType {
  public:
    virtual std::string Parse(T& out, const std::string& text) const = 0;
    virtual std::string Format(const T& value) const = 0;
    std::string FromJson(void* field, JsonTree::Value value, RefResolver& refs) const override {
        std::string text;
        if (std::string err = StringFieldType()->FromJson(&text, value, refs); !err.empty())
            return err;
        return Parse(*static_cast<T*>(field), text);
    }
    std::string FromText(void* field, std::string_view text, RefResolver& refs) const override {
        std::string s;
        if (std::string err = StringFieldType()->FromText(&s, text, refs); !err.empty()) return err;
        return Parse(*static_cast<T*>(field), s);
    }
    std::string ToText(const void* field) const override {
        std::string s = Format(*static_cast<const T*>(field));
        return StringFieldType()->ToText(&s);
    }
    void Copy(void* dst, const void* src, const RefRemap&) const override {
        *static_cast<T*>(dst) = *static_cast<const T*>(src);
    }
};

}  // namespace rb
