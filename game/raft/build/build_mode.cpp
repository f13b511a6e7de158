// Build mode: the build view, layers, panning, zooming and the pointer's ray.
#include "game/raft/build/build_mode.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/ids/const.h"
#include "game/raft/build/build_cam_ctrl.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>
#include <cmath>

namespace {
std::uint32_t Bit(int layer) { return eng::LayerBit(layer); }
} // namespace

void BuildMode::OnDestroy() {
    // The scene is going: time must not stay stopped for the next one.
    if (mArrived) eng::Time::SetTimeScale(1.0f);
}

// Null outside the build view and also when the template carries no camera, so callers test the
// result.
eng::Camera* BuildMode::BuildCamera() const {
    eng::GameObject* go = mBuildCamGO.get();
    return go ? go->GetComponent<eng::Camera>() : nullptr;
}

void BuildMode::InitBuild() {
    if (eng::GameObject* cam = mBuildCamGO.get()) eng::GOTools::Destroy(cam);
    // A new piece (mode 0) exists only in the hand and is destroyed with it. A moved one (mode 1)
    // belongs to the raft, so only the reference is dropped. The test needs the old mMode and must
    // come before the reset below.
    if (eng::GameObject* hand = mStctGO.get())
        if (mMode == 0) eng::GOTools::Destroy(hand);
    mBuildCamGO.reset();
    mStctGO.reset();
    mTinted.clear();
    mSid = 0;
    mMode = 0;
    mLayer = 0;
    mDesLayer = 0;
    mIsFirst = true;
    mArrived = false;
    mVx = mVz = 0;
    mDesPos = mStctPos = mStdPos = mOriginPos = glm::vec3(0.0f);
    mOriginDir = glm::vec3(0.0f, 0.0f, 1.0f);
}

void BuildMode::EnterBuildView() {
    if (mBuildCamGO) {
        eng::Log::Warning("BuildMode : the build view is already on");
        return;
    }
    // Both objects are checked before anything changes, so a refusal leaves the player camera on.
    eng::GameObject* player = Player();
    eng::GameObject* playerCam = PlayerCam();
    if (!player || !playerCam) {
        eng::Log::Warning("BuildMode : no castaway or player camera ; no build view");
        return;
    }
    // 1. The player camera off; the castaway's layer, its stairs and the nets shown there.
    if (auto* c = playerCam->GetComponent<eng::Camera>()) c->SetEnabled(false);
    mLayer = GridStore::GetLayer(*player);
    mDesLayer = mLayer;
    StairsStore::ChangeLayer(mLayer);
    NetStore::ChangeLayer();

    // 2. The build camera where the player camera is, seeing only the edited layer's
    // structures (and, until it has arrived, the sea).
    eng::GameObject* camGO = eng::GOTools::Instantiate(PfbBuildCam, playerCam->transform().position());
    // Without a build camera the steps above are undone, or the player would be left with no
    // camera and a changed layer display.
    if (!camGO) {
        if (auto* c = playerCam->GetComponent<eng::Camera>()) c->SetEnabled(true);
        StairsStore::RevertLayer(mLayer);
        NetStore::RevertLayer();
        return;
    }
    camGO->transform().SetRotation(playerCam->transform().rotation());
    mBuildCamGO = camGO;
    if (eng::Camera* cam = BuildCamera()) {
        cam->cullingMask |= Bit(mLayer + Const::BASE_LAYER);
        cam->cullingMask &= ~Bit(0);
    }

    // 3. The view axis: the castaway's facing rounded to one of the four directions.
    const glm::vec3 f = player->transform().forward();
    // 0.7071 is about the cosine of 45 degrees, so each direction owns a quarter turn. A facing of
    // (0.6, 0, 0.8) gives 0.8 against +z, so d is +z and mVx is 1. Exactly one of mVx and mVz is
    // non-zero afterwards, which MoveBuildCam relies on.
    glm::vec3 d(0.0f);
    mVx = mVz = 0;
    if (glm::dot(f, glm::vec3(0, 0, 1)) > 0.7071f) {
        d = {0, 0, 1};
        mVx = 1;
    } else if (glm::dot(f, glm::vec3(0, 0, 1)) < -0.7071f) {
        d = {0, 0, -1};
        mVx = -1;
    } else if (glm::dot(f, glm::vec3(1, 0, 0)) > 0.7071f) {
        d = {1, 0, 0};
        mVz = 1;
    } else {
        d = {-1, 0, 0};
        mVz = -1;
    }

    // 4. Home of the camera for this layer: above and behind the player camera.
    mDesPos = playerCam->transform().position() + glm::vec3(-VIEW_BACK * d.x, VIEW_HEIGHT, -VIEW_BACK * d.z);
    mIsFirst = true;
    mArrived = false;
    if (auto* move = camGO->GetComponent<BuildCamCtrl>())
        move->SetTransferArgs({VIEW_BACK * d.x, -VIEW_HEIGHT, VIEW_BACK * d.z}, mLayer);
    else
        eng::Log::Warning("BuildMode : the build camera " + PfbBuildCam + " has no BuildCamCtrl");
}

