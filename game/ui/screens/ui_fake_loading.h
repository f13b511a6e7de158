// The loading screen shown before the game goes home: a background covering the window and
// a bar that fills over five seconds of real time.
#pragma once

#include "game/ui/screens/ui_screen.h"

#include <glm/vec2.hpp>

namespace eng {
class UISprite;
}

class UIFakeLoading : public UIScreen {
public:
    static UIFakeLoading* Open(eng::World& w, eng::GameObject* parent);
    // The background's size for a screen of w x h pixels (the 800 x 480 picture scaled to cover it).
    static glm::ivec2 CoverSize(int w, int h);
    bool OnBack() override { return true; }
    void OnDestroy() override;
    eng::UISprite* PB = nullptr;

protected:
    void Tick(float dt) override;
};
