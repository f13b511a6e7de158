// Device tier rules.
#include "game/core/state/global_define.h"

#include "game/platform/bridge/platform.h"

#include <algorithm>
#include <array>

// Turns screen size, model, memory and API level into a phone level, and that into a quality grade
// from 0 to 2. The getters go through Ensure, which computes only while mComputed is false;
// SetScreenSize just clears that flag, so the next getter works everything out again. Grade
// changes reach listeners through NotifyGrade.
void GlobalDefine::Ensure() {
    if (mComputed) return;
    Facts f;
    f.screenWidth = mScreenWidth;
    f.screenHeight = mScreenHeight;
    f.model = Platform::GetPhoneModel();
    f.memory = Platform::GetPhoneMemory();
    f.apiLevel = Platform::GetAPILevel();
    Compute(f);
}

void GlobalDefine::Compute(const Facts& f) {
    // Set before NotifyGrade runs, so a listener that calls a getter does not start a second
    // computation.
    mComputed = true;
    mScreenWidth = f.screenWidth;
    mScreenHeight = f.screenHeight;
    screenScaleX = static_cast<float>(f.screenWidth) / 800.0f;
    screenScaleY = static_cast<float>(f.screenHeight) / 480.0f;
    phoneLevel = 5;
    isgalaxyY = false;
    const bool tiny = f.screenWidth <= 320 && f.screenHeight < 241;
    if (tiny) {
        isgalaxyY = true;
        phoneLevel = 1;
    }
    static const std::array<const char*, 4> weak = {"SCH-I535", "MT25i", "U8800+", "GT-P3110"};
    const bool weakModel = std::find(weak.begin(), weak.end(), f.model) != weak.end();
    if (tiny || weakModel) {
        goodPhone = false;
        phoneLevel = std::min(2, phoneLevel);
    } else {
        goodPhone = true;
        // With memory 200 the level is 3; with 512 it is 5 on a screen at least 1080 wide and 3 on
        // a narrower one.
        if (f.memory <= 149) phoneLevel = 2;
        else if (f.memory < 301) phoneLevel = 3;
        else phoneLevel = f.screenWidth >= 1080 ? 5 : 3;
    }
    // Applied last, so it overrides the memory rule: a level of 2 becomes 4 at API level 23, which
    // is grade 2 below.
    if (f.apiLevel <= 9) phoneLevel = std::min(2, phoneLevel);
    else if (f.apiLevel >= 23) phoneLevel = std::max(4, phoneLevel);
    mDeviceGrade = phoneLevel <= 2 ? 0 : (phoneLevel == 3 ? 1 : 2);
    mQualityGrade = mQualityLimit ? std::min(mDeviceGrade, *mQualityLimit) : mDeviceGrade;
    newPhone = goodPhone && phoneLevel > 2;
    NotifyGrade();
}

void GlobalDefine::NotifyGrade() {
    if (mQualityGrade == mNotifiedGrade) return;
    // Stored before the event fires, so a listener that re-enters finds no change. The initial -1
    // matches no grade, so the first result is announced.
    mNotifiedGrade = mQualityGrade;
    QualityChanged.Invoke(mQualityGrade);
}

void GlobalDefine::SetQualityLimit(std::optional<int> grade) {
    if (grade) grade = std::clamp(*grade, 0, 2);
    mQualityLimit = grade;
    // The limit is already stored here, so a first computation uses it; the next line covers a
    // tier computed earlier.
    Ensure();
    mQualityGrade = mQualityLimit ? std::min(mDeviceGrade, *mQualityLimit) : mDeviceGrade;
    NotifyGrade();
}

void GlobalDefine::SetScreenSize(int width, int height) {
    mScreenWidth = width;
    mScreenHeight = height;
    mComputed = false;
}

bool GlobalDefine::IsGoodPhone() { Ensure(); return goodPhone; }
bool GlobalDefine::IsNewPhone() { Ensure(); return newPhone; }
int GlobalDefine::QualityGrade() { Ensure(); return mQualityGrade; }
int GlobalDefine::PhoneLevel() { Ensure(); return phoneLevel; }
bool GlobalDefine::IsGalaxyY() { Ensure(); return isgalaxyY; }
float GlobalDefine::ScreenScaleX() { Ensure(); return screenScaleX; }
float GlobalDefine::ScreenScaleY() { Ensure(); return screenScaleY; }
