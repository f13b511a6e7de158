// The in-memory preference store: unit tests, headless runs, and the SQLite store's cache.
#pragma once

#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_value.h"

#include <cstddef>
#include <unordered_map>

namespace eng {

class MemoryPrefStore final : public PrefStore {
public:
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

    bool HasKey(const std::string& key) const override;
    type TypeOf(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;
    void Flush() override {}

    // Raw access for a backend that keeps this store as its cache. The pointer from
    // Find stays valid until the key is next set or deleted.
    const PrefValue* Find(const std::string& key) const;
    void Put(const std::string& key, PrefValue value);
    std::size_t Size() const { return mValues.size(); }

private:
    std::unordered_map<std::string, PrefValue> mValues;
};

} // namespace eng
