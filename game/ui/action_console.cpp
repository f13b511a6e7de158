// tool, throw and swing through the action buttons.
#include "game/ui/action_console.h"

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "game/core/flow/game_manager.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/action_controls.h"
#include "game/ui/hub/ui_hub.h"

#include <cstdio>
#include <string>

namespace {
using Mode = ActionButtons::main_mode;

std::string ModeText(const ActionButtons& b) { return ActionButtons::MainModeName(b.mainMode()); }

// Shared entry check of the three commands. Both pointers are filled in before the tests and may
// be null on failure, so a caller must return the failed result before using them.
eng::ConsoleResult Ready(GameManager*& gm, ActionButtons*& b) {
    gm = GameManager::Instance();
    b = UIHub::Current().Buttons();
    if (!gm || !gm->ready()) return eng::ConsoleResult::Fail("the raft game is not running (continue first)");
    if (!b) return eng::ConsoleResult::Fail("the HUD's own buttons take this input");
    return eng::ConsoleResult::Ok();
}

eng::ConsoleResult Tool(const eng::ConsoleArgs& a) {
    GameManager* gm = nullptr;
    ActionButtons* b = nullptr;
    if (auto r = Ready(gm, b); !r.ok) return r;
    const int iid = a.Int(0);
    if (!ItemStore::HasItem(iid)) return eng::ConsoleResult::Fail("unknown item " + std::to_string(iid));
    const int slot = NewInvStore::GetNextItemIndex(0, iid);
    // An index past the quick bar is refused like a missing item, because only quick-bar slots can
    // be tapped.
    if (slot < 0 || slot >= NewInvStore::QUICK_BAR)
        return eng::ConsoleResult::Fail(std::to_string(iid) + " is not in the quick bar (bag slots 0-5)");
    if (!b->CanOpen()) return eng::ConsoleResult::Fail("the main button is busy (" + ModeText(*b) + ")");
    ActionControls::SelectSlot(slot);
    // The slot is counted from 0 inside and from 1 in the message, so index 0 reads "slot 1". The
    // mode is read after the tap and shows its effect.
    return eng::ConsoleResult::Ok("slot " + std::to_string(slot + 1) + " tapped; main button " + ModeText(*b));
}

eng::ConsoleResult Throw(const eng::ConsoleArgs& a) {
    GameManager* gm = nullptr;
    ActionButtons* b = nullptr;
    if (auto r = Ready(gm, b); !r.ok) return r;
    const float seconds = a.Float(0);
    // Written as a negated comparison so that NaN is refused as well.
    if (!(seconds >= 0.0f) || seconds > 60.0f) return eng::ConsoleResult::Fail("SECONDS must be 0..60");
    // Kept from before the press, since it decides below whether the hook or the float is looked
    // for.
    const Mode mode = b->mainMode();
    if (mode != Mode::collect && mode != Mode::fish)
        return eng::ConsoleResult::Fail("nothing to throw: the main button is " + ModeText(*b));
    // The button held that long, then let go.
    const double now = eng::Time::time();
    // Dating the press back gives the full charge without waiting: for 2 seconds at time 100 the
    // press is at 98, and hold and release are both at 100. The order press, hold, release follows
    // a real touch.
    ActionControls::Execute(b->Press(now - seconds));
    float fill = -1.0f;
    ActionControls::Execute(b->Hold(now, fill));
    ActionControls::Execute(b->Release(now));
    if (mode == Mode::collect) {
        // Success is judged by the game's state after the release: no hook present means nothing
        // was thrown.
        if (!gm->hook()) return eng::ConsoleResult::Ok("nothing thrown (a charge of 0.25 s or less)");
        return eng::ConsoleResult::Ok("hook thrown");
    }
    if (!gm->floatObj()) return eng::ConsoleResult::Ok("nothing cast (a charge of 0.25 s or less)");
    return eng::ConsoleResult::Ok("float cast");
}

eng::ConsoleResult Swing(const eng::ConsoleArgs&) {
    GameManager* gm = nullptr;
    ActionButtons* b = nullptr;
    if (auto r = Ready(gm, b); !r.ok) return r;
    if (!b->IsUseTool()) return eng::ConsoleResult::Fail("no tool to swing: the main button is " + ModeText(*b));
    // The tap returns no result here, so the swing counter is compared around it; an unchanged
    // count is reported as a dropped swing.
    const int before = gm->swings();
    ActionControls::MainTap();
    if (gm->swings() == before) return eng::ConsoleResult::Ok("too soon after the last swing: dropped");
    return eng::ConsoleResult::Ok("swung " + std::to_string(b->toolId()));
}
} // namespace

// The short type strings go with what the handlers read: "i" with Tool's Int(0), "f" with Throw's
// Float(0), and an empty one with Swing, which reads no argument. Change them together.
void ActionConsole::Register() {
    eng::Console::Register("tool", "tool IID", "taps the first quick-bar slot holding item IID (a tool goes in hand)", "i", Tool);
    eng::Console::Register("throw", "throw SECONDS",
                           "holds the main button that long with the hook or the rod in hand, then lets go", "f", Throw);
    eng::Console::Register("swing", "swing", "taps the main button with a tool in hand", "", Swing);
}