void BuildMode::OnBuildCamArrived(int layer) {
    // The guard lets one arrival through per entry. Stopping time any earlier would freeze the
    // move-in, which runs on game time.
    if (!mBuildCamGO || mArrived) return;
    mArrived = true;
    // Time stands still while the player builds.
    eng::Time::SetTimeScale(0.0f);
    UIHub::Current().EnterBuild(layer);
}

// The hand is emptied first, so the border is laid with no piece in the air. Time restarts only if
// the camera had arrived, because only then was it stopped.
void BuildMode::ExitBuildView() {
    Cancel();
    RefreshBorder();
    StairsStore::RevertLayer(mLayer);
    NetStore::RevertLayer();
    if (eng::GameObject* cam = mBuildCamGO.get()) eng::GOTools::Destroy(cam);
    mBuildCamGO.reset();
    if (eng::GameObject* playerCam = PlayerCam())
        if (auto* c = playerCam->GetComponent<eng::Camera>()) c->SetEnabled(true);
    if (mArrived) eng::Time::SetTimeScale(1.0f);
    mArrived = false;
}

bool BuildMode::MoveLayer(int dif) {
    const int to = mLayer + dif;
    mDesLayer = to;
    if (to < 0 || to > StairsStore::MaxLayer()) {
        eng::Log::Info("BuildMode : layer " + std::to_string(to + 1) + " cannot be edited (layers 1.." +
                       std::to_string(StairsStore::MaxLayer() + 1) + ")");
        return false;
    }
    // Asking for the present layer succeeds without dropping the hand or moving the camera.
    if (dif == 0) return true;
    Cancel();
    StairsStore::RevertLayer(mLayer);
    // The camera goes to this layer's home position, so panning and zooming done before the switch
    // are lost: those two move only the camera and never write mDesPos.
    mDesPos += glm::vec3(0.0f, Const::GRID_HT * static_cast<float>(dif), 0.0f);
    if (eng::GameObject* cam = mBuildCamGO.get()) cam->transform().SetPosition(mDesPos);
    if (eng::Camera* cam = BuildCamera()) {
        // The old layer's bit must go as the new one comes, or both layers would be drawn.
        cam->cullingMask &= ~Bit(mLayer + Const::BASE_LAYER);
        cam->cullingMask |= Bit(to + Const::BASE_LAYER);
    }
    StairsStore::ChangeLayer(to);
    mLayer = to;
    UIHub::Current().SetLayer(to);
    return true;
}

bool BuildMode::SetLayerForConsole(int layer) {
    if (layer < 0 || layer > StairsStore::MaxLayer()) return false;
    if (InBuildView()) return MoveLayer(layer - mLayer);
    mLayer = layer;
    return true;
}

