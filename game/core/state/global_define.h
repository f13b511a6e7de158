// Device tier, worked out once on first use: which cosmetic extras (music, fog,
// particles, crosshair highlight, creature indicator) the device can afford.
#pragma once

#include "engine/core/event.h"

#include <optional>
#include <string>

class GlobalDefine {
public:
    struct Facts {
        int screenWidth = 1280;
        int screenHeight = 768;
        std::string model;
        int memory = 0;
        int apiLevel = 0;
    };

    static bool IsGoodPhone();
    static bool IsNewPhone();
    static int QualityGrade();
    static int PhoneLevel();
    static bool IsGalaxyY();
    static float ScreenScaleX();
    static float ScreenScaleY();

    // Works the tier out from the given facts (first use does it from the platform's).
    static void Compute(const Facts& facts);
    // A quality setting may lower the grade (0..2); none keeps the device's own.
    static void SetQualityLimit(std::optional<int> grade);
    static void SetScreenSize(int width, int height);

    // Heard whenever the quality grade takes a new value (the first time it is worked
    // out, and when a quality setting changes it); the render settings follow it.
    static inline eng::Event<int> QualityChanged;

private:
    static void Ensure();
    static void NotifyGrade();
    static inline int mNotifiedGrade = -1;
    static inline bool mComputed = false;
    static inline bool goodPhone = false;
    static inline bool isgalaxyY = false;
    static inline bool newPhone = false;
    static inline int phoneLevel = 5;
    static inline int mQualityGrade = 0;
    static inline int mDeviceGrade = 0;
    static inline std::optional<int> mQualityLimit;
    static inline float screenScaleX = 1.0f;
    static inline float screenScaleY = 1.0f;
    static inline int mScreenWidth = 1280;
    static inline int mScreenHeight = 768;
};
