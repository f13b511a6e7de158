// A guide marker in the world that turns about its vertical axis and bobs its pointer
// about one unit up; switched off and on again, it starts its bob from the beginning.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace eng {
class GameObject;
}

class GuideArrow : public eng::Component {
public:
    static constexpr float SPIN_DEGREES_PER_SECOND = 50.0f;
    static constexpr float REST_HEIGHT = 1.0f;

    eng::WeakRef<eng::GameObject> arrow; // the pointer that bobs (editor-set)

    void Start() override;
    void Update() override;

private:
    void Restart();

    float mTime = 0.0f;
    long mLastFrame = -2;
};
