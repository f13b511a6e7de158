// The bag, chest and crafting screens behind the hub's hooks.
#include "game/ui/inventory/inventory_screens.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "game/ui/inventory/ui_item.h"
#include "engine/core/world.h"
#include "game/ui/crafting/ui_blue_new.h"
#include "game/ui/inventory/new_bag.h"
#include "game/ui/inventory/ui_chest.h"
#include "game/ui/screens/screens.h"
#include "game/ui/ui_manager.h"

namespace {
// The object every screen opened here hangs under. It is null while there is no hub, and the
// opening hooks then do nothing.
eng::GameObject* Parent() {
    UIManager* ui = UIManager::Instance();
    return ui ? &ui->gameObject() : nullptr;
}

// Null when no bag is open, and also when the screen found under that name is not a NewBag.
NewBag* Bag() { return dynamic_cast<NewBag*>(Screens::Find("bag")); }

// Every shown cell with its centre on the screen (UI units, as script taps take them) and
// the widget in it, so scripts can drag from one to another.
nlohmann::json Describe() {
    nlohmann::json cells = nlohmann::json::array();
    for (const char* name : {"bag", "chest"}) {
        auto* s = dynamic_cast<UIItemScreen*>(Screens::Find(name));
        if (!s) continue;
        for (const UIItemScreen::Cell& c : s->cells()) {
            auto* w = c.go->GetComponent<eng::UIWidget>();
            const glm::vec2 at = w ? w->ScreenRect().center() : glm::vec2(0);
            nlohmann::json e{{"bag", c.bag}, {"index", c.index}, {"x", at.x}, {"y", at.y}};
            // An empty cell still gets its place but no iid, num or hp, which is how a script
            // tells a free drop target from a stack.
            if (c.item) {
                e["iid"] = c.item->iid();
                e["num"] = c.item->num();
                e["hp"] = c.item->hp();
            }
            cells.push_back(std::move(e));
        }
    }
    nlohmann::json out{{"cells", cells}};
    // The open crop screen's drop area, where scripts drop seeds.
    if (UIScreen* plot = Screens::Find("plantation"))
        if (eng::Transform* area = plot->transform().Find("Box/Plantation"))
            if (auto* w = area->gameObject().GetComponent<eng::UIWidget>()) {
                const glm::vec2 at = w->ScreenRect().center();
                out["plantation"] = {{"x", at.x}, {"y", at.y}};
            }
    return out;
}
} // namespace

// The guard makes a repeated call harmless: the dump section is added once and the hooks are set
// once. From then on the hub reaches these screens only through the hooks, and each opened screen
// is handed to Screens::Track, where the later Find calls look for it by name.
void InventoryScreens::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Application::AddDumpSection("inventory", [] { return Describe(); });
    UIManager::ScreenHooks& h = UIManager::Screens();
    h.bag = [] {
        eng::GameObject* p = Parent();
        // An open bag stays as it is, so asking twice cannot stack two of them.
        if (!p || Screens::Find("bag")) return;
        Screens::Track(NewBag::Open(p->world(), p));
    };
    h.hideBag = [] {
        if (UIScreen* s = Screens::Find("chest")) s->Close();
        if (UIScreen* s = Screens::Find("bag")) s->Close();
    };
    h.blue = [](int mode) {
        eng::GameObject* p = Parent();
        if (!p || Screens::Find("crafting")) return;
        Screens::Track(UIBlueNew::Open(p->world(), p, mode));
    };
    // The chest argument goes unused: the screen reads NewInvStore::CurrentChest, and
    // UIChest::Open already draws from it. With no current chest the cells come up empty.
    h.chest = [](ChestSlots*) {
        eng::GameObject* p = Parent();
        if (!p) return;
        // Unlike the bag, an open chest screen is replaced rather than kept.
        if (UIScreen* old = Screens::Find("chest")) old->Close();
        Screens::Track(UIChest::Open(p->world(), p));
        // Only a bag that is already open gets moved, so the bag has to be opened before the
        // chest.
        if (NewBag* b = Bag()) b->SetBesideChest(true);
    };
}
