// The framework's own dialogs (settings, pause, daily bonus, rating, exit): a zooming
// panel with a title and a close button; the back key closes one that can be cancelled.
#pragma once

#include "game/ui/window/button_click_listener.h"
#include "game/ui/window/dialog.h"

namespace Quill {

class FrameworkDialog : public Dialog, public IButtonListener {
public:
    int id = WindowID_Invaild;
    int shows = 0;
    int backKeys = 0; // back-key presses this dialog received

    int Key() const override { return id; }
    void OnAwakeInit() override {}
    void OnShowWindow(const WindowCoreData* data) override {
        ++shows;
        Dialog::OnShowWindow(data);
    }
    void HandleKeyUp(int keyCode) override;
    void OnButtonClick(const std::string& buttonName, int buttonId) override;
};

} // namespace Quill
