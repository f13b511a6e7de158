// The main action button: hold to charge and release to throw the hook or cast the rod,
// hold to reel, tap to land a fish, use the tool in hand or use the structure in front.
// Its mode is driven from outside (the hook, fishing and structure detector through the
// hub); the button itself only leaves a mode on a tap in `close`. `open` overlays the mode
// before it and `UnOpen` restores that mode, its icon and its ring.
#pragma once

#include "engine/core/component.h"

#include <cstdint>
#include <string>

namespace eng {
class UISprite;
}

class BtnMain : public eng::Component {
public:
    enum class mode : std::uint8_t { idle = 0, collect = 1, pull = 2, fish = 3, close = 4, usetool = 5, open = 6 };

    eng::UISprite* CircleBlue = nullptr;  // highlight ring
    eng::UISprite* CircleWhite = nullptr; // durability or charge ring (radial fill)
    eng::UISprite* Icon = nullptr;        // 96 x 96

    // Whether the main button is held (any instance).
    static inline bool IsPress = false;

    void Update() override;
    // Finger or left mouse button down (true) and up (false).
    void OnPress(bool isPress);
    void OnClick();

    void ToIdle();
    void ToPull();
    void ToCollect();
    void ToFish();
    void ToClose();
    void ToUseTool(int iid);
    void FetchWater();
    void ToOpen();
    void UnOpen();
    void ShowHolo(bool active);
    void UpdateCircleWhite(float fill);

    bool CanChange() const { return mMode == mode::collect || mMode == mode::fish || mMode == mode::usetool; }
    bool CanOpen() const { return CanChange() || mMode == mode::open; }
    bool IsOpen() const { return mMode == mode::open; }
    bool IsUseTool() const { return mMode == mode::usetool; }

    mode currentMode() const { return mMode; }
    static const char* ModeName(mode m);
    const std::string& iconName() const { return mIcon; }
    float duration() const { return mDuration; }
    int toolID() const { return mToolID; }

private:
    void SetIcon(const std::string& sprite);
    double Now() const;

    double mStartTime = 0;
    float mDuration = 0;
    bool mIsPull = false;
    mode mPreMode = mode::collect;
    mode mMode = mode::collect;
    int mToolID = 0;
    float mFill = 0;
    std::string mPreIcon;
    std::string mIcon;
};
