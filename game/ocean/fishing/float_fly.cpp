// Float: cast arc, bobbing, the bite, the escape and reeling in.
#include "game/ocean/fishing/float_fly.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/global_define.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/player/player_move.h"
#include "game/core/player/view_ctrl.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// 0 -> 0.05 -> 0 over every 0.1 of x.
float PingPong(float x) {
    // An x of 0.12 wraps to 0.02 and returns 0.02; an x of 0.07 is on the way down and returns
    // 0.03.
    const float u = std::fmod(std::max(x, 0.0f), 0.1f);
    return u < 0.05f ? u : 0.1f - u;
}
} // namespace

// The launch speed is the one at which a 45 degree throw would carry mDistance over level ground.
// For a distance of 2 it is the root of 20, about 4.47; with a level camera theta is -30 degrees,
// giving about 3.87 forward and 2.24 upward. GameManager::Fishing sets mDistance right after
// creating the float.
void FloatFly::Start() {
    const float a = std::sqrt(GRAVITY * std::max(mDistance, 0.0f));
    GameManager* gm = GameManager::Instance();
    eng::GameObject* cam = gm ? gm->MainCamTrans.get() : nullptr;
    eng::GameObject* player = gm ? gm->PlayerTrans.get() : nullptr;
    const float pitch = cam ? ViewCtrl::Pitch(*cam) : 0.0f;
    const float theta = glm::radians(pitch - 30.0f);
    mHSpeed = a * std::abs(std::cos(theta));
    mVSpeed = -a * std::sin(theta);
    if (player) {
        // Aims from the float at a point mDistance + 6 ahead of the player, flattened to the
        // horizontal. If the two nearly coincide, the default direction is kept, since a zero
        // vector cannot be normalised.
        glm::vec3 d = player->transform().position() - transform().position() +
                      (mDistance + 6.0f) * player->transform().forward();
        d.y = 0.0f;
        if (glm::dot(d, d) > 1e-8f) mDirection = glm::normalize(d);
    }
}

// One step of the current mode per frame. mStartPos changes meaning with the mode: the cast's
// origin in flight, the resting point on the water, then the point from which the dip or the
// reeling in is blended.
void FloatFly::Update() {
    GameManager* gm = GameManager::Instance();
    const float dt = eng::Time::deltaTime();
    switch (mMode) {
    case mode::idle: {
        // The float waits on the rod tip until the cast's swing has played.
        eng::GameObject* player = gm ? gm->PlayerTrans.get() : nullptr;
        PlayerMove* pm = player ? player->GetComponent<PlayerMove>() : nullptr;
        if (pm && pm->IsPlaying(Anim::FISH)) return;
        // Released with its world position kept, so the rod no longer carries the float.
        transform().SetParent(nullptr, true);
        mStartPos = transform().position();
        mMode = mode::fly;
        break;
    }
    case mode::fly: {
        if (transform().position().y > Const::SEA_LEVEL) {
            mVSpeed -= GRAVITY * dt;
            transform().Translate(mDirection * mHSpeed * dt + kUp * (mVSpeed * dt));
            transform().LookAt(mStartPos);
            if (gm) gm->UpdateRope();
            break;
        }
        SoundManager::PlaySound(Sound::HOOK_WATER);
        mStartTime = eng::Time::time();
        const glm::vec3 p = transform().position();
        // From here on this is the fixed centre of the bobbing.
        mStartPos = {p.x, WATER_Y, p.z};
        if (GlobalDefine::IsNewPhone() && gm && !gm->PfbParticleWater.empty())
            mParticle = eng::GOTools::Instantiate(gm->PfbParticleWater, mStartPos);
        transform().SetPosition(mStartPos);
        transform().LookAt(mStartPos + kUp);
        UIHub::Current().ToClose();
        if (gm) gm->UpdateRope();
        mMode = mode::flotage;
        break;
    }
    case mode::flotage: {
        const float t = static_cast<float>(eng::Time::time() - mStartTime);
        if (t > BITE_TIME) {
            mMode = mode::fish;
            mStartPos = transform().position();
            mStartTime = eng::Time::time();
            if (gm) gm->Bait();
            break;
        }
        // The offset is taken from the fixed centre, so no error builds up. One bob lasts about
        // 2.1 seconds.
        transform().SetPosition(mStartPos - kUp * (0.02f * std::sin(3.0f * t)));
        if (gm) gm->UpdateRope();
        break;
    }
    case mode::fish: {
        const float t = static_cast<float>(eng::Time::time() - mStartTime);
        if (t > ESCAPE_TIME) {
            // The fish gets away; the float comes back empty.
            if (gm) {
                // The fish goes before the float is reeled in, because InitFishing takes a second
                // child of the float for a catch. CollectFish then calls back into Collect, which
                // switches the mode.
                if (eng::GameObject* fish = gm->mFish.get()) eng::GOTools::Destroy(fish);
                gm->mFish.reset();
                gm->CollectFish();
            }
            break;
        }
        // The float is drawn 0.15 under and shaken sideways by up to 0.05; the blend below reaches
        // the full pull after a quarter of a second.
        const glm::vec3 target = mStartPos - 0.15f * kUp + PingPong(5.0f * t) * kRight;
        transform().SetPosition(glm::mix(mStartPos, target, std::clamp(4.0f * t, 0.0f, 1.0f)));
        if (gm) gm->UpdateRope();
        break;
    }
    case mode::collect: {
        // Reeling in takes a third of a second whatever the distance. The target is read anew each
        // frame, so a moving rod tip is followed.
        const float k = 3.0f * static_cast<float>(eng::Time::time() - mStartTime);
        const eng::GameObject* target = mTargetTrans.get();
        const glm::vec3 to = target ? target->transform().position() : mStartPos;
        transform().SetPosition(glm::mix(mStartPos, to, std::clamp(k, 0.0f, 1.0f)));
        if (gm) gm->UpdateRope();
        if (k > 1.0f) {
            // Switched off before landing, so that OnTriggerEnter ignores any later contact.
            SetEnabled(false);
            if (gm) gm->InitFishing();
        }
        break;
    }
    }
}

void FloatFly::Collect(eng::GameObject* target) {
    if (GlobalDefine::IsNewPhone())
        if (eng::GameObject* p = mParticle.get()) eng::GOTools::Destroy(p);
    mParticle.reset();
    mTargetTrans = target;
    if (target) transform().LookAt(target->transform().position());
    mStartPos = transform().position();
    mMode = mode::collect;
    mStartTime = eng::Time::time();
    // Without its collider the float can pass the raft on its way back without ending the cast
    // early.
    if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(false);
}

// Contact with either raft tag ends the cast through InitFishing, the same call that finishes a
// normal reeling in.
void FloatFly::OnTriggerEnter(eng::GameObject& other) {
    if (!enabled() || gameObject().destroyed()) return;
    if (!other.CompareTag(Tag::STCT) && !other.CompareTag(Tag::STCT_OPEN)) return;
    SetEnabled(false);
    if (GameManager* gm = GameManager::Instance()) gm->InitFishing();
}
