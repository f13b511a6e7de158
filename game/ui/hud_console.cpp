// Hub console commands: each calls the hub operation the game itself calls.
#include "game/ui/hud_console.h"

#include "engine/core/console.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/island/ui_model.h"
#include "game/ui/ui_manager.h"

namespace {
// Registers five console commands that act on the HUD now present. "hud" and "use-tool" try the
// island's UIModel first and fall back to the raft's UIManager, while the other three go to the
// raft's alone. Hub looks that manager up; if there is none it writes a failure into the caller's
// result, and the command returns that result.
UIManager* Hub(eng::ConsoleResult& fail) {
    UIManager* ui = UIManager::Instance();
    if (!ui) fail = eng::ConsoleResult::Fail("there is no raft HUD in this scene");
    return ui;
}
} // namespace

void HudConsole::Register() {
    eng::Console::Register("hud", "hud", "prints what the HUD shows (as the state dump's \"hud\")", "",
                           [](const eng::ConsoleArgs&) {
                               if (const UIModel* island = UIModel::Instance())
                                   return eng::ConsoleResult::Ok(island->Describe().dump());
                               // r starts as Ok only to give Hub something to overwrite; it is
                               // returned just when the manager is missing and so holds the
                               // failure.
                               eng::ConsoleResult r = eng::ConsoleResult::Ok();
                               UIManager* ui = Hub(r);
                               return ui ? eng::ConsoleResult::Ok(ui->DescribeJson()) : r;
                           });
    // "ii" declares two integer arguments, read back as Int(0) and Int(1); the commands with "i"
    // take one.
    eng::Console::Register("catch", "catch IID N", "N of item IID arrive as the hook brings them (crates open)", "ii",
                           [](const eng::ConsoleArgs& a) {
                               eng::ConsoleResult r = eng::ConsoleResult::Ok();
                               UIManager* ui = Hub(r);
                               if (!ui) return r;
                               // Both arguments are checked before AddItem, so an unknown id or a
                               // count of 0 or less leaves the game as it was.
                               if (!ItemStore::HasItem(a.Int(0)) || a.Int(1) < 1)
                                   return eng::ConsoleResult::Fail("IID must be an item and N at least 1");
                               ui->AddItem(a.Int(0), a.Int(1));
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("item-click", "item-click SLOT", "taps bag slot SLOT as the bag screen does", "i",
                           [](const eng::ConsoleArgs& a) {
                               eng::ConsoleResult r = eng::ConsoleResult::Ok();
                               UIManager* ui = Hub(r);
                               if (!ui) return r;
                               // The item id comes from the bag, so the command needs only the
                               // slot; an empty slot is refused because it has no id to pass on.
                               const auto& it = NewInvStore::GetBagItem(a.Int(0));
                               if (!it) return eng::ConsoleResult::Fail("bag slot " + std::to_string(a.Int(0)) + " is empty");
                               ui->OnItemClick(a.Int(0), it->iid, true);
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("trash", "trash SLOT", "drops bag slot SLOT on the bin as the bag screen does (asks first)", "i",
                           [](const eng::ConsoleArgs& a) {
                               eng::ConsoleResult r = eng::ConsoleResult::Ok();
                               UIManager* ui = Hub(r);
                               if (!ui) return r;
                               // Only the index is checked here. Unlike "item-click", no item is
                               // read, so what happens with an empty slot is up to OnItemDelete.
                               if (!NewInvStore::ValidIndex(a.Int(0))) return eng::ConsoleResult::Fail("SLOT must be 0..21");
                               ui->OnItemDelete(a.Int(0), true);
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("use-tool", "use-tool N", "uses the tool in hand N times, as N swings do", "i",
                           [](const eng::ConsoleArgs& a) {
                               const int n = a.Int(0);
                               // Refused before either HUD is looked up, since with N at 0 or
                               // below the loops would do nothing and still report success.
                               if (n < 1) return eng::ConsoleResult::Fail("N must be at least 1");
                               if (UIModel* island = UIModel::Instance()) {
                                   int broke = 0;
                                   // UseTool's result is counted as a break, and the loop does not
                                   // stop at one: all N calls are made. The hand is then emptied
                                   // once after the loop, however many breaks were counted.
                                   for (int i = 0; i < n; ++i) broke += island->UseTool() ? 1 : 0;
                                   // A broken tool leaves the hand bare, as the controller's strokes do.
                                   if (const auto& take = IslandHud::GetController().takeTool; broke && take) take(0);
                                   // The values are read after the strokes and after the hand is
                                   // emptied, so the text gives the end state; ", broke" is added
                                   // if at least one stroke broke a tool.
                                   return eng::ConsoleResult::Ok("tool " + std::to_string(island->toolID()) + ", durability " +
                                                                 std::to_string(island->toolHP()) + (broke ? ", broke" : ""));
                               }
                               eng::ConsoleResult r = eng::ConsoleResult::Ok();
                               UIManager* ui = Hub(r);
                               if (!ui) return r;
                               int broke = 0;
                               // The raft loop counts breaks the same way but makes no takeTool
                               // call of its own.
                               for (int i = 0; i < n; ++i) broke += ui->UseTool() ? 1 : 0;
                               return eng::ConsoleResult::Ok("tool " + std::to_string(ui->toolID()) + ", durability " +
                                                             std::to_string(ui->toolHP()) + (broke ? ", broke" : ""));
                           });
}