void BuildMode::MoveBuildCam(const glm::vec2& dir) {
    eng::GameObject* cam = mBuildCamGO.get();
    if (!cam || !std::isfinite(dir.x) || !std::isfinite(dir.y)) return;
    const glm::vec3 c = cam->transform().position();
    const float vx = static_cast<float>(mVx), vz = static_cast<float>(mVz);
    // Higher above the layer, a drag covers more of the raft.
    const float scale = 0.04f * (c.y - Const::GRID_HT * static_cast<float>(mLayer)) / 15.0f;
    // The camera moves against the drag, so the raft follows the finger. Facing +z (mVx 1, mVz 0)
    // at 15 above the layer, a drag of 100 pixels to the right gives scale 0.04 and moves the
    // camera by -4 in x.
    const glm::vec3 m = glm::vec3(-dir.x * vx - dir.y * vz, 0.0f, -dir.y * vx + dir.x * vz) * scale;
    glm::vec3 p = c + m;
    p.x = std::clamp(p.x, -Const::BORDER, Const::BORDER);
    p.z = std::clamp(p.z, -Const::BORDER, Const::BORDER);
    cam->transform().SetPosition(p);
}

void BuildMode::ScaleBuildView(bool isMagnify, float factor) {
    eng::GameObject* cam = mBuildCamGO.get();
    if (!cam || !std::isfinite(factor)) return;
    factor = std::min(factor, 10.0f);
    glm::vec3 o = cam->transform().forward() * factor * 0.04f;
    if (!isMagnify) o = -o;
    // A drag of no length, or a view that does not look down, has no height to change.
    if (std::abs(o.y) < 1e-6f) return;
    const glm::vec3 c = cam->transform().position();
    const float base = Const::GRID_HT * static_cast<float>(mLayer);
    // The camera stays 5 to 15 above the edited layer.
    const float target = std::clamp(c.y + o.y, base + 5.0f, base + 15.0f);
    // The whole step is shortened, not just its height, so the camera stays on its view line at
    // the limit. On layer 0 at height 14, a step rising by 2 is cut to 15, so half of it is taken.
    cam->transform().SetPosition(c + o * ((target - c.y) / o.y));
}

bool BuildMode::FireRay(int layer) {
    eng::Camera* cam = BuildCamera();
    if (!cam) return false;
    const glm::ivec2 win = eng::Input::WindowSize();
    const float w = static_cast<float>(win.x), h = static_cast<float>(win.y);
    // The pointer counts from the top and the ray from the bottom: in a window 720 high, y = 100
    // becomes 620.
    const glm::vec2 screen(mPointer.x, h - mPointer.y); // from the bottom-left corner
    mRay = eng::Physics::ScreenPointToRay(cam->ViewMatrix(), cam->ProjectionMatrix(w / h), {0.0f, 0.0f, w, h}, screen);
    return eng::Physics::Raycast(mRay, eng::kMaxRayLength, Bit(layer), mHit, eng::TriggerQuery::ignore);
}

std::optional<glm::vec2> BuildMode::ScreenPoint(const glm::vec3& world) const {
    eng::Camera* cam = BuildCamera();
    if (!cam) return std::nullopt;
    const glm::ivec2 win = eng::Input::WindowSize();
    const float w = static_cast<float>(win.x), h = static_cast<float>(win.y);
    const glm::vec4 clip = cam->ProjectionMatrix(w / h) * cam->ViewMatrix() * glm::vec4(world, 1.0f);
    // A point behind the camera has no positive w, and dividing by it would give a mirrored place
    // on the screen.
    if (clip.w <= 1e-6f) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // The y axis is flipped because it points up in ndc and down in the window. In a 1280 by 720
    // window, ndc (0.5, 0.5) becomes (960, 180).
    const glm::vec2 px((ndc.x * 0.5f + 0.5f) * w, (0.5f - ndc.y * 0.5f) * h);
    return eng::Input::WindowToReference(px);
}
