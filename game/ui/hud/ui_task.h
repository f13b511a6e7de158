// The first-play guide's task counter: what the next craft needs and how much of it the
// bag holds. The purifier task counts planks, rope and a cup; the empty-can task a cup.
// It removes itself once its task is done.
#pragma once

#include "engine/core/component.h"

namespace eng {
class GameObject;
class UILabel;
class World;
} // namespace eng

class UIText;

class UITask : public eng::Component {
public:
    static UITask* Create(eng::World& w, eng::GameObject* anchor);

    UIText* tName = nullptr;
    eng::UILabel *cupNum = nullptr, *plankNum = nullptr, *ropeNum = nullptr;
    eng::GameObject *cupPoint = nullptr, *plankPoint = nullptr, *ropePoint = nullptr;
    eng::GameObject *plank = nullptr, *rope = nullptr;

    void SetTask(bool isWater);
    // Reads the bag again; destroys the counter when its task is done.
    void Refresh();
    bool isWater() const { return mIsWater; }

private:
    void Count(eng::UILabel* label, eng::GameObject* point, int iid, int need);
    bool mIsWater = true;
};
