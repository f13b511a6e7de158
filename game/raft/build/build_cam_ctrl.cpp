// The build camera's move-in.
#include "game/raft/build/build_cam_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/ids/const.h"
#include "game/raft/build/build_mode.h"

#include <algorithm>

// Moves the camera in a straight line over DURATION seconds while turning it to a new direction,
// then reports to BuildMode and disables itself. Awake only records the current pose; nothing
// moves until SetTransferArgs gives a target.
void BuildCamCtrl::Awake() {
    mDir = transform().forward();
    mPos = transform().position();
    mDesDir = mDir;
    mDesPos = mPos;
    mStartTime = eng::Time::time();
}

void BuildCamCtrl::SetTransferArgs(const glm::vec3& desDir, int layer) {
    // Placed where it starts after the template was copied: the move starts from here.
    mDir = transform().forward();
    mPos = transform().position();
    mStartTime = eng::Time::time();
    mDesDir = desDir;
    // The length of desDir is also the distance moved: (0, 0, 2) ends 2 units back along z.
    mDesPos = mPos - desDir;
    mLayer = layer;
    mHasTarget = true;
}

void BuildCamCtrl::Update() {
    if (mDone || !mHasTarget) return;
    mDuration = static_cast<float>(eng::Time::time() - mStartTime);
    const float k = std::clamp(mDuration / DURATION, 0.0f, 1.0f);
    transform().SetPosition(mPos + (mDesPos - mPos) * k);
    // Comes after SetPosition, because the point to look at is measured from the new position.
    transform().LookAt(transform().position() + mDir + (mDesDir - mDir) * k);
    // Past DURATION k is already 1, so the camera stands at mDesPos before its arrival is
    // reported.
    if (mDuration <= DURATION) return;
    mDone = true;
    if (auto* cam = gameObject().GetComponent<eng::Camera>()) cam->cullingMask &= ~(1u << Const::LAYER_WATER);
    if (BuildMode* bm = BuildMode::Instance()) bm->OnBuildCamArrived(mLayer);
    SetEnabled(false);
}
