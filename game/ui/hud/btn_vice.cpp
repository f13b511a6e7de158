// The secondary action button: a view of the hub's action buttons.
#include "game/ui/hud/btn_vice.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/action_controls.h"
#include "game/ui/hud/hud_atlas.h"

// Mirrors the hub's secondary mode on the button: Follow is the one place that changes the mode,
// showing or hiding the whole object by its scale, and a click goes on to ActionControls.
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

void BtnVice::OnClick() { ActionControls::ViceTap(); }

void BtnVice::Follow(const ActionButtons& b) {
    // The mode crosses over by its number, so both enums must give the same modes the same values.
    // mMode is written last because the comparisons below need the old one.
    const auto next = static_cast<mode>(static_cast<std::uint8_t>(b.viceMode()));
    if (next != mMode && Icon && !b.viceIcon().empty()) Icon->SetSprite(&HudAtlas::Get(), b.viceIcon());
    if (CircleBlue) CircleBlue->gameObject().transform().SetLocalScale(glm::vec3(next == mode::pickup ? 1.0f : 0.0f));
    if (next != mMode) Show(next != mode::idle);
    mMode = next;
}
