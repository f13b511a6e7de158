// The coin wallet and the sound and music switches, kept in the preference store under
// "UserCoins", "IsSoundOn" and "IsMusicOn", with the wallet's sale record ("firstOpen",
// "timeOnSale", "OnSaleBuyCount"), written on the very first start and read back later.
// Every coin change goes through AddCoins. The store is the one copy of the balance:
// reads go to it, so nothing here can drift from what is saved.
#pragma once

#include <string>

class QuillPref {
public:
    static constexpr int kMaxCoins = 999999999; // a balance above is a damaged record
    static constexpr const char* DAMAGED_KEY = "UserCoins.damaged"; // a text balance, kept as it was

    // The first access of a run loads the sale record (writing it on the very first start);
    // every operation below makes sure it happened.
    static void Init();
    static bool initiliazed() { return mInitialized; }

    static int GetUserCoins();
    // Adds n (negative to spend) and stores the new balance at once, kept in 0..kMaxCoins.
    static void AddCoins(int n);
    // Takes price coins when the wallet holds them; false (and nothing taken) otherwise.
    static bool Spend(int price);

    // The sale record: the end of the sale (local time in 100-ns ticks since year 1, as
    // text), and how many sale purchases were made. Kept, not used further by the game.
    static const std::string& timeOnSale() { return mTimeOnSale; }
    static int onSaleBuyCount() { return mOnSaleBuyCount; }

    static bool IsSoundOn();
    static bool IsMusicOn();
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);

    // The local time now in 100-ns ticks since 0001-01-01 00:00:00.
    static long long LocalTicks();
    static void ResetForTests() { mInitialized = false; }

private:
    static inline bool mInitialized = false;
    static inline std::string mTimeOnSale;
    static inline int mOnSaleBuyCount = 0;
};
