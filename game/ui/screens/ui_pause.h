// Pause screen: game time stands still while it is open. Continue (or Escape) resumes,
// but not within 0.8 s of opening; home goes back to the start screen; settings; the daily
// bonus, the about screen, and the special offer while an offer period runs.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIPause : public UIScreen {
public:
    static UIPause* Open(eng::World& w, eng::GameObject* parent);
    void OnContinueBtnClick();
    void OnBtnGoBackClick();
    void OnBtnSettingsClick();
    void OnBtnDailyBonusClick();
    void OnBtnAboutClick();
    void OnBtnSpecialOfferClick();
    bool OnBack() override {
        OnContinueBtnClick();
        return true;
    }
    eng::GameObject *Menu = nullptr, *BtnSpecialOffer = nullptr;

protected:
    void Tick(float dt) override;

private:
    bool mIsDismissing = false;
};
