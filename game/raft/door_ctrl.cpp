// The door's swing.
#include "game/raft/door_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

bool DoorCtrl::Open(const glm::vec3& forward) {
    eng::GameObject* leaf = Door.get();
    if (mIsRotating || !leaf) return false;
    const eng::Transform& frame = transform();
    if (mIsOpen) {
        mDesForward = frame.forward(); // back into its frame
    } else {
        // Pushed from the side the door faces the leaf goes to the door's left, from the
        // other side to its right: away from the one pushing either way.
        mDesForward = frame.right();
        if (glm::dot(forward, frame.forward()) > 0.0f) mDesForward = -mDesForward;
    }
    mOriginForward = leaf->transform().forward();
    mIsRotating = true;
    StartRoutine(Swing());
    return true;
}

void DoorCtrl::FaceLeaf(const glm::vec3& dir) {
    if (eng::GameObject* leaf = Door.get()) leaf->transform().LookAt(leaf->transform().position() + dir);
}

eng::Routine DoorCtrl::Swing() {
    float t = 0.0f;
    for (;;) {
        co_await eng::WaitFrames{1};
        t += eng::Time::deltaTime() / SWING_TIME;
        if (t >= 1.0f) {
            FaceLeaf(mDesForward);
            mIsOpen = !mIsOpen;
            mIsRotating = false;
            co_return;
        }
        FaceLeaf(mOriginForward + (mDesForward - mOriginForward) * t);
    }
}
