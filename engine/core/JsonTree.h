#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

/** Text that is not JSON, or JSON that a document may not hold; the message is one line. */
class JsonError : public std::runtime_error {
  public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

/**
 * A read-only JSON document kept in two blocks (nodes in document order, strings in one
 * buffer), filled by a SAX parser. A scene file of thousands of objects costs a fraction of the
 * allocations of a DOM of nodes; field types read their values straight from it.
 */
class JsonTree {
  public:
    /** Arrays and objects nest at most this deep; deeper documents are refused. */
    static constexpr size_t kMaxDepth = 256;

    enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  private:
    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        uint32_t size = 1;   // nodes in this subtree, itself included
        uint32_t count = 0;  // members or elements
        uint32_t keyOffset = 0;
        uint32_t keyLength = 0;
        uint32_t strOffset = 0;
        uint32_t strLength = 0;
        union {
            int64_t integer;
            uint64_t unsignedInteger;
            double number = 0;
        };
    };

  public:
    class Value;
    /** Walks the members of an object or the elements of an array. */
    class Iterator {
      public:
        Iterator(const JsonTree* tree, uint32_t index) : tree_(tree), index_(index) {}
        Value operator*() const { return Value(tree_, index_); }
        Iterator& operator++() {
            index_ += tree_->nodes_[index_].size;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

      private:
        const JsonTree* tree_;
        uint32_t index_;
    };

    /** A value of the tree; cheap to copy, valid while the tree lives. */
    class Value {
      public:
        Value() = default;
        Value(const JsonTree* tree, uint32_t index) : tree_(tree), index_(index) {}

        /** False for the result of a failed Find. */
        explicit operator bool() const { return tree_ != nullptr; }
        /** The kind of value; an empty Value reads as null. */
        Kind Type() const { return tree_ ? Data().kind : Kind::Null; }
        bool IsObject() const { return Type() == Kind::Object; }
        bool IsArray() const { return Type() == Kind::Array; }
        bool IsString() const { return Type() == Kind::String; }
        bool IsBoolean() const { return Type() == Kind::Boolean; }
        bool IsNumber() const { return Type() >= Kind::Integer && Type() <= Kind::Float; }
        bool IsInteger() const { return Type() == Kind::Integer || Type() == Kind::Unsigned; }

        /** The member's key when this value sits in an object. */
        std::string_view Key() const;
        std::string_view String() const;
        bool Boolean() const { return Data().boolean; }
        int64_t Integer() const;
        double Number() const;
        /** A whole number that a 32-bit integer holds (the float 3.0 included). */
        bool FitsInt32() const;
        /** A number that a float holds without turning infinite. */
        bool FitsFloat() const;

        /** Members of an object or elements of an array. */
        uint32_t Size() const { return Data().count; }
        Iterator begin() const { return Iterator(tree_, index_ + 1); }
        Iterator end() const { return Iterator(tree_, index_ + Data().size); }
        /** The member called key of an object, or an empty Value. */
        Value Find(std::string_view key) const;
        /** Element i of an array, or an empty Value. */
        Value At(size_t i) const;
        /** A description for messages: "a string", "a number", ... */
        std::string Describe() const;
        /** The value as compact JSON text, for messages. */
        std::string Text() const;
        const JsonTree& Tree() const { return *tree_; }

      private:
        const JsonTree::Node& Data() const { return tree_->nodes_[index_]; }
        const JsonTree* tree_ = nullptr;
        uint32_t index_ = 0;
    };

    /**
     * Parses text; throws JsonError("invalid JSON: ...") with the line and column, or with why
     * valid JSON is refused (nesting too deep, a key given twice in one object).
     */
    static JsonTree Parse(std::string_view text);

    Value Root() const { return Value(this, 0); }
    /** What the document is, for messages (a prefab's name); empty unless set. */
    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

  private:
    friend class JsonTreeBuilder;
    std::vector<Node> nodes_;
    std::string strings_;
    std::string label_;
};

}  // namespace rb
