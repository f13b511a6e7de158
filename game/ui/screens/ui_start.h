// Start screen: continue the saved game or start a new one, the agreement check box with its
// reminder, settings, and the offer and "more" entries (shown only when the platform says so).
#pragma once

#include "game/ui/screens/ui_screen.h"

namespace eng {
class UIToggle;
}

class UIStart : public UIScreen {
public:
    static UIStart* Open(eng::World& w, eng::GameObject* parent);

    void OnBtnContinueClick();
    void OnBtnNewGameClik();
    void OnBtnSettingsClick();
    void OnBtnMoreGamesClick();
    void OnBtnSpecialOfferClick();
    void OnChange(bool ticked);
    bool OnBack() override { return false; } // the exit dialog's

    eng::GameObject *BtnContinue = nullptr, *BtnNewGame = nullptr, *BtnSpeicalOffer = nullptr, *RedPoint = nullptr,
                    *JingCai = nullptr, *dialog = nullptr, *mHand = nullptr;
    eng::UIToggle* toggle = nullptr;

protected:
    void Tick(float dt) override;

private:
    bool Agreed();
    void Confirm();
    float mReminder = 0.0f;
};
