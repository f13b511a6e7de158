// Rating prompt: rate asks the platform for its rating page; close dismisses it.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIRate : public UIScreen {
public:
    static UIRate* Open(eng::World& w, eng::GameObject* parent);
    void OnBtnRateClick();
    void OnBtnCloseClick();
    bool OnBack() override {
        OnBtnCloseClick();
        return true;
    }
};
