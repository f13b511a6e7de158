// The secondary action button: hidden while idle; "cancel" recalls a hook stuck in the
// water, "pickup" picks up what is in reach. A view of the hub's action buttons; a tap goes
// to ActionControls.
#pragma once

#include "engine/core/component.h"
#include "game/ui/hub/action_buttons.h"

#include <cstdint>

namespace eng {
class UISprite;
}

class BtnVice : public eng::Component {
public:
    enum class mode : std::uint8_t { idle = 0, cancel = 1, pickup = 2 };

    eng::UISprite* CircleBlue = nullptr;
    eng::UISprite* Icon = nullptr; // 44 x 44

    void Start() override;
    void OnClick();
    void Follow(const ActionButtons& b);

    mode currentMode() const { return mMode; }
    static const char* ModeName(mode m);

private:
    void Show(bool on);
    mode mMode = mode::idle;
};
