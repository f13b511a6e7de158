// The guide's arrow: its bob and the castaway's arrival.
#include "game/core/guide/arrow.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/guide/novice_guide.h"

#include <glm/glm.hpp>

#include <cmath>

// Bobs a marker's pointer and watches for the body it was given to come near. Init must run first:
// it fixes the rest height, puts the pointer at the bottom of its bob and clears the arrival flag.
// Update then moves the pointer through BobHeight, which works from elapsed time alone, and checks
// the distance until the body arrives.
float Arrow::BobHeight(float rest, float seconds) {
    if (!(seconds > 0.0f)) return rest - BOB_DROP;
    const float legs = seconds / BOB_SECONDS;
    if (legs >= static_cast<float>(BOB_REPEATS)) return rest - BOB_DROP; // the last leg ended low
    const int leg = static_cast<int>(legs);
    // The fraction of the current leg. With rest 2 and 1.5 seconds, leg is 1 and x is 0.5, which
    // the turn-back leaves at 0.5; eased is then 0.5 and the height 1.75.
    float x = legs - static_cast<float>(leg);
    if (leg % 2 == 1) x = 1.0f - x; // on the way back down
    constexpr float kPi = 3.14159265358979f;
    const float eased = -(std::cos(kPi * x) - 1.0f) * 0.5f; // sine in and out
    return rest - BOB_DROP + BOB_DROP * eased;
}

void Arrow::Init(int step, eng::GameObject* body, eng::GameObject* pointer, std::function<void(int)> onReached) {
    mStep = step;
    mBody = body;
    mPointer = pointer ? pointer : &gameObject();
    mOnReached = std::move(onReached);
    // The pointer's own height has to be read before the lines below lower it, or the bob would
    // centre on the lowered height.
    mRest = step == NoviceGuide::COM ? 2.0f : mPointer->transform().localPosition().y;
    mTime = 0.0f;
    mReached = false;
    glm::vec3 p = mPointer->transform().localPosition();
    p.y = BobHeight(mRest, 0.0f);
    mPointer->transform().SetLocalPosition(p);
}

void Arrow::Update() {
    if (eng::GameObject* pointer = mPointer.get()) {
        mTime += eng::Time::deltaTime();
        glm::vec3 p = pointer->transform().localPosition();
        p.y = BobHeight(mRest, mTime);
        pointer->transform().SetLocalPosition(p);
    }
    eng::GameObject* body = mBody.get();
    // A lost body only stops the arrival check; the bob above goes on.
    if (mReached || !body) return;
    const glm::vec3 d = body->transform().position() - transform().position();
    // Level distance and height are tested apart: an offset of (0.3, 2, 0.4) is 0.5 across and 2
    // up, so it counts as arrival.
    if (glm::length(glm::vec2(d.x, d.z)) > REACH || std::abs(d.y) > REACH_HEIGHT) return;
    mReached = true;
    // The owner may place another marker; this one goes either way.
    auto done = std::move(mOnReached);
    const int step = mStep;
    world().Destroy(&gameObject());
    if (done) done(step);
}
