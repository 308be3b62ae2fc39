/*
 * Holds preferences in one hash map whose values carry their type. The typed gets go through Find,
 * which yields null for a missing key and for another type alike, so both cases return the
 * caller's default. Nothing is converted: after SetInt of 3, GetFloat returns its default.
 */
#include "engine/core/MemoryPrefStore.h"

namespace rb {

template <class T>
const T* MemoryPrefStore::Find(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t MemoryPrefStore::GetInt(const std::string& key, int32_t def) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : def;
}

float MemoryPrefStore::GetFloat(const std::string& key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : def;
}

void MemoryPrefStore::SetInt(const std::string& key, int32_t value) {
    values[key] = value;
}

void MemoryPrefStore::SetFloat(const std::string& key, float value) {
    values[key] = value;
}

void MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

// No method erases keys, so the pointer survives later sets, which change the value behind it.
const MemoryPrefStore::Value* MemoryPrefStore::Lookup(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool MemoryPrefStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

std::unique_ptr<PrefStore> MakeMemoryPrefStore() {
    return std::make_unique<MemoryPrefStore>();
}

}  // namespace rb
