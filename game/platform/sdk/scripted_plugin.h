// The vendor plugin of tests and the developer console: its state answers, its messages
// and its server time are set from outside (`sdk state`, `sdk send`, `sdk time`), and it
// keeps a log of everything the game sent (`sdk log`). Asynchronous queries for a code
// with a set answer are answered with that answer's fields; others are never answered.
// Otherwise it behaves as the desktop stand-in (panels for the advertisements the game
// commands).
#pragma once

#include "game/platform/sdk/stand_in_plugin.h"

#include <cstddef>
#include <deque>
#include <string>

class ScriptedPlugin : public StandInPlugin {
public:
    static constexpr std::size_t kMaxLog = 2000; // oldest lines go first

    std::string Name() const override { return "scripted"; }

    // The answer to state query `code` from now on (also its asynchronous answer).
    void SetState(const std::string& code, const std::string& answer) { mAnswers[code] = answer; }
    void ClearStates() { mAnswers.clear(); }
    // A message to the object "GameCallSDK" (method SDKCallGame, ThreadGetState,
    // GetCompanyName, StartGame) or "Platform", delivered at the next frame boundary.
    static bool Send(const std::string& object, const std::string& method, const std::string& text);
    // -1: no server time (the default).
    void SetServerTime(long long seconds) { mServerTime = seconds; }
    long long ServerTime() override { return mServerTime; }

    void getAndRe(const std::string& code, const std::string& a, const std::string& b) override;

    const std::deque<std::string>& log() const { return mLog; }
    void ClearLog() { mLog.clear(); }
    // Log lines that start with `prefix`.
    std::size_t Count(const std::string& prefix) const;

    // The ThreadGetState text for an answer "state,timeInterval,totalClickTime,act"
    // (missing fields are "0").
    static std::string AsyncAnswer(const std::string& code, const std::string& answer);

protected:
    bool Recording() const override { return true; }
    void Record(const std::string& line) override;

private:
    long long mServerTime = -1;
    std::deque<std::string> mLog;
};
