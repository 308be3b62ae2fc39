#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace rb {

/**
 * The persistent key-value store of 32-bit integers, floats and strings. A get returns the
 * caller's default when the key was never written or holds a value of another type.
 */
class PrefStore {
  public:
    virtual ~PrefStore() = default;
    virtual int32_t GetInt(const std::string& key, int32_t def = 0) const = 0;
    virtual float GetFloat(const std::string& key, float def = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
    /** Each set is durable at once: it survives a kill of the process right after it returns. */
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /**
     * A plain line for the player when the store cannot keep progress (read-only, a failed
     * write), once: the next call returns empty until a new fault.
     */
    virtual std::string TakeNotice() { return {}; }
    /**
     * The values as the file holds them now, read through a connection of its own (checks that
     * a set really reached the file); null for a store without a file.
     */
    virtual std::unique_ptr<PrefStore> ReadStored() const { return nullptr; }
};

/** An in-memory store: the world's default and the store of tests. The file-backed one is
 * OpenSqlitePrefStore (engine/store/SqlitePrefStore.h). */
std::unique_ptr<PrefStore> MakeMemoryPrefStore();

}  // namespace rb
