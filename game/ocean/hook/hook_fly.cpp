// Hook flight, landing and catching.
#include "game/ocean/hook/hook_fly.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/global_define.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/xp_store.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/ui_hub.h"

// Start fixes the aim and the squared distances once, so SetDistance has to be called before it.
// Update then flies the hook frame by frame until it is stopped or down at sea level. Stop and
// OnTriggerEnter share mIsStop, which nothing here sets back to false, while a throw that goes too
// far or hits the raft ends in the game manager's InitHook.
void HookFly::Start() {
    mMax = RANGE_SQR;
    mHDst = mDistance * mDistance;
    mVSpeed = 0.0f;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    mHookTrans = gm->HookTrans.get();
    eng::GameObject* cam = gm->MainCamTrans.get();
    eng::GameObject* player = gm->PlayerTrans.get();
    if (cam) mDirection = cam->transform().forward();
    if (player) mDirection -= AIM_RIGHT * player->transform().right();
    if (glm::dot(mDirection, mDirection) > 1e-8f) transform().LookAt(transform().position() + mDirection);
}

void HookFly::Update() {
    if (!mIsStop && transform().position().y > Const::SEA_LEVEL) Fly();
    else Stop();
    if (GameManager* gm = GameManager::Instance()) gm->UpdateRope();
}

void HookFly::Fly() {
    // Without a resting hook the start point is the hook itself, so mMag stays 0 and neither the
    // range limit nor the fall sets in.
    const glm::vec3 from = mHookTrans ? mHookTrans->transform().position() : transform().position();
    const glm::vec3 off = transform().position() - from;
    mMag = glm::dot(off, off);
    if (mMag > mMax) {
        // Thrown out of range: it comes back by itself.
        GameManager* gm = GameManager::Instance();
        if (gm) {
            gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::CANCEL)));
            gm->InitHook();
        }
        return;
    }
    const float dt = eng::Time::deltaTime();
    // Both sides are squares: a distance of 6 gives mHDst 36, and from there each 0.1 s adds 1
    // unit per second downwards while the forward motion goes on.
    if (mMag > mHDst) mVSpeed -= GRAVITY * dt;
    transform().Translate(mDirection * SPEED * dt + glm::vec3(0.0f, mVSpeed * dt, 0.0f));
}

void HookFly::Stop() {
    if (mIsStop) return;
    mIsStop = true;
    SoundManager::PlaySound(Sound::HOOK_WATER);
    GameManager* gm = GameManager::Instance();
    if (gm && GlobalDefine::IsNewPhone()) {
        const glm::vec3 p = transform().position();
        gm->Splash({p.x, Const::SEA_LEVEL, p.z});
    }
    UIHub::Current().ToPull();
}

void HookFly::OnTriggerEnter(eng::GameObject& other) {
    if (!enabled() || gameObject().destroyed()) return; // collected in this step already
    if (other.CompareTag(Tag::RES)) {
        Stop();
        UIHub::Current().ToFree();
        other.transform().SetParent(&transform(), true);
        if (ResCtrl* rc = other.GetComponent<ResCtrl>()) rc->SetEnabled(false);
    } else if (other.CompareTag(Tag::STCT) || other.CompareTag(Tag::STCT_OPEN)) {
        // A stopped hook ignores the raft, so touching it no longer calls InitHook.
        if (mIsStop) return;
        // A shipway lets the hook through.
        const StctCtrl* s = other.GetComponent<StctCtrl>();
        if (s && Sid::ToSid(s->Iid) == Sid::SHIPWAY) return;
        // Set directly instead of through Stop(), which would also play the water sound, splash
        // and switch the UI to pulling.
        mIsStop = true;
        if (GameManager* gm = GameManager::Instance()) gm->InitHook();
    } else if (other.CompareTag(Tag::SPECIAL_BOX)) {
        Stop();
        UIHub::Current().ToFree();
        other.transform().SetParent(&transform(), true);
    }
}
