// The guide marker's spin and bob.
#include "game/core/guide/guide_arrow.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/guide/arrow.h"

#include <glm/gtc/quaternion.hpp>

void GuideArrow::Start() { Restart(); }

void GuideArrow::Restart() {
    mTime = 0.0f;
    if (eng::GameObject* a = arrow.get()) {
        glm::vec3 p = a->transform().localPosition();
        p.y = Arrow::BobHeight(REST_HEIGHT, 0.0f);
        a->transform().SetLocalPosition(p);
    }
}

void GuideArrow::Update() {
    // No call arrives while the marker is switched off: a gap in the frames means it was
    // switched on again.
    const long frame = eng::Time::frameCount();
    if (frame > mLastFrame + 1) Restart();
    mLastFrame = frame;
    const float dt = eng::Time::deltaTime();
    mTime += dt;
    transform().SetLocalRotation(glm::angleAxis(glm::radians(SPIN_DEGREES_PER_SECOND * dt), glm::vec3(0, 1, 0)) *
                                 transform().localRotation());
    if (eng::GameObject* a = arrow.get()) {
        glm::vec3 p = a->transform().localPosition();
        p.y = Arrow::BobHeight(REST_HEIGHT, mTime);
        a->transform().SetLocalPosition(p);
    }
}
