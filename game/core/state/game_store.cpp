// The survivor's progress: load, clock, vitals, experience, parts, raft level, power.
#include "game/core/state/game_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/const.h"
#include "game/core/state/game_clock.h"
#include "game/core/ids/key.h"
#include "game/core/save/pref_text.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/scene.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {
// Experience needed to leave each level, index = level - 1.
constexpr std::array<int, GameStore::MAX_LEVEL> kUpXP = {25,   35,   48,   66,   91,   124,  169,  227,
                                                         305,  406,  539,  712,  939,  1235, 1620, 2122,
                                                         2122, 2122, 2122, 2122, 2122, 2122, 2122, 2122,
                                                         2122, 2122, 2122, 2122, 2122, 2122};
} // namespace

void GameStore::Init() {
    if (!mHasUpXP) Reload();
}

void GameStore::Install() {
    SaveAndLoad::GetHooks().dead = [] { CurrentTool = 0; };
}

void GameStore::Reload() {
    mCurrentScene = Scene::START;
    mCurrentIsland = 0;
    InitPart();

    mUpXP = kUpXP;
    mHasUpXP = true;

    mMaxVP = 100.0f;
    mFactorVP = 0.1667f;
    mMaxHP = 100.0f;
    mFactorHP = 0.5f;
    mMaxTP = 100.0f;
    mFactorTP = 0.2f;

    // Every number is read within what its use allows: the clock counts up from it every
    // second, the vitals and power are shares of their maximum, stage and raft level pick
    // table rows.
    mPresentTime = SaveAndLoad::GetInt(Key::TIME, 0, 0, MAX_TIME);
    mPresentDay = mPresentTime / Const::ONE_DAY;

    const int maxVP = static_cast<int>(mMaxVP);
    const int maxTP = static_cast<int>(mMaxTP);
    const int maxHP = static_cast<int>(mMaxHP);
    mVP = static_cast<float>(SaveAndLoad::GetInt(Key::VP, maxVP, 0, maxVP));
    mTP = static_cast<float>(SaveAndLoad::GetInt(Key::TP, maxTP, 0, maxTP));
    mHP = static_cast<float>(SaveAndLoad::GetInt(Key::HP, maxHP, 0, maxHP));
    mCurrentXP = static_cast<float>(SaveAndLoad::GetInt(Key::XP, 0, 0, INT_MAX));
    mStage = SaveAndLoad::GetInt(Key::STAGE, 1, 1, 3);
    mRaftLevel = SaveAndLoad::GetInt(Key::RAFT_LEVEL, 0, 0, MAX_RAFT_LEVEL);
    mHasAttack = SaveAndLoad::GetBool(Key::HAS_ATTACK, true);

    mLevelUpXP = static_cast<float>(mUpXP[0]);
    mTotalXP = 0.0f;
    mLevel = 1;
    LevelUp();

    mIsLoadStart = true;
    IntoNight();
}

void GameStore::Clock() {
    if (mPresentTime < INT_MAX) ++mPresentTime;
    const int day = mPresentTime / Const::ONE_DAY;
    if (day > mPresentDay) {
        mHasAttack = false;
        SaveAndLoad::SetBool(Key::HAS_ATTACK, false);
    }
    mPresentDay = day;

    // At most one step per tick: 1 -> 2 from day 1, 2 -> 3 from day 4.
    if (mStage < 2 && mPresentDay >= 1) {
        mStage = 2;
        SaveAndLoad::SetInt(Key::STAGE, mStage);
    } else if (mStage <= 2 && mPresentDay >= 4) {
        mStage = 3;
        SaveAndLoad::SetInt(Key::STAGE, mStage);
    }

    IntoNight();
    SaveAndLoad::SetInt(Key::TIME, mPresentTime);
}

void GameStore::IntoNight() { mIsNight = mPresentTime % Const::ONE_DAY > Const::DAY_TIME; }

void GameStore::AddVital(float& value, float max, float x, const char* key) {
    if (!std::isfinite(x)) {
        eng::Log::Warning(std::string("GameStore : non-finite change of \"") + key + "\" ignored");
        return;
    }
    value += x;
    if (value <= 0.0f)
        value = 0.0f;
    else if (value > max)
        value = max;
    SaveAndLoad::SetInt(key, static_cast<double>(value));
}

void GameStore::AddVP(float x) { AddVital(mVP, mMaxVP, x, Key::VP); }
void GameStore::AddTP(float x) { AddVital(mTP, mMaxTP, x, Key::TP); }
void GameStore::AddHP(float x) { AddVital(mHP, mMaxHP, x, Key::HP); }

void GameStore::AddXP(float x) {
    if (!std::isfinite(x)) {
        eng::Log::Warning("GameStore : non-finite experience ignored");
        return;
    }
    mCurrentXP += x;
    LevelUp();
    SaveAndLoad::SetInt(Key::XP, static_cast<double>(mCurrentXP) + static_cast<double>(mTotalXP));
}

