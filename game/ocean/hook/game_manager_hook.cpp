// The raft controller's hook operations: charging, throwing, reeling in, collecting the
// catch, and the rope and fishing line drawn every frame.
#include "game/core/flow/game_manager.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/state/global_define.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/const.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/player/player_move.h"
#include "game/core/tables/xp_store.h"
#include "game/ocean/debris/debris_yield.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"
#include "game/ocean/hook/hook_fly.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr glm::vec3 kThrowPoint{0.17f, -0.04f, 0.72f}; // in the main camera's frame
constexpr float kThrowPerSecond = 8.0f;                 // straight flight per second of charge
constexpr const char* kGunClip = "acc";

// An effect made once from its template, kept and reused.
eng::GameObject* Effect(eng::WeakRef<eng::GameObject>& slot, const std::string& templ) {
    // A destroyed effect counts as missing, so it is made again from the template.
    if (eng::GameObject* g = slot.get(); g && !g->destroyed()) return g;
    if (templ.empty()) return nullptr;
    eng::GameObject* g = eng::GOTools::Instantiate(templ);
    slot = g;
    return g;
}
} // namespace

// Forgets the hook without destroying it; InitHook is the one that also removes the object.
void GameManager::ClearHook() {
    mInsHookGO.reset();
    mPullDir = glm::vec3(0.0f);
    mIsPull = false;
}

// Looks the line renderer up once for UpdateRope, and hides the rope until a hook is out.
void GameManager::InitRope() {
    eng::GameObject* rope = RopeGO.get();
    mRopeLR = rope ? rope->GetComponent<eng::LineRenderer>() : nullptr;
    if (rope) rope->SetActive(false);
}

void GameManager::PlayPlayer(const std::string& anim, float speed) {
    if (eng::GameObject* p = PlayerTrans.get())
        if (auto* pm = p->GetComponent<PlayerMove>()) pm->PlayAnim(anim, speed);
}

eng::Animation* GameManager::GunAnim() {
    eng::GameObject* gun = HookGun.get();
    return gun ? gun->GetComponent<eng::Animation>() : nullptr;
}

// The order matters: the time is set to zero and the clip sampled while it plays, so the model
// takes the starting pose before Stop ends the clip.
void GameManager::ResetGun() {
    eng::Animation* gun = GunAnim();
    if (!gun) return;
    // The charge clip back to its start, sampled, stopped.
    if (eng::AnimationState* s = gun->state(kGunClip)) {
        s->SetTime(0.0f);
        gun->Play(kGunClip);
        gun->Sample();
    }
    gun->Stop();
}

// Only the charge animation has a matching clip on the gun; the others move the player alone.
void GameManager::PlayAnim(const std::string& anim) {
    if (anim == Anim::TFORCE)
        if (eng::Animation* gun = GunAnim()) gun->Play(kGunClip);
    PlayPlayer(anim, 1.0f);
}

void GameManager::Throw(float duration) {
    // Every throw is counted for the advertisement pacing (every tenth may show one).
    ++mThrows;
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->HookThrown();
    UIHub& hub = UIHub::Current();
    hub.SetPgsFillAmount(0.0f);
    // This check follows the count, so a charge that is too short is counted too. A hook already
    // out also refuses the throw. Either way the gun has to be brought back from its charged pose.
    if (!(duration > Const::ACC_TIME_MIN) || mInsHookGO) {
        PlayPlayer(Anim::IDLE);
        ResetGun();
        return;
    }
    PlayPlayer(Anim::THROW);
    SoundManager::PlaySound(Sound::SHOOT);
    eng::GameObject* cam = MainCamTrans.get();
    const PfbTool* pfb = GetPfbTools(Iid::HOOK);
    if (!cam || !pfb) return;
    // The start point is fixed in the camera's frame, so it follows both position and view;
    // kThrowPoint is turned into world coordinates here.
    eng::GameObject* hook = eng::GOTools::Instantiate(pfb->name, cam->transform().TransformPoint(kThrowPoint));
    if (!hook) return;
    if (eng::GameObject* rest = HookTrans.get()) hook->transform().SetRotation(rest->transform().rotation());
    // A charge of 0.5 seconds, if below the cap, gives 4 units of flight.
    if (auto* fly = hook->GetComponent<HookFly>())
        fly->SetDistance(std::min(duration, Const::ACC_TIME_MAX) * kThrowPerSecond);
    mInsHookGO = hook;
    // The resting hook is hidden while its copy flies; ActiveHook shows it again after landing.
    if (eng::GameObject* rest = HookTrans.get()) rest->SetActive(false);
    hub.ToIdle();
}

