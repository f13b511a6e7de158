// The main action button on the HUD: hold to charge and release to throw the hook or cast
// the rod, hold to reel, tap to land a fish, use the tool in hand or use the structure in
// front. The mode machine is the hub's ActionButtons (the same one the mouse, the keys and
// the console drive); this button shows its mode, icon and ring and hands presses, releases
// and taps to ActionControls, which carries out what the buttons answer. Entering `open`
// keeps the durability ring aside and leaving it brings the ring back.
#pragma once

#include "engine/core/component.h"
#include "game/ui/hub/action_buttons.h"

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

    // Finger or left mouse button down (true) and up (false).
    void OnPress(bool isPress);
    void OnClick();

    // Shows the buttons' present mode and icon.
    void Follow(const ActionButtons& b);
    void ShowHolo(bool active);
    void UpdateCircleWhite(float fill);

    mode currentMode() const { return mMode; }
    static const char* ModeName(mode m);
    const std::string& iconName() const { return mIcon; }

private:
    void SetIcon(const std::string& sprite);

    mode mMode = mode::collect;
    float mFill = 0; // the durability ring kept aside while the button offers "use"
    std::string mIcon;
};
