// The secondary action button's modes.
#include "game/ui/hud/btn_vice.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/xp_store.h"
#include "game/ui/hud/hud_actions.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/ui_manager.h"

const char* BtnVice::ModeName(mode m) {
    switch (m) {
    case mode::idle: return "idle";
    case mode::cancel: return "cancel";
    case mode::pickup: return "pickup";
    }
    return "idle";
}

void BtnVice::Start() { Show(mMode != mode::idle); }

void BtnVice::Show(bool on) { transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f)); }

void BtnVice::OnClick() {
    if (mMode == mode::pickup) {
        if (HudActions::pickUp) HudActions::pickUp();
    } else if (mMode == mode::cancel) {
        if (UIManager* ui = UIManager::Instance()) ui->ToCollect();
        if (GameManager* gm = GameManager::Instance()) gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::CANCEL)));
        if (HudActions::initHook) HudActions::initHook();
        ToIdle();
    }
}

void BtnVice::ToIdle() {
    if (CircleBlue) CircleBlue->gameObject().transform().SetLocalScale(glm::vec3(0.0f));
    mMode = mode::idle;
    Show(false);
}

void BtnVice::ToCancel() {
    if (Icon) Icon->SetSprite(&HudAtlas::Get(), "JZ_quXiao");
    if (CircleBlue) CircleBlue->gameObject().transform().SetLocalScale(glm::vec3(0.0f));
    mMode = mode::cancel;
    Show(true);
}

void BtnVice::ToPickup() {
    if (mMode != mode::idle) return;
    if (CircleBlue) CircleBlue->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
    if (Icon) Icon->SetSprite(&HudAtlas::Get(), "TY_shou");
    mMode = mode::pickup;
    Show(true);
}

void BtnVice::UnPickup() {
    if (mMode == mode::pickup) ToIdle();
}
