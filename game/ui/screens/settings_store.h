// The player's settings: language, volumes, mouse, field of view, UI scale, frame cap and
// fullscreen. Stored under "settings.*" keys, which a new game and a death keep. Every value
// read or set is clamped to its range; an out-of-range value is logged and clamped.
#pragma once

#include <string>

// One set of settings, as stored.
struct SettingsValues {
    float master = 1.0f, music = 1.0f, sound = 1.0f; // 0..1
    float sensitivity = 1.0f;                         // 0.2..3
    bool invertY = false;
    int fov = 60;          // 60..100 degrees
    float uiScale = 0.0f;  // 0 follows the window's pixel density, else 0.75..2
    int frameCap = 60;     // 30, 60 or 0 (unlimited)
    bool fullscreen = false;
};

class SettingsStore {
public:
    using Values = SettingsValues;

    static void Init();   // reads the stored values (clamped, logged)
    static void Reload() { Init(); }
    static const Values& Get() { return mValues; }
    // Clamps, stores and applies (language is the text table's own setting).
    static void Set(const Values& v);
    static Values Clamp(const Values& v, bool log);

    // The next value of a cycling choice (frame cap 30 → 60 → unlimited → 30).
    static int NextFrameCap(int cap);
    // Text for a screen: "75%", "1.2", "30"; the frame cap's "unlimited" is a text-table id.
    static std::string Percent(float v);

    static constexpr const char* PREFIX = "settings.";

private:
    static inline Values mValues;
};
