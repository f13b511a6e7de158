// The creatures on the stand-in HUD until the full one exists: the warning at the top
// while a creature attacks, the side arrow towards one out of view, and each creature's
// life bar over its life-bar point, drawn from what the stand-in hub records.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

class CreatureHud : public eng::Component {
public:
    static constexpr const char* ROOT = "CreatureHud";
    static constexpr int BARS = 2; // the shark's and the octopus'

    // Builds it under the HUD root; its sprites come from the HUD's atlas.
    static CreatureHud* Build(eng::World& world, eng::GameObject* hudRoot);

    void LateUpdate() override;

private:
    eng::WeakRef<eng::GameObject> mWarning, mLeft, mRight;
    std::vector<eng::WeakRef<eng::GameObject>> mBars, mFills;
};
