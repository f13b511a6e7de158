// Settings: stored, clamped, logged.
#include "game/ui/screens/settings_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

#include <cmath>
#include <cstdio>

namespace {

// Loads, checks and saves the player's settings as one set of values. Init reads them from the
// preferences, with a default for each, and Set takes a new set from the caller; both pass it
// through Clamp, so what they leave in mValues is in range. Init keeps its corrections in memory
// only, while Set writes them out.
float ClampF(const char* name, float v, float lo, float hi, float fallback, bool log) {
    // Tested first because NaN fails both range comparisons below and would be returned as valid.
    // Infinity also takes the fallback, not the nearer bound.
    if (!std::isfinite(v)) {
        if (log) eng::Log::Warning(std::string("settings : ") + name + " is not a number, using the default");
        return fallback;
    }
    if (v < lo || v > hi) {
        const float c = v < lo ? lo : hi;
        if (log) eng::Log::Warning(std::string("settings : ") + name + " " + std::to_string(v) + " out of range, clamped");
        return c;
    }
    return v;
}

std::string Key(const char* name) { return std::string(SettingsStore::PREFIX) + name; }

} // namespace

SettingsStore::Values SettingsStore::Clamp(const Values& in, bool log) {
    Values v = in;
    v.master = ClampF("master", v.master, 0, 1, 1, log);
    v.music = ClampF("music", v.music, 0, 1, 1, log);
    v.sound = ClampF("sound", v.sound, 0, 1, 1, log);
    v.sensitivity = ClampF("sensitivity", v.sensitivity, 0.2f, 3.0f, 1, log);
    // Whole degrees go through the float check and back: 45 becomes 60 and 120 becomes 100.
    v.fov = static_cast<int>(ClampF("fov", static_cast<float>(v.fov), 60, 100, 60, log));
    // 0 is "follow the window"; anything else lives in 0.75..2.
    if (v.uiScale != 0.0f) v.uiScale = ClampF("uiScale", v.uiScale, 0.75f, 2.0f, 0, log);
    // Not moved to the nearest allowed value: 20 becomes 60, not 30.
    if (v.frameCap != 0 && v.frameCap != 30 && v.frameCap != 60) {
        if (log) eng::Log::Warning("settings : frameCap " + std::to_string(v.frameCap) + " is not 30, 60 or 0, using 60");
        v.frameCap = 60;
    }
    return v;
}

void SettingsStore::Init() {
    Values v;
    v.master = eng::Prefs::GetFloat(Key("master"), v.master);
    v.music = eng::Prefs::GetFloat(Key("music"), v.music);
    v.sound = eng::Prefs::GetFloat(Key("sound"), v.sound);
    v.sensitivity = eng::Prefs::GetFloat(Key("sensitivity"), v.sensitivity);
    v.invertY = eng::Prefs::GetInt(Key("invertY"), 0) != 0;
    v.fov = eng::Prefs::GetInt(Key("fov"), v.fov);
    v.uiScale = eng::Prefs::GetFloat(Key("uiScale"), v.uiScale);
    v.frameCap = eng::Prefs::GetInt(Key("frameCap"), v.frameCap);
    v.fullscreen = eng::Prefs::GetInt(Key("fullscreen"), 0) != 0;
    mValues = Clamp(v, true);
}

void SettingsStore::Set(const Values& in) {
    // The lines below store mValues, not the argument, so the preferences receive the corrected
    // numbers.
    mValues = Clamp(in, true);
    eng::Prefs::SetFloat(Key("master"), mValues.master);
    eng::Prefs::SetFloat(Key("music"), mValues.music);
    eng::Prefs::SetFloat(Key("sound"), mValues.sound);
    eng::Prefs::SetFloat(Key("sensitivity"), mValues.sensitivity);
    eng::Prefs::SetInt(Key("invertY"), mValues.invertY ? 1 : 0);
    eng::Prefs::SetInt(Key("fov"), mValues.fov);
    eng::Prefs::SetFloat(Key("uiScale"), mValues.uiScale);
    eng::Prefs::SetInt(Key("frameCap"), mValues.frameCap);
    eng::Prefs::SetInt(Key("fullscreen"), mValues.fullscreen ? 1 : 0);
}

// Steps 30, 60, 0 and back to 30; any other value also leads to 30.
int SettingsStore::NextFrameCap(int cap) { return cap == 30 ? 60 : cap == 60 ? 0 : 30; }

std::string SettingsStore::Percent(float v) {
    char buf[16];
    // Rounded before the cast, which alone would cut the fraction off: 0.756 gives 76%, not 75%.
    std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(std::lround(v * 100.0f)));
    return buf;
}
