// The framework's own full-screen windows (main menu, top bar, gaming, game over): a
// panel with a title and buttons, each button leading to another framework window.
#pragma once

#include "game/ui/window/button_click_listener.h"
#include "game/ui/window/ui_normal_window.h"

#include <vector>

namespace Quill {

class FrameworkWindow : public UINormalWindow, public IButtonListener {
public:
    struct Link {
        int buttonId;  // the window or dialog the button opens
        bool navigate; // true: go to it (the way back is kept); false: show it above
    };

    int id = WindowID_Invaild;
    int backTo = WindowID_Invaild; // the back key's window when there is no way back
    std::vector<Link> links;
    int shows = 0; // how often the show hooks ran

    int Key() const override { return id; }
    void OnAwakeInit() override {}
    void OnShowWindow(const WindowCoreData* /*data*/) override { ++shows; }
    void HandleKeyUp(int keyCode) override;
    void OnButtonClick(const std::string& buttonName, int buttonId) override;
};

} // namespace Quill
