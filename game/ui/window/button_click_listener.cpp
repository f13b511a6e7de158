// Framework button taps.
#include "game/ui/window/button_click_listener.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "game/ui/window/ui_event_manager.h"

namespace Quill {

// Hooks the object's button, adding one if there is none, so that taps reach Click, which drops
// them while the component is destroyed or disabled.
void ButtonClickListener::Awake() {
    eng::UIButton* b = gameObject().GetComponent<eng::UIButton>();
    if (!b) b = gameObject().AddComponent<eng::UIButton>();
    // The button keeps this callback, so it holds a weak reference: once the component is gone, a
    // tap does nothing.
    eng::WeakRef<ButtonClickListener> self(this);
    b->onTap.Add([self](int) {
        if (self) self->Click();
    });
}

void ButtonClickListener::Click() {
    if (destroyed() || !enabled()) return;
    const eng::UIButton* b = gameObject().GetComponent<eng::UIButton>();
    if (b && !b->isEnabled()) return;
    if (listener) listener->OnButtonClick(gameObject().name(), buttonId);
    else UIEventManager::Instance()->HandleEvent(gameObject().name(), buttonId);
}

} // namespace Quill
