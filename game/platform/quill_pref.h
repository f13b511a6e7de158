// The coin wallet and the sound and music switches, kept in the preference store under
// "UserCoins", "IsSoundOn" and "IsMusicOn". Every coin change goes through AddCoins.
#pragma once

class QuillPref {
public:
    static constexpr int kMaxCoins = 999999999; // a balance above is a damaged record

    static int GetUserCoins();
    // Adds n (negative to spend) and stores the new balance at once, kept in 0..kMaxCoins.
    static void AddCoins(int n);
    static bool IsSoundOn();
    static bool IsMusicOn();
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
};
