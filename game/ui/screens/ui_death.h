// Death screen: the restart button shows 1 s after it opens; restart keeps what was built.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIDeath : public UIScreen {
public:
    static UIDeath* Open(eng::World& w, eng::GameObject* parent);
    void OnRestartBtnClick();
    bool OnBack() override { return true; } // nothing to go back to
    eng::GameObject* Countine = nullptr;

protected:
    void Tick(float dt) override;

private:
    bool mDone = false;
};
