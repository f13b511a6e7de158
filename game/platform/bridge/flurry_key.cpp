// Once-per-installation analytics.
#include "game/platform/bridge/flurry_key.h"

#include "engine/prefs/pref_store.h"
#include "game/platform/bridge/platform.h"

// Writes the mark before sending, so a later call with the same title and event returns false and
// sends nothing.
bool FlurryKey::FlurryLogEvent(const std::string& title, const std::string& event) {
    const std::string key = Key(title, event);
    if (eng::Prefs::HasKey(key)) return false;
    eng::Prefs::SetInt(key, 1);
    Platform::FlurryLogEventMap("Total", title, key);
    return true;
}
