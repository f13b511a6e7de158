// Collects log lines while in scope, so a test can check what was logged.
#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

// Registers a log listener for as long as the object lives and appends each line's text, without
// its level, to a list that is searched by plain substring. The listener holds `this`, so the
// object must not be copied and must unregister itself when destroyed.
class LogCapture {
public:
    LogCapture() {
        mId = eng::Log::AddListener([this](eng::Log::level, const std::string& text) { mLines.push_back(text); });
    }
    ~LogCapture() { eng::Log::RemoveListener(mId); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }
    bool Contains(const std::string& part) const {
        for (const auto& l : mLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts lines, not occurrences: a line holding `part` twice adds 1.
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& l : mLines) n += l.find(part) != std::string::npos;
        return n;
    }
    void Clear() { mLines.clear(); }

private:
    int mId;
    std::vector<std::string> mLines;
};
