// The level widget beside the HUD: "等级." and the level, and the progress to the next.
#pragma once

#include "engine/core/component.h"

namespace eng {
class GameObject;
class UISprite;
class World;
} // namespace eng

class UIText;

class XPUI : public eng::Component {
public:
    static XPUI* Build(eng::World& w, eng::GameObject* parent);

    UIText* LabelLevel = nullptr;
    eng::UISprite* XPBar = nullptr;

    void SetLevel(int level);
    void SetValue(float val); // 0..1
    // The survivor's level and the progress to the next (both hubs show it so).
    void ShowSurvivor();
    int level() const { return mLevel; }
    float value() const;

private:
    int mLevel = 0;
};
