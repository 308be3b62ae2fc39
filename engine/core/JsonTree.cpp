/*
 * Turns JSON text into a flat array of nodes plus one string buffer, and reads values back from
 * them. The parser calls the builder once per token; the builder appends a node, and on closing a
 * container fills in how many nodes its subtree spans. Iterators use that span to jump from one
 * sibling to the next, so no node stores child pointers. Parse then reports a refusal or syntax
 * error as JsonError. Values and the string views they return point into the tree and depend on it
 * staying alive.
 */
#include "engine/core/JsonTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace rb {

using nlohmann::json;

/** SAX handler that appends nodes in document order and closes containers from a stack. */
class JsonTreeBuilder : public nlohmann::json_sax<json> {
  public:
    // Estimates from the text length to limit regrowth: 800 bytes reserve 116 nodes and 416 string
    // bytes. Both blocks can still grow beyond that.
    explicit JsonTreeBuilder(JsonTree& tree, size_t textSize) : tree_(tree) {
        tree_.nodes_.reserve(textSize / 8 + 16);
        tree_.strings_.reserve(textSize / 2 + 16);
    }

    bool null() override { return Add(JsonTree::Kind::Null) != nullptr; }
    bool boolean(bool v) override {
        Add(JsonTree::Kind::Boolean)->boolean = v;
        return true;
    }
    bool number_integer(number_integer_t v) override {
        Add(JsonTree::Kind::Integer)->integer = v;
        return true;
    }
    bool number_unsigned(number_unsigned_t v) override {
        Add(JsonTree::Kind::Unsigned)->unsignedInteger = v;
        return true;
    }
    bool number_float(number_float_t v, const string_t&) override {
        Add(JsonTree::Kind::Float)->number = v;
        return true;
    }
    bool string(string_t& v) override {
        uint32_t offset = Store(v);
        auto* node = Add(JsonTree::Kind::String);
        node->strOffset = offset;
        node->strLength = static_cast<uint32_t>(v.size());
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonTree::Kind::Object); }
    // A key arrives before its value, so it is held here until Add copies it into the next node. A
    // nested object's node takes its key before inner keys overwrite these fields.
    bool key(string_t& k) override {
        keyOffset_ = Store(k);
        keyLength_ = static_cast<uint32_t>(k.size());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonTree::Kind::Array); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // Drops the library's "[json.exception...] " prefix, leaving the readable part with the
        // position; text of another shape is kept whole.
        std::string what = ex.what();
        size_t close = what.find("] ");
        error_ = close != std::string::npos && what.rfind("[json.exception.", 0) == 0
                     ? what.substr(close + 2)
                     : what;
        return false;
    }

    const std::string& Error() const { return error_; }
    /** Why valid JSON was refused, or empty. */
    const std::string& Refusal() const { return refusal_; }

  private:
    // Returns an offset rather than a pointer, because the buffer may move as it grows.
    uint32_t Store(const std::string& s) {
        auto offset = static_cast<uint32_t>(tree_.strings_.size());
        tree_.strings_ += s;
        return offset;
    }
    // Counts the node in the innermost open container and gives it the pending key if that is an
    // object. The returned pointer holds only until the next Add, which may move the nodes.
    JsonTree::Node* Add(JsonTree::Kind kind) {
        JsonTree::Node node;
        node.kind = kind;
        if (!open_.empty()) {
            JsonTree::Node& parent = tree_.nodes_[open_.back()];
            ++parent.count;
            if (parent.kind == JsonTree::Kind::Object) {
                node.keyOffset = keyOffset_;
                node.keyLength = keyLength_;
            }
        }
        tree_.nodes_.push_back(node);
        return &tree_.nodes_.back();
    }
    bool Open(JsonTree::Kind kind) {
        // Everything that walks a document recurses into it, so depth is bounded here, once.
        if (open_.size() >= JsonTree::kMaxDepth) {
            refusal_ = "nested deeper than " + std::to_string(JsonTree::kMaxDepth) + " levels";
            return false;
        }
        // Added before it is pushed on the stack, so the container is counted in its parent and
        // not in itself.
        Add(kind);
        open_.push_back(static_cast<uint32_t>(tree_.nodes_.size() - 1));
        return true;
    }
    bool Close() {
        uint32_t index = open_.back();
        open_.pop_back();
        // In [1,[2,3]] the inner array is node 2 and closes with 5 nodes stored, so its size is 3;
        // the root gets 5. UniqueKeys iterates by these sizes, so this must come first.
        tree_.nodes_[index].size = static_cast<uint32_t>(tree_.nodes_.size()) - index;
        return tree_.nodes_[index].kind != JsonTree::Kind::Object || UniqueKeys(index);
    }
    /** A key given twice would silently lose one of its values. */
    bool UniqueKeys(uint32_t index) {
        keys_.clear();
        for (JsonTree::Value member : JsonTree::Value(&tree_, index)) keys_.push_back(member.Key());
        // Sorting puts equal keys side by side, so one pass over neighbours finds a repeat. The
        // views stay valid because nothing is added to the string buffer meanwhile.
        std::sort(keys_.begin(), keys_.end());
        auto twice = std::adjacent_find(keys_.begin(), keys_.end());
        if (twice == keys_.end()) return true;
        refusal_ = "duplicate key \"" + std::string(*twice) + "\" in one object";
        return false;
    }

    JsonTree& tree_;
    std::vector<uint32_t> open_;
    std::vector<std::string_view> keys_;
    uint32_t keyOffset_ = 0;
    uint32_t keyLength_ = 0;
    std::string error_;
    std::string refusal_;
};

