// Control and reading settings in the preference store.
#include "game/core/controls/control_settings.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_label.h"
#include "game/core/save/save_and_load.h"

#include <algorithm>
#include <cmath>

// Reads and writes the preferences behind the pad's look, the focus pause and the text size,
// checking values on both sides. Setters clamp numbers before storing them, and getters fall back
// to a default when the key is missing. Only the text size is also pushed to the engine, by a step
// that reads the stored value back.
float ControlSettings::LookSpeed() {
    if (!eng::Prefs::HasKey(LOOK_SPEED)) return 1.0f;
    // A value of another type becomes -1, below the minimum, so it takes the same warning path as
    // a number out of range.
    const float v = eng::Prefs::Get().TypeOf(LOOK_SPEED) == eng::PrefStore::type::real ? eng::Prefs::GetFloat(LOOK_SPEED)
                                                                                        : -1.0f;
    // NaN fails neither comparison, so it needs the isfinite test.
    if (!std::isfinite(v) || v < kMinLookSpeed || v > kMaxLookSpeed) {
        eng::Log::Warning(std::string(LOOK_SPEED) + " : not a look speed from 0.25 to 3; 1 is used");
        return 1.0f;
    }
    return v;
}

void ControlSettings::SetLookSpeed(float speed) {
    // NaN or infinity leaves the stored speed as it was.
    if (!std::isfinite(speed)) return;
    eng::Prefs::SetFloat(LOOK_SPEED, std::clamp(speed, kMinLookSpeed, kMaxLookSpeed));
}

bool ControlSettings::LookInverted() { return SaveAndLoad::GetBool(LOOK_INVERT, false); }
void ControlSettings::SetLookInverted(bool inverted) { SaveAndLoad::SetBool(LOOK_INVERT, inverted); }
bool ControlSettings::PauseOnFocusLoss() { return SaveAndLoad::GetInt(FOCUS_PAUSE, 1, 0, 1) == 1; }
void ControlSettings::SetPauseOnFocusLoss(bool pause) { SaveAndLoad::SetBool(FOCUS_PAUSE, pause); }
int ControlSettings::TextSize() { return SaveAndLoad::GetInt(TEXT_SIZE, 100, kMinTextSize, kMaxTextSize); }
void ControlSettings::SetTextSize(int percent) {
    SaveAndLoad::SetInt(TEXT_SIZE, std::clamp(percent, kMinTextSize, kMaxTextSize));
    // Must follow SetInt, since ApplyTextSize takes the size from the store.
    ApplyTextSize();
}

// Percent to factor: 150 becomes 1.5.
void ControlSettings::ApplyTextSize() { eng::UILabel::SetTextScale(static_cast<float>(TextSize()) / 100.0f); }