// Moves the hook one frame's step towards the player, so it has to be called each frame for as
// long as the pull lasts. Height is ignored both in the direction and in the arrival test.
void GameManager::Pull() {
    eng::GameObject* hook = mInsHookGO.get();
    eng::GameObject* player = PlayerTrans.get();
    if (!hook || !player) return;
    mPullDir = player->transform().position() - hook->transform().position();
    mPullDir.y = 0.0f;
    // Kept squared: PULL_DST_MAX is compared with the square of the distance, so it is not a
    // length itself.
    const float sqr = glm::dot(mPullDir, mPullDir);
    // Arrival first: a hook right under the castaway has no direction to be pulled in.
    if (sqr < Const::PULL_DST_MAX) {
        InitHook();
        return;
    }
    const float len = std::sqrt(sqr);
    if (!mIsPull) {
        // Started once per pull, at a speed set by the distance at that moment: 6 units give 0.1,
        // 3 units give 0.2, so a longer pull plays more slowly.
        PlayPlayer(Anim::DOWN, 12.0f / len * 0.05f);
        mIsPull = true;
    }
    // Dividing by the length makes the step depend on speed and frame time alone, not on how far
    // away the hook is.
    hook->transform().Translate(mPullDir / len * Const::PULL_SPD * eng::Time::deltaTime());
    if (GlobalDefine::IsNewPhone()) {
        if (eng::GameObject* wake = Effect(waterFlow1, PfbWaterFlow1)) {
            wake->SetActive(true);
            const glm::vec3 p = hook->transform().position();
            wake->transform().SetPosition({p.x, 0.0f, p.z});
            // An emitter that is already running is left to run, since this is reached on every
            // frame of the pull.
            if (auto* e = wake->GetComponent<eng::ParticleEmitter>(); e && !e->playing) e->Play();
        }
    }
    UpdateRope();
}

// Lands the hook: rewards the catch, returns debris to the pool, removes the flying hook and
// schedules the resting one. The sounds, the UI change and the delayed ActiveHook happen even when
// no hook is out.
void GameManager::InitHook() {
    mIsPull = false;
    SoundManager::PlaySound(Sound::COLLECT_HOOK);
    PlayPlayer(Anim::COLLECT_GUN);
    UIHub& hub = UIHub::Current();
    if (eng::GameObject* hook = mInsHookGO.get()) {
        // A copy of the child list, because recycling a piece gives it a new parent and so changes
        // the hook's children during the loop.
        const std::vector<eng::Transform*> caught = hook->transform().children();
        // Cleared only when a hook is landed; an empty hook therefore leaves an empty list, while
        // a call without a hook keeps the previous one.
        mLastCatch.clear();
        if (!caught.empty()) {
            FlurryKey::FlurryLogEvent(FlurryKey::GUIDE, FlurryKey::GUIDE_HOOK_END);
            // Each child counts, whatever its tag: three children earn three times the COLLECT
            // value.
            AddXP(static_cast<float>(caught.size()) * static_cast<float>(XPStore::GetXP(XPEvent::COLLECT)));
            for (auto it = caught.rbegin(); it != caught.rend(); ++it) {
                eng::GameObject& piece = (*it)->gameObject();
                if (piece.CompareTag(Tag::RES)) {
                    if (ResCtrl* rc = piece.GetComponent<ResCtrl>()) {
                        // The id is read before the piece goes back to the pool, where a later
                        // Reuse may relabel it.
                        mLastCatch.push_back(rc->Iid);
                        DebrisYield::Give(rc->Iid);
                    }
                    // Moved to the parking parent before the hook is destroyed, so that the piece
                    // does not go with it.
                    ResPool::Recycle(&piece);
                } else if (piece.CompareTag(Tag::SPECIAL_BOX)) {
                    // A special box has no item id, so -1 marks it in the list.
                    mLastCatch.push_back(-1);
                    eng::GOTools::Destroy(&piece);
                    OpenSpecialOffer();
                }
            }
        }
        if (auto* fly = hook->GetComponent<HookFly>()) fly->SetEnabled(false);
        eng::GOTools::Destroy(hook);
    }
    // Throw refuses a new hook until this is empty.
    mInsHookGO.reset();
    hub.ToCollect();
    if (eng::GameObject* rope = RopeGO.get()) rope->SetActive(false);
    if (GlobalDefine::IsNewPhone())
        if (eng::GameObject* wake = waterFlow1.get()) wake->SetActive(false);
    // The resting hook reappears 0.15 seconds later, so for that time the gun is shown without
    // one.
    Invoke("ActiveHook", 0.15f, [this] { ActiveHook(); });
}