JsonTree JsonTree::Parse(std::string_view text) {
    JsonTree tree;
    JsonTreeBuilder builder(tree, text.size());
    bool parsed = json::sax_parse(text.begin(), text.end(), &builder);
    // Checked first because a refusal stops the parser without a parse_error call, which would
    // leave only the "no value" message below.
    if (!builder.Refusal().empty()) throw JsonError(builder.Refusal());
    if (!parsed || tree.nodes_.empty())
        throw JsonError("invalid JSON: " +
                        (builder.Error().empty() ? std::string("no value") : builder.Error()));
    return tree;
}

// Empty for the root and for array elements, whose key length stays 0.
std::string_view JsonTree::Value::Key() const {
    return std::string_view(tree_->strings_).substr(Data().keyOffset, Data().keyLength);
}

std::string_view JsonTree::Value::String() const {
    return std::string_view(tree_->strings_).substr(Data().strOffset, Data().strLength);
}

int64_t JsonTree::Value::Integer() const {
    switch (Type()) {
        case Kind::Integer:
            return Data().integer;
        case Kind::Unsigned:
            // Values above the int64_t maximum wrap to negative; ToJson casts them back.
            return static_cast<int64_t>(Data().unsignedInteger);
        case Kind::Float:
            return static_cast<int64_t>(Data().number);
        default:
            return 0;
    }
}

bool JsonTree::Value::FitsInt32() const {
    using Limits = std::numeric_limits<int32_t>;
    switch (Type()) {
        case Kind::Integer:
            return Data().integer >= Limits::min() && Data().integer <= Limits::max();
        case Kind::Unsigned:
            return Data().unsignedInteger <= static_cast<uint64_t>(Limits::max());
        case Kind::Float:
            // The floor test refuses fractions: 3.0 passes and 3.5 does not.
            return std::floor(Data().number) == Data().number && Data().number >= Limits::min() &&
                   Data().number <= Limits::max();
        default:
            return false;
    }
}

// Tests the range only, so 0.1 passes although a float rounds it.
bool JsonTree::Value::FitsFloat() const {
    return IsNumber() && std::abs(Number()) <= std::numeric_limits<float>::max();
}

double JsonTree::Value::Number() const {
    switch (Type()) {
        case Kind::Integer:
            return static_cast<double>(Data().integer);
        case Kind::Unsigned:
            return static_cast<double>(Data().unsignedInteger);
        case Kind::Float:
            return Data().number;
        default:
            return 0;
    }
}

// Scans the members in document order, so the cost grows with their number. An empty Value is not
// an object and returns here before any node is read.
JsonTree::Value JsonTree::Value::Find(std::string_view key) const {
    if (!IsObject()) return {};
    for (Value member : *this)
        if (member.Key() == key) return member;
    return {};
}

std::string JsonTree::Value::Describe() const {
    switch (Type()) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "a boolean";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
        default:
            return "a number";
    }
}

namespace {

json ToJson(JsonTree::Value v) {
    switch (v.Type()) {
        case JsonTree::Kind::Null:
            return nullptr;
        case JsonTree::Kind::Boolean:
            return v.Boolean();
        case JsonTree::Kind::Integer:
            return v.Integer();
        case JsonTree::Kind::Unsigned:
            // Undoes the signed cast in Integer: 18446744073709551615 comes back as -1 and is
            // restored here.
            return static_cast<uint64_t>(v.Integer());
        case JsonTree::Kind::Float:
            return v.Number();
        case JsonTree::Kind::String:
            return json(std::string(v.String()));
        case JsonTree::Kind::Array: {
            json out = json::array();
            for (JsonTree::Value element : v) out.push_back(ToJson(element));
            return out;
        }
        case JsonTree::Kind::Object: {
            json out = json::object();
            for (JsonTree::Value member : v) out[std::string(member.Key())] = ToJson(member);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

// Subtrees differ in size, so element i is reached by stepping over the i before it. To visit a
// whole array, iterate instead of calling this in a loop.
JsonTree::Value JsonTree::Value::At(size_t i) const {
    if (!IsArray() || i >= Size()) return {};
    Iterator it = begin();
    for (; i > 0; --i) ++it;
    return *it;
}

// Members come out sorted by key, not in document order, since the library's default object is an
// ordered map: {"b":1,"a":2} prints as {"a":2,"b":1}.
std::string JsonTree::Value::Text() const {
    return ToJson(*this).dump();
}

}  // namespace rb
