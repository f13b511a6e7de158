// The vendor SDK as the game sees it while no SDK bridge is wired in: every state query
// answers "0" (what the vendor interface answers when a call fails), rewarded videos and
// the rating page never complete, advertisements and analytics go nowhere. Calls are
// counted by name so the state dump and tests can see what the game asked for.
#pragma once

#include <functional>
#include <map>
#include <string>

class NullSdk {
public:
    // The comma-separated state of a placement or switch ("310" rating prompt, "162" icon
    // advertisement...): always "0".
    static std::string GetState(const std::string& code);
    // A rewarded video; `onReward` would run when the player has watched it. Never runs:
    // the player is told there is no advertisement (`onNoAd`).
    static void ShowRewardVideo(const std::string& code, const std::function<void()>& onReward,
                                const std::function<void()>& onNoAd);
    // The store's rating page; `onDone` would run when the player comes back. Never runs.
    static void OpenRating(const std::function<void()>& onDone);
    static void ShowInterstitial(const std::string& code);
    static void ShowIconAd(const std::string& code, const std::string& sceneName, float alpha);
    static void CloseBanner();
    static void Analytics(const std::string& event, const std::string& value);
    static void ReportProgress(const std::string& event);

    // Whether a screen of the vendor covers the game (then Escape does not pause).
    static bool IsMain() { return false; }
    static const std::map<std::string, int>& Calls() { return mCalls; }
    static void ResetForTests() { mCalls.clear(); }

private:
    static void Count(const std::string& what) { ++mCalls[what]; }
    static inline std::map<std::string, int> mCalls;
};
