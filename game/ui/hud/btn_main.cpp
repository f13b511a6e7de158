// The main action button: a view of the hub's action buttons, its input to ActionControls.
#include "game/ui/hud/btn_main.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/action_controls.h"
#include "game/ui/hud/hud_atlas.h"

const char* BtnMain::ModeName(mode m) {
    switch (m) {
    case mode::idle: return "idle";
    case mode::collect: return "collect";
    case mode::pull: return "pull";
    case mode::fish: return "fish";
    case mode::close: return "close";
    case mode::usetool: return "usetool";
    case mode::open: return "open";
    }
    return "idle";
}

void BtnMain::OnPress(bool isPress) {
    IsPress = isPress;
    if (isPress) ActionControls::MainPress();
    else ActionControls::MainRelease();
}

void BtnMain::OnClick() { ActionControls::MainTap(); }

void BtnMain::Follow(const ActionButtons& b) {
    const auto next = static_cast<mode>(static_cast<std::uint8_t>(b.mainMode()));
    if (next == mode::open && mMode != mode::open) {
        mFill = CircleWhite ? CircleWhite->fillAmount() : 0.0f;
        UpdateCircleWhite(0.0f);
    } else if (next != mode::open && mMode == mode::open) {
        UpdateCircleWhite(mFill);
    } else if (next == mode::collect && mMode != mode::collect) {
        UpdateCircleWhite(0.0f); // the bare hook wears nothing
    }
    mMode = next;
    ShowHolo(b.highlighted());
    // An idle main button (the hook out, the float flying) keeps its last icon.
    if (!b.icon().empty() && b.icon() != mIcon) SetIcon(b.icon());
}

void BtnMain::SetIcon(const std::string& sprite) {
    mIcon = sprite;
    if (Icon) Icon->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(sprite));
}

void BtnMain::ShowHolo(bool active) {
    if (CircleBlue) CircleBlue->gameObject().transform().SetLocalScale(glm::vec3(active ? 1.0f : 0.0f));
}

void BtnMain::UpdateCircleWhite(float fill) {
    if (CircleWhite) CircleWhite->SetFillAmount(fill);
}
