// New-day banner: "第 N 天". Closes itself 0.8 s after opening (or on a tap) and is gone
// 1.3 s after it started closing.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIDay : public UIScreen {
public:
    static UIDay* Open(eng::World& w, eng::GameObject* parent);
    void OnBgClick();
    eng::UILabel* LabelDay = nullptr;

protected:
    void Tick(float dt) override;

private:
    bool mIsDismiss = false;
    float mTime = 0.0f;
};