void GameManager::ActiveHook() {
    if (eng::GameObject* rest = HookTrans.get()) rest->SetActive(true);
    ResetGun();
}

// One emitter serves every splash. Clearing it first removes particles left from the previous
// place before 24 new ones are emitted.
void GameManager::Splash(const glm::vec3& at) {
    eng::GameObject* splash = Effect(waterFlow, PfbWaterFlow);
    if (!splash) return;
    splash->SetActive(true);
    splash->transform().SetPosition(at);
    if (auto* e = splash->GetComponent<eng::ParticleEmitter>()) {
        e->Clear();
        e->Emit(24);
    }
}

// Brings the hook's rope and the fishing line up to date. The two halves are independent, so Pull
// and FloatFly can both call it after moving their own object.
void GameManager::UpdateRope() {
    eng::GameObject* hook = mInsHookGO.get();
    eng::GameObject* rope = RopeGO.get();
    if (hook && !hook->destroyed()) {
        // The gun's End point is searched for until it is found, then kept.
        if (!mEnd)
            if (eng::GameObject* gun = HookGun.get())
                if (eng::Transform* end = gun->transform().Find("End")) mEnd = &end->gameObject();
        if (rope) {
            rope->SetActive(true);
            // Without an End point both ends lie on the hook, which gives a rope of zero length.
            const glm::vec3 a = mEnd ? mEnd->transform().position() : hook->transform().position();
            // With the ends 5 units apart, mTemp becomes 2.3.
            const glm::vec3 b = hook->transform().position();
            if (auto* lr = mRopeLR.get()) lr->SetPositions(a, b);
            // The rope's texture repeats along its length.
            mTemp = 0.46f * glm::length(b - a);
        }
    } else if (rope) {
        rope->SetActive(false);
    }

    eng::GameObject* flt = mInsFloatGO.get();
    if (flt && !flt->destroyed()) {
        // The line is made at the first update with a float out, then reused until the float is
        // gone.
        if (!mInsFishLineGO && !PfbFishLine.empty()) {
            eng::GameObject* line = eng::GOTools::Instantiate(PfbFishLine);
            mInsFishLineGO = line;
            mFishLineLR = line ? line->GetComponent<eng::LineRenderer>() : nullptr;
        }
        if (auto* lr = mFishLineLR.get()) {
            const eng::GameObject* tip = mFishPointTrans.get();
            const eng::GameObject* point = mFloatPointTrans.get();
            // The float's own position stands in when it has no attachment child. A missing rod
            // tip likewise puts both ends on the same point.
            const glm::vec3 b = point ? point->transform().position() : flt->transform().position();
            lr->SetPositions(tip ? tip->transform().position() : b, b);
        }
    } else if (eng::GameObject* line = mInsFishLineGO.get()) {
        // Reached when the float has gone without InitFishing, which otherwise removes the line
        // itself.
        eng::GOTools::Destroy(line);
        mInsFishLineGO.reset();
        mFishLineLR.reset();
    }
}
