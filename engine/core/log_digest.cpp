// A run of like warnings from one reader: the first few of each kind in full, the rest summed up.
#include "engine/core/log_digest.h"

#include "engine/core/log.h"

#include <utility>

namespace eng {

LogDigest::LogDigest(std::string what, int shown) : mWhat(std::move(what)), mShown(shown) {}

LogDigest::~LogDigest() {
    if (mLeftOut > 0)
        Log::Warning(mWhat + " : " + std::to_string(mLeftOut) + " more warnings like those above, not shown (" +
                     std::to_string(mCount) + " in all)");
}

void LogDigest::Warning(std::string_view text, std::string_view kind) {
    ++mCount;
    auto it = mPerKind.find(kind);
    if (it == mPerKind.end()) it = mPerKind.emplace(std::string(kind), 0).first;
    if (++it->second <= mShown) Log::Warning(text);
    else ++mLeftOut;
}

} // namespace eng
