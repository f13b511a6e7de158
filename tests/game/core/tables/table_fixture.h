// Test helpers for the data tables: a log recorder and a fixture that points the
// asset reader at another root and makes every table store load again from it.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "game/core/tables/table_stores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class LogRecorder {
public:
    LogRecorder() {
        mId = eng::Log::AddListener([this](eng::Log::level, const std::string& line) { mLines.push_back(line); });
    }
    ~LogRecorder() { eng::Log::RemoveListener(mId); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::string>& Lines() const { return mLines; }
    // Lines containing every one of the parts.
    int Count(const std::vector<std::string>& parts) const {
        return static_cast<int>(std::count_if(mLines.begin(), mLines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& p) { return line.find(p) != std::string::npos; });
        }));
    }
    void Clear() { mLines.clear(); }

private:
    int mId = 0;
    std::vector<std::string> mLines;
};

class TableRootTest : public ::testing::Test {
protected:
    void UseRoot(const std::string& root) {
        eng::Assets::SetRoot(root);
        TableStores::ResetAllForTests();
    }
    void SetUp() override { mSavedRoot = eng::Assets::Root(); }
    void TearDown() override {
        eng::Assets::SetRoot(mSavedRoot);
        TableStores::ResetAllForTests();
    }

private:
    std::string mSavedRoot;
};
