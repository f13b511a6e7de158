// Exit dialog from the back key: yes quits the game, no closes the dialog.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIExit : public UIScreen {
public:
    static UIExit* Open(eng::World& w, eng::GameObject* parent);
    void OnBtnYesClick();
    void OnBtnNoClick();
    void OnBtnMoreGamesClick();
    bool OnBack() override {
        OnBtnNoClick();
        return true;
    }
    eng::GameObject* BtnMoreGames = nullptr;
};