void GameStore::LevelUp() {
    while (mCurrentXP >= mLevelUpXP && mLevel < MAX_LEVEL) {
        mTotalXP += mLevelUpXP;
        mCurrentXP -= mLevelUpXP;
        mLevelUpXP = static_cast<float>(mUpXP[static_cast<std::size_t>(mLevel)]);
        ++mLevel;
    }
}

int GameStore::UpXP(int level) {
    if (level < 1 || level > MAX_LEVEL) return 0;
    return kUpXP[static_cast<std::size_t>(level - 1)];
}

void GameStore::Attack() {
    mHasAttack = true;
    SaveAndLoad::SetBool(Key::HAS_ATTACK, true);
}

void GameStore::InitPart() {
    mPart.clear();
    if (auto ids = SaveAndLoad::GetInts(Key::RAFT)) mPart = std::move(*ids);
}

bool GameStore::HasPart(int iid) { return std::find(mPart.begin(), mPart.end(), iid) != mPart.end(); }

void GameStore::AddPart(int iid) {
    mPart.push_back(iid);
    SaveAndLoad::SetString(Key::RAFT, PrefText::Join(mPart));
}

void GameStore::UpgradeRaft() {
    if (mRaftLevel >= MAX_RAFT_LEVEL) {
        eng::Log::Warning("GameStore : the raft is already at level " + std::to_string(mRaftLevel) + " ; no upgrade");
        return;
    }
    if (mRaftLevel == 0) GetPower();
    ++mRaftLevel;
    SaveAndLoad::SetInt(Key::RAFT_LEVEL, mRaftLevel);
}

int GameStore::GetPower() {
    const int now = GameClock::LocalSeconds();
    if (!eng::Prefs::HasKey(Key::POWER)) {
        SaveAndLoad::SetInt(Key::LAST_GET_POWER_TIME, now);
        SaveAndLoad::SetInt(Key::POWER, MAX_POWER);
        return MAX_POWER;
    }
    // A clock set back leaves power below 0 (see below), so any value up to the maximum is
    // one this rule can have written; the sums are taken in 64 bits.
    const int stored = SaveAndLoad::GetInt(Key::POWER, MAX_POWER, std::numeric_limits<int>::min(), MAX_POWER);
    if (eng::Prefs::Get().TypeOf(Key::LAST_GET_POWER_TIME) != eng::PrefStore::type::integer) {
        // No usable stamp: count from now on, without crediting or charging anything.
        eng::Log::Warning("GameStore : no usable \"lastGetPowerTime\" ; refill counted from now");
        const int power = std::min(stored, MAX_POWER);
        SaveAndLoad::SetInt(Key::LAST_GET_POWER_TIME, now);
        SaveAndLoad::SetInt(Key::POWER, power);
        return power;
    }
    const long long last = SaveAndLoad::GetInt(Key::LAST_GET_POWER_TIME, now, 0, GameClock::kWrap - 1);

    // The clock reading wraps every 2^30 s: take the difference on that circle, so the
    // wrap is a small step forward rather than a jump back of 34 years.
    constexpr long long kWrap = GameClock::kWrap;
    long long d = ((now - last) % kWrap + kWrap) % kWrap;
    if (d >= kWrap / 2) d -= kWrap;
    if (d >= -(POWER_PERIOD - 1) && d <= POWER_PERIOD - 1) return stored;

    // Toward zero: a clock set back charges whole periods and moves the stamp back with
    // them, with no floor at 0, so setting it forward again only returns what was charged.
    const long long k = d / POWER_PERIOD;
    const long long stamp = ((last + POWER_PERIOD * k) % kWrap + kWrap) % kWrap;
    const long long power = std::clamp<long long>(stored + k, std::numeric_limits<int>::min(), MAX_POWER);
    SaveAndLoad::SetInt(Key::LAST_GET_POWER_TIME, static_cast<int>(stamp));
    SaveAndLoad::SetInt(Key::POWER, static_cast<int>(power));
    return static_cast<int>(power);
}

void GameStore::UsePower(int power) {
    if (power < 0) {
        eng::Log::Warning("GameStore : UsePower of a negative amount ignored");
        return;
    }
    const int q = GetPower();
    if (q >= power) SaveAndLoad::SetInt(Key::POWER, q - power);
}

void GameStore::ResetForTests() {
    mHasUpXP = false;
    mUpXP = {};
    mPart.clear();
    mIsReturn = false;
    mPresentTime = mPresentDay = 0;
    mVP = mTP = mHP = 100.0f;
    mLevelUpXP = 25.0f;
    mCurrentXP = mTotalXP = 0.0f;
    mLevel = 1;
    mIsNight = false;
    mIsLoadStart = true;
    mHasAttack = true;
    mCurrentScene = Scene::START;
    mCurrentIsland = 0;
    mStage = 1;
    mRaftLevel = 0;
    LoadingProgress = 0.0f;
    IsLoading = false;
    CurrentTool = 0;
}
