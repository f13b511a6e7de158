// Interstitial blocker.
#include "game/platform/bridge/mask_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/platform/sdk/ui_ad_panel.h"

// Keeps one full-screen mask object, which Show switches on and Hide switches off. Only Show can
// create the holder, through Get, which relies on Awake having set mInstance by the time
// AddComponent returns. Shows are not counted, so one Hide ends them all.
MaskMgr& MaskMgr::Get() {
    if (!mInstance) eng::World::Current().CreateObject("MaskMgr")->AddComponent<MaskMgr>();
    return *mInstance.get();
}

void MaskMgr::Awake() {
    if (mInstance && mInstance.get() != this) {
        world().Destroy(&gameObject());
        return;
    }
    mInstance = this;
    world().DontDestroyOnLoad(&gameObject());
    mask = UIAdPanel::BuildMask(world(), &gameObject());
}

void MaskMgr::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the surviving instance's registration.
    if (mInstance.get() == this) mInstance.reset();
}

void MaskMgr::Show() {
    if (!eng::World::HasCurrent()) return;
    if (eng::GameObject* m = Get().mask.get()) m->SetActive(true);
}

void MaskMgr::Hide() {
    MaskMgr* mm = Instance();
    if (!mm) return;
    if (eng::GameObject* m = mm->mask.get()) m->SetActive(false);
}

bool MaskMgr::IsShown() {
    MaskMgr* mm = Instance();
    eng::GameObject* m = mm ? mm->mask.get() : nullptr;
    return m && m->activeSelf();
}
