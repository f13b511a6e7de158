// Message bubble: a short text that goes away after 5 s or when tapped.
#pragma once

#include "game/ui/screens/ui_screen.h"

class UIMsg : public UIScreen {
public:
    static UIMsg* Open(eng::World& w, eng::GameObject* parent, const std::string& textId);
    void SetMsg(const std::string& msg, int depth);
    eng::UILabel* LabelMsg = nullptr;
    static constexpr float kLife = 5.0f;

protected:
    void Tick(float dt) override;
};
