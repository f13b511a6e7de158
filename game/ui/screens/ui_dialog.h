// Yes/no dialog: a title and a message over a darkened screen. The yes button shows 1 s
// after opening; Yes and No are raised once, then the dialog closes.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIDialog : public UIScreen {
public:
    static UIDialog* Open(eng::World& w, eng::GameObject* parent);

    // Title "Hint" and the new-game question are shown in the player's language; any
    // other text is shown as it is.
    void SetMessage(const std::string& title, const std::string& msg);
    void OnBtnYesClick();
    void OnBtnNoClick();
    bool OnBack() override {
        OnBtnNoClick();
        return true;
    }

    eng::Event<> Yes, No;
    eng::GameObject* yes = nullptr;
    eng::UILabel *Title = nullptr, *Message = nullptr;

    static constexpr const char* HINT = "Hint";
    static constexpr const char* NEW_GAME_ASK = "You will lose the old save, are you sure ?";

protected:
    void Tick(float dt) override;

private:
    bool mAnswered = false;
};
