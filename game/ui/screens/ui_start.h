// Start screen: continue the saved game or start a new one, the agreement check box with its
// reminder, settings, the daily bonus, the about screen (the agreement and privacy texts),
// the special offer while an offer period runs (with its hours and minutes left), and
// "more" (shown only when the platform says so).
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
    void OnBtnDailyBonusClick();
    void OnBtnAboutClick();
    void OnChange(bool ticked);
    bool OnBack() override { return false; } // the exit dialog's

    eng::GameObject *BtnContinue = nullptr, *BtnNewGame = nullptr, *BtnSpeicalOffer = nullptr, *RedPoint = nullptr,
                    *JingCai = nullptr, *dialog = nullptr, *mHand = nullptr, *BtnDailyBonus = nullptr,
                    *BtnAbout = nullptr;
    eng::UIToggle* toggle = nullptr;

protected:
    void Tick(float dt) override;

private:
    bool Agreed();
    // Once a second: the offer button while an offer runs, with its time left.
    void OfferTick();
    float mTime = 0.0f;
    void Confirm();
    float mReminder = 0.0f;
};
