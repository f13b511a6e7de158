// The key-value preference store: int, float and string values by key. Every set is
// written through before it returns (the SQLite backend commits it); the game keeps no
// save files of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

class PrefStore {
public:
    enum class type { none, integer, real, text };

    virtual ~PrefStore() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // A missing key, or one stored with another type, answers the fallback.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual type TypeOf(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Every key, sorted (state dumps, the developer console).
    virtual std::vector<std::string> Keys() const = 0;

    // Makes everything durable now (clean quit). Sets are already committed; this
    // checkpoints the log and retries anything held in memory after a write error.
    virtual void Flush() = 0;

    // A batch: the sets and deletes between BeginBatch and the matching EndBatch are
    // committed together, in one transaction, when the outermost batch ends (the timed
    // tasks of one frame, so a second of many production queues is one commit). A crash
    // inside a batch loses the whole batch and nothing before it: the save always holds
    // the state of a finished batch. Batches nest; the base keeps no batches.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

// The store the game uses, reached like a platform service. Tests and headless runs
// may install the in-memory backend.
class Prefs {
public:
    static void Install(PrefStore* store); // not owned; nullptr uninstalls
    static PrefStore& Get();               // an in-memory store when none is installed

    static void SetInt(const std::string& key, int value) { Get().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Get().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Get().SetString(key, value); }
    static int GetInt(const std::string& key, int fallback = 0) { return Get().GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0.0f) { return Get().GetFloat(key, fallback); }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Get().GetString(key, fallback);
    }
    static bool HasKey(const std::string& key) { return Get().HasKey(key); }
    static void DeleteKey(const std::string& key) { Get().DeleteKey(key); }
    static void DeleteAll() { Get().DeleteAll(); }

    // Scope of one batch on the store installed when it begins.
    class Batch {
    public:
        Batch() : mStore(&Get()) { mStore->BeginBatch(); }
        ~Batch() { mStore->EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefStore* mStore;
    };
};

} // namespace eng
