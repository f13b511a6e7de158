// A tree that falls to the axe: three strokes count, the fourth fells it away from the
// castaway; 0.2 s later it drops two or three planks, and it is gone 4.5 s after the stroke.
// The same component fells the ripe palm of a raft crop plot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class TreeCtrl : public eng::Component {
public:
    static constexpr int PLANK = 1001;

    eng::Event<int, int> OnAddItem; // item id, count

    void Awake() override;
    void Update() override;
    void Logging(const glm::vec3& dir);

    int count() const { return mCount; }
    bool falling() const { return mIsFall; }

    // Installs the raft axe's hook: a tree it hits gets a TreeCtrl (wood to the hub's
    // add-item) when it has none, and the stroke goes to Logging.
    static void InstallRaftChop();

private:
    void AddItem();

    glm::vec3 mDir{0.0f, 0.0f, 1.0f};
    float mFallTime = 2.0f;
    double mStartTime = 0.0;
    float mCurrentRatio = 0.0f;
    bool mIsFall = false;
    int mMaxCount = 3;
    int mCount = 0;
    glm::quat mStartRot{1.0f, 0.0f, 0.0f, 0.0f};
};
