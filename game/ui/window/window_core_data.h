// The framework's window settings and show data: kind of window, how showing it treats
// the others, its click-catching background, and the one-deep way back.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

namespace Quill {

enum class UIWindowType : std::int32_t { Normal = 0, Fixed = 1, Dialog = 2 };
enum class UIWindowShowMode : std::int32_t { DoNothing = 0, HideOtherWindow = 1, DestoryOtherWindow = 2 };
enum class UIWindowColliderMode : std::int32_t { None = 0, Normal = 1, WithBg = 2 };

// Ids of the framework's own windows (values as stored).
enum WindowID : std::int32_t {
    WindowID_Invaild = 0,
    WindowID_MainMenu = 1,
    WindowID_Shop = 2,
    WindowID_Gaming = 3,
    WindowID_GameOver = 4,
    Dialog_Settings = 5,
    Dialog_Pause = 6,
    Dialog_DailyBonus = 7,
    Dialog_Rating = 8,
    Dialog_Exit = 9,
};

// Per-window settings; the same record is what the show calls take as show data.
struct WindowCoreData {
    bool forceClearNavigation = false;
    bool hideTopBar = false;
    bool destroyAfterHide = false;
    bool adjustDepthWhenShow = true;
    std::any data; // free payload for the window's show hook
    UIWindowType windowType = UIWindowType::Normal;
    UIWindowShowMode showMode = UIWindowShowMode::HideOtherWindow;
    UIWindowColliderMode colliderMode = UIWindowColliderMode::None;
    float colliderAlpha = 0.6f;
};

// Where going back leads: the window to return to and the windows that were showing.
struct WindowNavigationData {
    int id = 0;
    std::vector<int> oldShowTargets;
};

} // namespace Quill
