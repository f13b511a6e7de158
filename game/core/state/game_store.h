// The survivor's progress shared by every scene: clock, day and night, stage, vitals,
// experience and level, boat parts, raft level, sailing power, and the scene to load.
#pragma once

#include <array>
#include <string>
#include <vector>

// Static store, main thread only, alive for the whole run. Persistent values are written
// through to the preference store the moment they change (keys "time", "vp", "tp", "hp",
// "xp", "stage", "raft_Level", "hasAttack", "raft", "power", "lastGetPowerTime").
class GameStore {
public:
    static constexpr int MAX_LEVEL = 30;
    static constexpr int MAX_POWER = 100;
    static constexpr int MAX_RAFT_LEVEL = 3;  // the boat table's last upgrade
    static constexpr int MAX_TIME = 1 << 30;  // game seconds a save may hold (34 years of play)
    static constexpr int POWER_PERIOD = 120; // real seconds per power point

    // Set directly by the loading overlay, the loading scene and the bag screens.
    static inline float LoadingProgress = 0.0f;
    static inline bool IsLoading = false;
    static inline int CurrentTool = 0; // item id of the tool in hand, 0 = none

    // Loads once per run (when no level table is there yet).
    static void Init();
    // Makes the save store's death reset clear the tool in hand (the program start).
    static void Install();
    // Everything from the preference store; missing keys give a fresh game's values.
    static void Reload();

    // One game second: time, day, stage, night; "time" (and "hasAttack", "stage") stored.
    static void Clock();
    static void IntoNight();

    // Vitals: add, clamp to 0..max, store rounded (the value in memory keeps its fraction).
    // A non-finite amount is ignored with a warning.
    static void AddVP(float x);
    static void AddTP(float x);
    static void AddHP(float x);

    // Experience: whole experience ever earned is stored as "xp".
    static void AddXP(float x);
    static void LevelUp();
    // Experience needed to leave level `level` (1..30); 0 outside.
    static int UpXP(int level);

    static void Attack(); // today's creature attack is scheduled

    // Boat parts made ("raft", item ids in order made).
    static void InitPart();
    static bool HasPart(int iid);
    static void AddPart(int iid);
    static const std::vector<int>& Parts() { return mPart; }

    static void UpgradeRaft();

    // Sailing power, at most 100, one point back per full 120 s of the local clock. A clock
    // set back takes one point per whole 120 s back (below 0 if need be), so turning the
    // clock back and forward again gains nothing.
    static int GetPower();
    static void UsePower(int power);

    // Scene switching through "Loading".
    static void LoadScene(const std::string& scene);
    static void GoHome();
    static void ReturnHome();
    static void LoadIsland(int islandID);
    // The scene number of island id: islands 1 and 2 share scene 1, 5 and 6 scene 5.
    static int IslandSceneNo(int islandID);
    // Reading answers the flag and leaves it set: once read, later entries count as returns.
    static bool IsReturn();
    static const std::string& CurrentScene() { return mCurrentScene; }
    static int CurrentIsland() { return mCurrentIsland; }
    static bool IsLoadStart() { return mIsLoadStart; }

    static int PresentTime() { return mPresentTime; }
    static int PresentDay() { return mPresentDay; }
    static float VP() { return mVP; }
    static float MaxVP() { return mMaxVP; }
    static float FactorVP() { return mFactorVP; }
    static float TP() { return mTP; }
    static float MaxTP() { return mMaxTP; }
    static float FactorTP() { return mFactorTP; }
    static float HP() { return mHP; }
    static float MaxHP() { return mMaxHP; }
    static float FactorHP() { return mFactorHP; }
    static float LevelUpXP() { return mLevelUpXP; }
    static float CurrentXP() { return mCurrentXP; }
    static float TotalXP() { return mTotalXP; }
    static int Level() { return mLevel; }
    static bool IsNight() { return mIsNight; }
    static bool HasAttack() { return mHasAttack; }
    static int Stage() { return mStage; }
    static int RaftLevel() { return mRaftLevel; }

    // Forget everything loaded, as at program start (tests).
    static void ResetForTests();

private:
    static void AddVital(float& value, float max, float x, const char* key);
    static void LoadingScene();

    static inline std::array<int, MAX_LEVEL> mUpXP{};
    static inline bool mHasUpXP = false;
    static inline std::vector<int> mPart;
    static inline bool mIsReturn = false;
    static inline int mPresentTime = 0;
    static inline int mPresentDay = 0;
    static inline float mVP = 100.0f, mMaxVP = 100.0f, mFactorVP = 0.1667f;
    static inline float mTP = 100.0f, mMaxTP = 100.0f, mFactorTP = 0.2f;
    static inline float mHP = 100.0f, mMaxHP = 100.0f, mFactorHP = 0.5f;
    static inline float mLevelUpXP = 25.0f;
    static inline float mCurrentXP = 0.0f;
    static inline float mTotalXP = 0.0f;
    static inline int mLevel = 1;
    static inline bool mIsNight = false;
    static inline bool mIsLoadStart = true;
    static inline bool mHasAttack = true;
    static inline std::string mCurrentScene = "Start";
    static inline int mCurrentIsland = 0;
    static inline int mStage = 1;
    static inline int mRaftLevel = 0;
};
