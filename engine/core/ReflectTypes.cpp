/*
 * Implements the field types through which untyped field pointers are read from JSON or scenario
 * text, printed and copied. Each type casts the pointer to its own C++ type, so a field must be
 * paired with the matching FieldType. Reading returns an empty string on success and a message
 * otherwise. Numbers, booleans, strings and vectors are handled whole here; references and arrays
 * share their parsing in base classes, which leave binding, resizing and element access to their
 * subclasses.
 */
#include "engine/core/ReflectTypes.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/SceneObject.h"

namespace rb {

using Json = JsonTree::Value;

namespace {

constexpr const char* kIntRange = "an integer from -2147483648 to 2147483647";
constexpr const char* kFloatRange = "a number of at most 3.4e38 either way";

// Reports a value of the wrong kind or shape; OutOfRange below reports a number that is of the
// right kind but does not fit the field.
std::string Expected(const std::string& what, Json v) {
    return "expected " + what + ", got " + v.Describe();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

/** A finite float: text that overflows, "inf" and "nan" mean nothing a field could hold. */
bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    if (s.empty()) return false;
    // strtof needs a terminated string, which a string_view does not promise. Requiring the end to
    // be reached turns down "1.5x", and isfinite turns down "1e999". As out is written even on
    // failure, callers pass a local rather than the field.
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

std::string OutOfRange(const std::string& what, Json v) {
    return "expected " + what + ", got " + v.Text();
}

std::string FormatFloat(float v) {
    char buf[32];
    // %g keeps six significant digits, so 0.1f prints as "0.1" but 1234567 as "1.23457e+06"; the
    // text need not read back as exactly the same float.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

class IntType : public FieldType {
  public:
    std::string Name() const override { return "integer"; }
    std::string FromJson(void* f, Json v, RefResolver&) const override {
        // A number written with a fraction still counts when that fraction is zero: 3.0 is taken
        // as 3, while 2.5 is refused.
        bool whole = v.IsInteger() || (v.IsNumber() && std::floor(v.Number()) == v.Number());
        if (!whole) return Expected("an integer", v);
        // Must come before the cast, because converting a double outside the int32_t range is
        // undefined behaviour.
        if (!v.FitsInt32()) return OutOfRange(kIntRange, v);
        *static_cast<int32_t*>(f) = static_cast<int32_t>(v.Number());
        return {};
    }
    std::string FromText(void* f, std::string_view t, RefResolver&) const override {
        t = Trim(t);
        int32_t value = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        // from_chars stops at the first character it cannot use, so "12abc" parses as 12 and only
        // the check on p refuses it. Overflow and empty text arrive through ec. Unlike scene data,
        // text such as "3.0" is refused here.
        if (ec != std::errc() || p != t.data() + t.size()) return "expected an integer";
        *static_cast<int32_t*>(f) = value;
        return {};
    }
    std::string ToText(const void* f) const override {
        return std::to_string(*static_cast<const int32_t*>(f));
    }
    void Copy(void* d, const void* s, const RefRemap&) const override {
        *static_cast<int32_t*>(d) = *static_cast<const int32_t*>(s);
    }
};

class FloatType : public FieldType {
  public:
    std::string Name() const override { return "number"; }
    std::string FromJson(void* f, Json v, RefResolver&) const override {
        if (!v.IsNumber()) return Expected("a number", v);
        if (!v.FitsFloat()) return OutOfRange(kFloatRange, v);
        *static_cast<float*>(f) = static_cast<float>(v.Number());
        return {};
    }
    std::string FromText(void* f, std::string_view t, RefResolver&) const override {
        // Parsed into a local, so a failed parse leaves the field as it was.
        float value;
        if (!ParseFloat(t, value)) return "expected a number";
        *static_cast<float*>(f) = value;
        return {};
    }
    std::string ToText(const void* f) const override {
        return FormatFloat(*static_cast<const float*>(f));
    }
    void Copy(void* d, const void* s, const RefRemap&) const override {
        *static_cast<float*>(d) = *static_cast<const float*>(s);
    }
};

class BoolType : public FieldType {
  public:
    std::string Name() const override { return "boolean"; }
    std::string FromJson(void* f, Json v, RefResolver&) const override {
        if (!v.IsBoolean()) return Expected("true or false", v);
        *static_cast<bool*>(f) = v.Boolean();
        return {};
    }
    std::string FromText(void* f, std::string_view t, RefResolver&) const override {
        t = Trim(t);
        if (t == "true")
            *static_cast<bool*>(f) = true;
        else if (t == "false")
            *static_cast<bool*>(f) = false;
        else
            return "expected true or false";
        return {};
    }
    std::string ToText(const void* f) const override {
        return *static_cast<const bool*>(f) ? "true" : "false";
    }
    void Copy(void* d, const void* s, const RefRemap&) const override {
        *static_cast<bool*>(d) = *static_cast<const bool*>(s);
    }
};

class StringType : public FieldType {
  public:
    std::string Name() const override { return "string"; }
    std::string FromJson(void* f, Json v, RefResolver&) const override {
        if (!v.IsString()) return Expected("a string", v);
        static_cast<std::string*>(f)->assign(v.String());
        return {};
    }
    std::string FromText(void* f, std::string_view t, RefResolver&) const override {
        t = Trim(t);
        // Quotes are optional and come off only as a pair; the size check stops a lone quote from
        // counting as both ends. Trimming came first, so spaces inside the quotes are kept.
        // Backslashes have no special meaning.
        if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
        *static_cast<std::string*>(f) = std::string(t);
        return {};
    }
    std::string ToText(const void* f) const override {
        return "\"" + *static_cast<const std::string*>(f) + "\"";
    }
    void Copy(void* d, const void* s, const RefRemap&) const override {
        *static_cast<std::string*>(d) = *static_cast<const std::string*>(s);
    }
};

/** Vectors of N floats: [x, y, z] in scene data, "x y z" in scenario text. */
template <class V, int N>
class VecType : public FieldType {
  public:
    // minCount is the fewest numbers accepted; components left out keep their value from Default.
    explicit VecType(int minCount) : minCount_(minCount) {}
    std::string Name() const override { return "array of " + std::to_string(N) + " numbers"; }
    std::string FromJson(void* f, Json v, RefResolver&) const override {
        if (!v.IsArray() || static_cast<int>(v.Size()) < minCount_ || v.Size() > N)
            return Expected("an array of " + std::to_string(N) + " numbers", v);
        // Filled aside and stored only at the end, so a bad element leaves the field unchanged.
        // For a Vec4, [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        V out = Default();
        int i = 0;
        for (Json element : v) {
            if (!element.IsNumber()) return Expected("an array of numbers", v);
            if (!element.FitsFloat())
                return "[" + std::to_string(i) + "]: " + OutOfRange(kFloatRange, element);
            out[i++] = static_cast<float>(element.Number());
        }
        *static_cast<V*>(f) = out;
        return {};
    }
    std::string FromText(void* f, std::string_view t, RefResolver&) const override {
        std::istringstream in{std::string(t)};
        V out = Default();
        int count = 0;
        std::string word;
        while (in >> word) {
            // The count is tested first, so out is never indexed past its last component: the
            // fourth word of "1 2 3 4" fails for a Vec3 before it is parsed.
            if (count >= N || !ParseFloat(word, out[count]))
                return "expected " + std::to_string(N) + " numbers";
            ++count;
        }
        if (count < minCount_) return "expected " + std::to_string(N) + " numbers";
        *static_cast<V*>(f) = out;
        return {};
    }
    std::string ToText(const void* f) const override {
        const V& v = *static_cast<const V*>(f);
        std::string s;
        for (int i = 0; i < N; ++i) s += (i ? " " : "") + FormatFloat(v[i]);
        return s;
    }
    void Copy(void* d, const void* s, const RefRemap&) const override {
        *static_cast<V*>(d) = *static_cast<const V*>(s);
    }

  private:
    static V Default() {
        V v(0);
        if constexpr (N == 4) v[3] = 1;  // colours given as RGB are opaque
        return v;
    }
    int minCount_;
};

}  // namespace

// Like the getters below, hands out one shared instance that callers must not delete. Sharing
// works because the types hold no data about any particular field.
const FieldType* IntFieldType() {
    static const IntType t;
    return &t;
}
const FieldType* FloatFieldType() {
    static const FloatType t;
    return &t;
}
const FieldType* BoolFieldType() {
    static const BoolType t;
    return &t;
}
const FieldType* StringFieldType() {
    static const StringType t;
    return &t;
}
const FieldType* Vec2FieldType() {
    static const VecType<Vec2, 2> t(2);
    return &t;
}
const FieldType* Vec3FieldType() {
    static const VecType<Vec3, 3> t(3);
    return &t;
}
const FieldType* Vec4FieldType() {
    // Three numbers are enough here, which lets a colour omit its alpha.
    static const VecType<Vec4, 4> t(3);
    return &t;
}

// Visits components in the object's order and stops as soon as visit returns true, so a search can
// end at its first match. The pointers passed are borrowed; the object keeps ownership.
void VisitComponents(SceneObject* obj, const std::function<bool(Component*)>& visit) {
    for (auto& c : obj->Components())
        if (visit(c.get())) return;
}

SceneObject* OwnerOf(Component* c) {
    return &c->Object();
}

// Falls back to the compiler's own type name for a class that is not in the registry, so messages
// have something to show.
std::string ClassNameOf(const std::type_info& type) {
    if (auto* info = Registry::Global().Find(std::type_index(type))) return info->name;
    return type.name();
}

std::string RefFieldTypeBase::FromJson(void* field, Json value, RefResolver& refs) const {
    // JSON null clears the reference and counts as success, unlike a path that finds no object.
    if (value.Type() == JsonTree::Kind::Null) return Bind(field, nullptr);
    if (!value.IsString()) return Expected("an object path", value);
    return BindPath(field, std::string(value.String()), refs);
}

std::string RefFieldTypeBase::BindPath(void* field, const std::string& path,
                                       RefResolver& refs) const {
    // An empty path means no reference, so the resolver is not asked.
    if (path.empty()) return Bind(field, nullptr);
    SceneObject* obj = refs.Resolve(path);
    if (!obj) return "reference \"" + path + "\" resolves to nothing";
    std::string err = Bind(field, obj);
    // Bind can refuse an object that was found; its message is then prefixed with the path so the
    // reader knows which reference failed.
    return err.empty() ? err : "reference \"" + path + "\": " + err;
}

std::string RefFieldTypeBase::FromText(void* field, std::string_view text,
                                       RefResolver& refs) const {
    text = Trim(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    // Text has two ways to clear a reference: nothing at all, or the word none, which ToText
    // prints for an empty one.
    if (text.empty() || text == "none") return Bind(field, nullptr);
    return BindPath(field, std::string(text), refs);
}

std::string RefFieldTypeBase::ToText(const void* field) const {
    SceneObject* obj = Target(field);
    return obj ? obj->Path() : "none";
}

std::string ArrayFieldTypeBase::FromJson(void* field, Json value, RefResolver& refs) const {
    if (!value.IsArray()) return Expected("an array", value);
    // Sized before the loop, so that At has a place for each element. Elements are read straight
    // into the field, so after an error those before the failing one already hold their new
    // values.
    Resize(field, value.Size());
    size_t i = 0;
    for (Json element : value) {
        std::string err = Element()->FromJson(At(field, i), element, refs);
        // Prefixes build up through nested values: a bad second number in the third vector of an
        // array starts with "[2]: [1]: ".
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
        ++i;
    }
    return {};
}

// Text cannot set a whole array, so this returns the message whatever it is given and leaves the
// field alone.
std::string ArrayFieldTypeBase::FromText(void*, std::string_view, RefResolver&) const {
    return "an array is set element by element (field[i])";
}

std::string ArrayFieldTypeBase::ToText(const void* field) const {
    std::string s = "[";
    size_t n = Size(field);
    for (size_t i = 0; i < n; ++i) {
        if (i) s += ", ";
        // At takes a non-const pointer, hence the cast; the element is only read here.
        s += Element()->ToText(At(const_cast<void*>(field), i));
    }
    return s + "]";
}

}  // namespace rb
