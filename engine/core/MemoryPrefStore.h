#pragma once
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/core/PrefStore.h"

namespace rb {

/**
 * A store that lives only as long as the object: the store of tests, the fallback when no file
 * can be used, and the read mirror of the SQLite store. A set replaces the key's value and type.
 */
class MemoryPrefStore final : public PrefStore {
  public:
    int32_t GetInt(const std::string& key, int32_t def = 0) const override;
    float GetFloat(const std::string& key, float def = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;

    using Value = std::variant<int32_t, float, std::string>;
    /** The key's value of whichever type, or null. */
    const Value* Lookup(const std::string& key) const;

  private:
    /** The key's value when it holds a T, else null. */
    template <class T>
    const T* Find(const std::string& key) const;

    std::unordered_map<std::string, Value> values;
};

}  // namespace rb
