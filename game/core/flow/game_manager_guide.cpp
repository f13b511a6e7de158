// The raft controller's part in the guide's water lessons: the purifier the lessons point
// at, the arrows to the sea and to the purifier, and the scoop the guide lets succeed.
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/guide/arrow.h"
#include "game/core/guide/novice_guide.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/grid_store.h"
#include "game/ui/hub/ui_hub.h"

// Both arrows come out of MakeArrow and are held by weak references, which also act as the guard
// against a second one: each Show method returns while its reference is set. Reaching the sea
// arrow leads through its callback to ShowWaterGuide, while the purifier arrow has no follow-up
// here. The purifier is looked up on each call, this controller's own reference first and then
// build mode's.
eng::GameObject* GameManager::WaterPurifier() const {
    if (eng::GameObject* p = mWaterPurifier.get(); p && !p->destroyed()) return p;
    if (BuildMode* bm = BuildMode::Instance())
        if (eng::GameObject* p = bm->WaterPurifier(); p && !p->destroyed()) return p;
    return nullptr;
}

void GameManager::ShowWaterGuide() {
    UIHub::Current().ShowWaterGuide();
    SetFakeWater(true);
}

// Returns null when the template is unset or cannot be instantiated; the caller's reference then
// stays empty, so the next Show call tries again.
eng::GameObject* GameManager::MakeArrow(int step, const glm::vec3& at) {
    eng::GameObject* g = PfbArrow.empty() ? nullptr : eng::GOTools::Instantiate(PfbArrow, at);
    if (!g) {
        eng::Log::Warning("GameManager : no guide arrow template \"" + PfbArrow + "\"");
        return nullptr;
    }
    eng::Transform* pointer = g->transform().Find("Pointer");
    Arrow* a = g->GetComponent<Arrow>();
    if (!a) a = g->AddComponent<Arrow>();
    // The arrow keeps the callback, so it captures a weak reference: a call after the controller
    // is gone does nothing.
    eng::WeakRef<GameManager> self(this);
    a->Init(step, PlayerTrans.get(), pointer ? &pointer->gameObject() : nullptr, [self](int reached) {
        GameManager* gm = self.get();
        if (!gm || reached != NoviceGuide::WATER) return;
        FlurryKey::FlurryLogEvent(FlurryKey::WATER, FlurryKey::WATER_GO);
        gm->ShowWaterGuide();
    });
    return g;
}

void GameManager::ShowWaterArrow() {
    if (NoviceGuide::HasStep(NoviceGuide::WATER) || mWaterArrow) return;
    mWaterArrow = MakeArrow(NoviceGuide::WATER, GridStore::GetWaterPos());
}

void GameManager::ShowComArrow() {
    if (mComArrow || !NoviceGuide::CanShowComGuide()) return;
    eng::GameObject* purifier = WaterPurifier();
    if (!purifier) return; // no purifier on the raft: nothing to point at
    mComArrow = MakeArrow(NoviceGuide::COM, purifier->transform().position());
}

void GameManager::DestroyComArrow() {
    if (eng::GameObject* a = mComArrow.get(); a && !a->destroyed()) world().Destroy(a);
    // Clearing the reference at once lets ShowComArrow make a new arrow without waiting for the
    // old one to go.
    mComArrow.reset();
}
