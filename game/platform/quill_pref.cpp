// Coin wallet and sound switches over the preference store.
#include "game/platform/quill_pref.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <string>

namespace {

constexpr const char* KEY = "UserCoins";
constexpr long long kTicksPerSecond = 10000000LL;
constexpr long long kUnixFromYearOne = 62135596800LL; // seconds from 0001-01-01 to 1970-01-01
constexpr long long kSaleSeconds = 48LL * 3600LL;

// A balance stored as text or as a real number: the whole number it spells within the
// wallet's range, or 0. The original is kept beside it and the repaired int written, so
// the warning is logged once and nothing of the record is lost.
int RepairBalance(eng::PrefStore& store) {
    std::string original;
    long long value = 0;
    if (store.TypeOf(KEY) == eng::PrefStore::type::real) {
        const float f = store.GetFloat(KEY, 0.0f);
        original = std::to_string(f);
        value = std::isfinite(f) ? static_cast<long long>(std::floor(std::clamp(f, -1e12f, 1e12f))) : 0;
    } else {
        original = store.GetString(KEY, "");
        const char* b = original.data();
        const char* e = b + original.size();
        auto [end, ec] = std::from_chars(b, e, value);
        if (ec != std::errc() || end != e) value = 0;
    }
    const int repaired = static_cast<int>(std::clamp<long long>(value, 0, QuillPref::kMaxCoins));
    eng::Log::Warning("QuillPref : key \"UserCoins\" holds " + eng::Log::Excerpt(original) +
                      ", not a whole number of coins ; using " + std::to_string(repaired) + " (the original is kept under \"" +
                      QuillPref::DAMAGED_KEY + "\")");
    store.SetString(QuillPref::DAMAGED_KEY, original);
    store.SetInt(KEY, repaired);
    return repaired;
}

} // namespace

long long QuillPref::LocalTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return (static_cast<long long>(now) + kUnixFromYearOne) * kTicksPerSecond;
    // timegm reads the broken-down local time as if it were UTC: seconds of the local clock.
    return (static_cast<long long>(timegm(&local)) + kUnixFromYearOne) * kTicksPerSecond;
}

void QuillPref::Init() {
    if (mInitialized) return;
    mInitialized = true;
    if (!eng::Prefs::HasKey("firstOpen") || eng::Prefs::GetInt("firstOpen", 1) == 1) {
        mTimeOnSale = std::to_string(LocalTicks() + kSaleSeconds * kTicksPerSecond);
        eng::Prefs::SetString("timeOnSale", mTimeOnSale);
        eng::Prefs::SetInt("firstOpen", 0);
    } else {
        mTimeOnSale = eng::Prefs::GetString("timeOnSale", "");
    }
    mOnSaleBuyCount = eng::Prefs::GetInt("OnSaleBuyCount", 0);
}

int QuillPref::GetUserCoins() {
    Init();
    eng::PrefStore& store = eng::Prefs::Get();
    const eng::PrefStore::type t = store.TypeOf(KEY);
    if (t == eng::PrefStore::type::none) return 0;
    if (t != eng::PrefStore::type::integer) return RepairBalance(store);
    // A balance outside 0..kMaxCoins is a damaged record; read within the range so that
    // adding a reward to it stays an int.
    const int coins = store.GetInt(KEY, 0);
    if (coins >= 0 && coins <= kMaxCoins) return coins;
    const int fallback = coins < 0 ? 0 : kMaxCoins;
    eng::Log::Warning("QuillPref : key \"UserCoins\" holds " + std::to_string(coins) + ", outside 0.." +
                      std::to_string(kMaxCoins) + " ; using " + std::to_string(fallback));
    return fallback;
}

void QuillPref::AddCoins(int n) {
    const long long sum = static_cast<long long>(GetUserCoins()) + n;
    eng::Prefs::SetInt(KEY, static_cast<int>(std::clamp<long long>(sum, 0, kMaxCoins)));
}

bool QuillPref::Spend(int price) {
    if (price < 0) {
        eng::Log::Warning("QuillPref : a price of " + std::to_string(price) + " coins refused");
        return false;
    }
    if (GetUserCoins() < price) return false;
    AddCoins(-price);
    return true;
}

bool QuillPref::IsSoundOn() { return eng::Prefs::GetInt("IsSoundOn", 1) == 1; }
bool QuillPref::IsMusicOn() { return eng::Prefs::GetInt("IsMusicOn", 1) == 1; }
void QuillPref::SetSoundOn(bool on) { eng::Prefs::SetInt("IsSoundOn", on ? 1 : 0); }
void QuillPref::SetMusicOn(bool on) { eng::Prefs::SetInt("IsMusicOn", on ? 1 : 0); }
