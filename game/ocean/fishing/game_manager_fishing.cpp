// The raft controller's rod operations: the cast, the bite, reeling in and landing.
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/const.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/xp_store.h"
#include "game/ocean/fishing/float_fly.h"
#include "game/ui/hub/ui_hub.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {
constexpr float kCastPerSecond = 2.0f; // float distance per second of charge
}

// The negated comparison rejects NaN as well as a charge that is too short. A float already out
// also refuses the cast, so only one exists at a time.
void GameManager::Fishing(float duration) {
    UIHub& hub = UIHub::Current();
    hub.SetPgsFillAmount(0.0f);
    if (!(duration > Const::ACC_TIME_MIN) || mInsFloatGO) {
        PlayPlayer(Anim::IDLE);
        return;
    }
    eng::GameObject* tip = mFishPointTrans.get();
    if (!tip || tip->destroyed()) {
        eng::Log::Warning("GameManager : no rod tip to cast from");
        return;
    }
    PlayPlayer(Anim::FISH);
    SoundManager::PlaySound(Sound::THROW_HOOK);
    eng::GameObject* flt = eng::GOTools::AddChild(tip, PfbFloat);
    if (!flt) return;
    // The float looks straight down, so a vertical up vector would be parallel to its view; the z
    // axis is given instead.
    flt->transform().LookAt(flt->transform().position() - glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    mInsFloatGO = flt;
    // Taken now, while the fish is not yet attached, so the first child is the line's end.
    mFloatPointTrans = flt->transform().childCount() > 0 ? &flt->transform().GetChild(0)->gameObject() : nullptr;
    // A charge of 0.4 seconds, if below the cap, gives a distance of 0.8.
    if (auto* ff = flt->GetComponent<FloatFly>()) ff->mDistance = std::min(duration, Const::ACC_TIME_MAX) * kCastPerSecond;
    hub.ToIdle();
}

// Called by FloatFly when the bite is due. The fish becomes a further child of the float, and that
// is how InitFishing recognises a catch.
void GameManager::Bait() {
    eng::GameObject* flt = mInsFloatGO.get();
    const PfbFood* fish = GetFoodPfb(Iid::FISH);
    if (!flt || !fish) return;
    eng::GameObject* f = eng::GOTools::AddChild(flt, fish->name, glm::vec3(0.0f, 0.0f, -0.45f));
    if (!f) return;
    // Hanging head down under the float: the fish's right axis points up.
    f->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    mFish = f;
}

void GameManager::CollectFish() {
    eng::GameObject* flt = mInsFloatGO.get();
    if (!flt) return;
    SoundManager::PlaySound(Sound::ATTACK);
    PlayPlayer(Anim::TFORCE);
    if (auto* ff = flt->GetComponent<FloatFly>()) ff->Collect(mFishPointTrans.get());
}

// Ends the cast, whether the float was reeled in or touched the raft. With no float out it does
// nothing, so a repeated call gives no second reward.
void GameManager::InitFishing() {
    eng::GameObject* flt = mInsFloatGO.get();
    if (!flt) return;
    UIHub& hub = UIHub::Current();
    // Clearing the references lets Fishing cast again and keeps UpdateRope from drawing a line to
    // a float that is gone. Both endings below use it, after the children have been counted.
    auto removeFloat = [this, flt] {
        eng::GOTools::Destroy(flt);
        mInsFloatGO.reset();
        mFloatPointTrans.reset();
        mFish.reset();
        if (eng::GameObject* line = mInsFishLineGO.get()) eng::GOTools::Destroy(line);
        mInsFishLineGO.reset();
        mFishLineLR.reset();
    };
    // The float's first child is the line's attachment point: a second one is a fish.
    if (flt->transform().childCount() > 1) {
        AddXP(static_cast<float>(XPStore::GetXP(XPEvent::FISH)));
        hub.AddItem(Iid::FISH, 1);
        // A true result skips the closing animation and ToFish, which would return the player to a
        // rod that no longer exists.
        if (hub.UseTool()) {
            removeFloat(); // the rod broke: the hook is already back in hand
            return;
        }
    }
    PlayPlayer(Anim::FISH02);
    removeFloat();
    hub.ToFish();
}
