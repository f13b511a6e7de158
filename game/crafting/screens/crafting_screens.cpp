// The production and crop screens behind the hub's hooks.
#include "game/crafting/screens/crafting_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/crafting/screens/ui_com.h"
#include "game/crafting/screens/ui_plantation.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/inventory/new_bag.h"
#include "game/ui/inventory/ui_item.h"
#include "game/ui/screens/screens.h"
#include "game/ui/ui_manager.h"

namespace {
eng::GameObject* Parent() {
    UIManager* ui = UIManager::Instance();
    return ui ? &ui->gameObject() : nullptr;
}
} // namespace

void CraftingScreens::Install() {
    static bool done = false;
    if (done) return;
    done = true;
    UIManager::ScreenHooks& h = UIManager::Screens();
    h.com = [](void* queue) {
        eng::GameObject* p = Parent();
        if (!p || Screens::Find("com")) return;
        UICom* c = UICom::Open(p->world(), p, static_cast<ComposeQueue*>(queue));
        Screens::Track(c);
        // Nothing to show: the hub gets its HUD back rather than waiting for a screen.
        if (!c)
            if (UIManager* ui = UIManager::Instance()) ui->ExitCom();
    };
    h.refreshCom = [] {
        if (auto* c = dynamic_cast<UICom*>(Screens::Find("com"))) c->RefreshSequence();
    };
    h.plantation = [](int sid, void* plot) {
        eng::GameObject* p = Parent();
        if (!p) return;
        if (UIScreen* old = Screens::Find("plantation")) old->Close();
        UIPlantation* s = UIPlantation::Open(p->world(), p, sid, static_cast<Plantation*>(plot));
        Screens::Track(s);
        if (!s) {
            if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
            return;
        }
        if (auto* b = dynamic_cast<NewBag*>(Screens::Find("bag"))) b->SetBesideChest(true);
    };
    h.refreshPlantation = [] {
        if (auto* s = dynamic_cast<UIPlantation*>(Screens::Find("plantation"))) s->RefreshPlant();
    };
    // A seed dropped on the open crop screen: planted when the plot is idle and takes it.
    UIItem::PlantSeed = [](int seed) {
        Plantation* plot = NewInvStore::CurrentPlantation;
        if (!plot || !plot->IsIdle() || !Plantation::Fits(plot->StctSid(), seed)) return false;
        plot->Plant(seed);
        return true;
    };
}
