// The in-memory preference store: a hash map of typed values.
#include "engine/prefs/memory_pref_store.h"

#include <algorithm>

namespace eng {

// Keeps each key's value together with its type in one hash map. The setters wrap their argument
// in a PrefValue and go through Put, while the typed getters and TypeOf go through Find. Nothing
// is converted between types: a getter that meets a value of another type returns its fallback,
// just as for a missing key.
void MemoryPrefStore::SetInt(const std::string& key, int value) { Put(key, PrefValue{value}); }
void MemoryPrefStore::SetFloat(const std::string& key, float value) { Put(key, PrefValue{value}); }
void MemoryPrefStore::SetString(const std::string& key, const std::string& value) { Put(key, PrefValue{value}); }

int MemoryPrefStore::GetInt(const std::string& key, int fallback) const {
    const PrefValue* v = Find(key);
    // get_if gives null on a type mismatch, so after SetFloat("volume", 1.0f), GetInt("volume", 7)
    // returns 7.
    const int* i = v ? std::get_if<int>(&v->data) : nullptr;
    return i ? *i : fallback;
}

float MemoryPrefStore::GetFloat(const std::string& key, float fallback) const {
    const PrefValue* v = Find(key);
    const float* f = v ? std::get_if<float>(&v->data) : nullptr;
    return f ? *f : fallback;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
    const PrefValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(&v->data) : nullptr;
    return s ? *s : fallback;
}

bool MemoryPrefStore::HasKey(const std::string& key) const { return mValues.contains(key); }

PrefStore::type MemoryPrefStore::TypeOf(const std::string& key) const {
    const PrefValue* v = Find(key);
    return v ? v->Type() : type::none;
}

void MemoryPrefStore::DeleteKey(const std::string& key) { mValues.erase(key); }
void MemoryPrefStore::DeleteAll() { mValues.clear(); }

std::vector<std::string> MemoryPrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(mValues.size());
    for (const auto& [key, value] : mValues) keys.push_back(key);
    // The hash map's order is unspecified; sorting makes the list the same for the same keys.
    std::sort(keys.begin(), keys.end());
    return keys;
}

const PrefValue* MemoryPrefStore::Find(const std::string& key) const {
    auto it = mValues.find(key);
    // Points into the map's own node, which stays put when other insertions rehash the table.
    return it == mValues.end() ? nullptr : &it->second;
}

void MemoryPrefStore::Put(const std::string& key, PrefValue value) { mValues.insert_or_assign(key, std::move(value)); }

} // namespace eng
