// The text pop-up.
#include "game/ui/screens/dialog_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"

// Get returns the living pop-up or builds its object with a UI root. Show fills the label, makes
// the box visible and starts a countdown; Update runs that down and hides the box at the end.
DialogManager* DialogManager::Get() {
    if (DialogManager* d = Instance()) return d;
    eng::World& w = eng::World::Current();
    eng::GameObject* g = w.CreateObject("DialogManager");
    g->AddComponent<eng::UIRoot>();
    return g->AddComponent<DialogManager>();
}

void DialogManager::Init() {
    // Above every screen of every scene.
    gameObject().AddComponent<eng::UIPanel>()->SetDepth(900);
    dialog = hud::Anchored(world(), "Dialog", &gameObject(), eng::UIAnchor::side::center, {0, 60});
    hud::Sprite(dialog, "panel", {360, 40}, 1)->SetColor({0, 0, 0, 0.78f});
    textInfo = hud::Label(hud::Make(world(), "TextInfo", dialog), {350, 34}, 18, 2);
    hud::SetVisible(dialog, false);
}

void DialogManager::Show(const std::string& info) {
    mText = Texts::Has(info) ? Texts::Get(info) : info;
    textInfo->SetText(mText);
    hud::SetVisible(dialog, true);
    // A call while the box is up replaces the text and starts the full two seconds again; messages
    // are not queued.
    mLeft = SHOW_SECONDS;
}

bool DialogManager::shown() const { return dialog && hud::Visible(dialog); }

void DialogManager::Update() {
    if (mLeft <= 0.0f) return;
    // Unscaled time, so the box still goes away while the game's time scale is zero.
    mLeft -= eng::Time::unscaledDeltaTime();
    if (mLeft <= 0.0f) hud::SetVisible(dialog, false);
}
