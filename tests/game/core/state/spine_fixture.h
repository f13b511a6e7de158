// Test helpers for the progress store and the save wrapper: a write-counting preference
// store, a warning recorder, and a fixture that starts every test from a fresh program.
#pragma once

#include "engine/core/log.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/state/game_clock.h"
#include "game/core/state/game_store.h"
#include "game/core/save/save_and_load.h"
#include "game/core/flow/structure_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The in-memory store, counting every change that reaches it.
class CountingPrefStore final : public eng::PrefStore {
public:
    void SetInt(const std::string& k, int v) override { ++mWrites; mMem.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { ++mWrites; mMem.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { ++mWrites; mMem.SetString(k, v); }
    int GetInt(const std::string& k, int f = 0) const override { return mMem.GetInt(k, f); }
    float GetFloat(const std::string& k, float f = 0.0f) const override { return mMem.GetFloat(k, f); }
    std::string GetString(const std::string& k, const std::string& f = "") const override { return mMem.GetString(k, f); }
    bool HasKey(const std::string& k) const override { return mMem.HasKey(k); }
    type TypeOf(const std::string& k) const override { return mMem.TypeOf(k); }
    void DeleteKey(const std::string& k) override { ++mWrites; mMem.DeleteKey(k); }
    void DeleteAll() override { ++mWrites; mMem.DeleteAll(); }
    std::vector<std::string> Keys() const override { return mMem.Keys(); }
    void Flush() override {}

    int Writes() const { return mWrites; }

    // Every key with its type and value as text, for before/after comparisons.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> out;
        for (const std::string& k : Keys()) {
            switch (TypeOf(k)) {
            case type::integer: out[k] = "i:" + std::to_string(GetInt(k)); break;
            case type::real: out[k] = "f:" + std::to_string(GetFloat(k)); break;
            default: out[k] = "s:" + GetString(k); break;
            }
        }
        return out;
    }

private:
    eng::MemoryPrefStore mMem;
    int mWrites = 0;
};

class WarningRecorder {
public:
    WarningRecorder() {
        mId = eng::Log::AddListener([this](eng::Log::level l, const std::string& line) {
            if (l != eng::Log::level::info) mLines.push_back(line);
        });
    }
    ~WarningRecorder() { eng::Log::RemoveListener(mId); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    // Warnings or errors containing every one of the parts.
    int Count(const std::vector<std::string>& parts) const {
        return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& p) { return line.find(p) != std::string::npos; });
        }));
    }
    std::size_t Size() const { return mLines.size(); }
    void Clear() { mLines.clear(); }

private:
    int mId = 0;
    std::vector<std::string> mLines;
};

// A fresh program: empty store installed, progress store unloaded, no save state.
class SpineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&mStore);
        ResetStatics();
    }
    void TearDown() override {
        ResetStatics();
        eng::Prefs::Install(nullptr);
    }
    static void ResetStatics() {
        GameStore::ResetForTests();
        GameClock::SetSourceForTests({});
        SaveAndLoad::SetMaxNo(0);
        SaveAndLoad::IsDead();
        StructureLoader::SetHooks({});
        // As the program start: the save store rebuilds through the loader and clears the
        // tool in hand on a death reset.
        SaveAndLoad::GetHooks() = {};
        StructureLoader::Install();
        GameStore::Install();
    }
    // Stores the ints and reloads the progress store from them.
    void ReloadWith(const std::map<std::string, int>& ints) {
        for (const auto& [k, v] : ints) mStore.SetInt(k, v);
        GameStore::Reload();
    }

    CountingPrefStore mStore;
    WarningRecorder mWarnings;
};
