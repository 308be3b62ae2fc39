#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

/**
 * A read-only JSON document kept in two blocks (nodes in document order, strings in one
 * buffer), filled by nlohmann's SAX parser. A scene file of thousands of objects costs a
 * fraction of the allocations of nlohmann's own DOM; values that fields need come out as
 * nlohmann::json through ToJson.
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
        Kind Type() const { return Data().kind; }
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
        /** A description for messages: "a string", "a number", ... */
        std::string Describe() const;
        nlohmann::json ToJson() const;
        const JsonTree& Tree() const { return *tree_; }

      private:
        const JsonTree::Node& Data() const { return tree_->nodes_[index_]; }
        const JsonTree* tree_ = nullptr;
        uint32_t index_ = 0;
    };

    /** Parses text; throws SceneError("invalid JSON: ...") with nlohmann's line and column. */
    static JsonTree Parse(std::string_view text);
    /** Reads and parses a file; throws SceneError("cannot read the file") when it cannot be read.
     */
    static JsonTree ReadFile(const std::string& path);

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
