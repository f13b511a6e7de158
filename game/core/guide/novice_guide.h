// First-play guide progress: which of the nine lessons are done, whether the opening has
// ended, and which crafting lesson is current. Kept under "isNovice", "isFirst" and
// "noviceStep", which survive a new game. Static; main thread only.
#pragma once

#include <optional>
#include <vector>

class NoviceGuide {
public:
    static constexpr int ROPE = 0;   // craft rope
    static constexpr int COOK = 1;   // craft the water purifier
    static constexpr int BUILD = 2;  // place the water purifier
    static constexpr int SPEAR = 3;  // craft a spear (first night)
    static constexpr int CUP = 4;    // craft an empty tin can
    static constexpr int CUP02 = 5;  // craft a second tin can
    static constexpr int WATER = 6;  // fetch sea water with the cup
    static constexpr int COM = 7;    // collect drinkable water from the purifier
    static constexpr int SAIL = 8;   // open the sailing map
    static constexpr int STEP_COUNT = 9;

    // Reads the flags and, while some step is missing, the steps done. Stored steps that
    // are not ints in 0..8, or repeat, are dropped with a warning.
    static void Init();

    // True when the guide is over (as read at Init); otherwise whether step is done.
    static bool HasStep(int step);
    // Records a step (written at once); "isNovice" becomes 0 once all nine are done, the
    // in-memory flag only at the next Init. Repeats, steps outside 0..8 and calls after
    // the guide is over are ignored.
    static void AddStep(int step);
    // The current crafting lesson, or -1.
    static int GetStep();
    // Step 7 not done and the bag holds sea water and a plank.
    static bool CanShowComGuide();
    // The opening is over for good.
    static void NotFirst();
    static void SpearShow() { mShowSpear = true; }

    static bool IsNovice() { return mIsNovice; }
    static bool IsFirst() { return mIsFirst; }
    static bool ShowSpear() { return mShowSpear; }
    // The steps done in the order they were recorded; none once the guide is over.
    static const std::optional<std::vector<int>>& Steps() { return mStepList; }

private:
    static inline bool mIsNovice = true;
    static inline bool mIsFirst = true;
    static inline bool mShowSpear = false;
    static inline std::optional<std::vector<int>> mStepList = std::vector<int>{};
};
