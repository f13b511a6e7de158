// A run of like warnings from one reader: the first few of each kind in full, the rest summed up.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

// For a reader that may meet the same fault thousands of times in one damaged record
// (every field of a list unreadable): the first `shown` warnings of each kind go to the
// log as they come, later ones of that kind are only counted, and when the digest ends
// one more line says how many were left out. Warnings of different kinds (a record of
// an unknown structure, one off the grid) are all shown. Main thread; one digest per
// record or rebuild read.
class LogDigest {
public:
    static constexpr int kShown = 5;

    // WHAT names the record in the summary ("storeBag").
    explicit LogDigest(std::string what, int shown = kShown);
    ~LogDigest(); // the summary line, when anything was left out
    LogDigest(const LogDigest&) = delete;
    LogDigest& operator=(const LogDigest&) = delete;

    void Warning(std::string_view text, std::string_view kind = {});
    int Count() const { return mCount; } // every warning given, shown or not

private:
    std::string mWhat;
    int mShown;
    int mCount = 0;
    int mLeftOut = 0;
    std::map<std::string, int, std::less<>> mPerKind;
};

} // namespace eng
