// Screen hooks, the open screens and their dump.
#include "game/ui/screens/screens.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/weak_ref.h"
#include "engine/core/world.h"
#include "game/core/flow/start_game.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/screens/ui_day.h"
#include "game/ui/screens/ui_death.h"
#include "game/ui/screens/ui_exit.h"
#include "game/ui/screens/ui_fake_loading.h"
#include "game/ui/screens/ui_msg.h"
#include "game/ui/screens/ui_pause.h"
#include "game/ui/screens/ui_rate.h"
#include "game/ui/screens/ui_screen.h"
#include "game/ui/screens/ui_settings.h"
#include "game/ui/screens/ui_start.h"
#include "game/ui/shop/shop_opener.h"
#include "game/ui/shop/about_ui.h"
#include "game/ui/shop/ui_daily_bonus.h"
#include "game/ui/shop/ui_special_offer.h"
#include "game/ui/shop/ui_store.h"
#include "game/ui/ui_key_bindings.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the open small screens in one list, newest last, and answers the hub's hooks, the back key
// and the state dump from it. Install fills the hooks with lambdas; those that open a screen go
// through OpenOne, which parents it to the hub's object and tracks it. The list holds weak
// references and is pruned before it is read, so a screen drops out once it is destroyed or
// closing, without unregistering itself.
std::vector<eng::WeakRef<UIScreen>>& Open() {
    static std::vector<eng::WeakRef<UIScreen>> open;
    return open;
}

// Has to run before a loop over the list: Find, MenuUp and Describe use the entries without a null
// check.
void Prune() {
    auto& o = Open();
    o.erase(std::remove_if(o.begin(), o.end(), [](const eng::WeakRef<UIScreen>& r) { return !r.get() || r->closing(); }),
            o.end());
}

eng::GameObject* Parent() {
    UIManager* ui = UIManager::Instance();
    return ui ? &ui->gameObject() : nullptr;
}

template <class T>
void OpenOne(const std::string& name) {
    eng::GameObject* p = Parent();
    // Without the hub there is no parent and nothing opens. A screen already open under this name
    // makes the call do nothing, so a hook fired twice does not stack two; one that is closing no
    // longer counts.
    if (!p || Screens::Find(name)) return;
    Screens::Track(T::Open(p->world(), p));
}

} // namespace

UIScreen* Screens::Find(const std::string& name) {
    Prune();
    for (auto& r : Open())
        if (r->screenName() == name) return r.get();
    return nullptr;
}

void Screens::Track(UIScreen* s) {
    if (s) Open().push_back(s);
}

UIScreen* Screens::Top() {
    Prune();
    return Open().empty() ? nullptr : Open().back().get();
}

bool Screens::MenuUp() {
    // The start screen counts by its name, even when its covers() is false.
    Prune();
    for (auto& r : Open())
        if (r->covers() || r->screenName() == "start") return true;
    return ShopSideUp() || UIKeyBindings::Current();
}

bool Screens::ShopSideUp() {
    return ShopOpener::Store() || ShopOpener::DailyBonus() || ShopOpener::SpecialOfferScreen() || ShopOpener::About();
}

bool Screens::Blocking() {
    Prune();
    for (auto& r : Open())
        if (UIScreen* s = r.get(); s && !s->closing() && s->screenName() != "day" && s->screenName() != "msg") return true;
    // The shop side and the key bindings are menus of their own, beside the tracked screens.
    return ShopSideUp() || UIKeyBindings::Current();
}

bool Screens::Back() {
    // The shop side's screens lie over the small screens (the start and pause screens open
    // them): the topmost answers first. The key bindings lie over everything (a capture
    // keeps Escape for itself).
    if (UIKeyBindings* k = UIKeyBindings::Current()) {
        // During a capture the key still counts as used, so Escape neither closes the bindings nor
        // reaches a screen below.
        if (!k->capturing()) k->Close();
        return true;
    }
    if (AboutUI* a = ShopOpener::About()) {
        a->OnBtnCloseClick();
        return true;
    }
    if (UISpecialOffer* o = ShopOpener::SpecialOfferScreen()) {
        o->OnBtnGobackClick();
        return true;
    }
    if (UIDailyBonus* d = ShopOpener::DailyBonus()) {
        d->OnBgClick();
        return true;
    }
    if (UIStore* s = ShopOpener::Store()) {
        s->OnBtnBackClick();
        return true;
    }
    // The small screens come next. One whose OnBack returns false passes the key on to the next
    // older one.
    Prune();
    // Newest first: a dialog over the start screen answers before it.
    for (auto it = Open().rbegin(); it != Open().rend(); ++it)
        if (UIScreen* s = it->get(); s && s->OnBack()) return true;
    // No screen took the key. With the start screen up it counts as used even when the exit dialog
    // is not allowed, so pause can't open from there.
    if (Find("start")) {
        if (StartGame::CanShowExit) UIHub::Current().ShowExit();
        return true;
    }
    // A screen still listed has declined the key; it also keeps pause from opening over it.
    if (!Open().empty()) return false;
    UIManager* ui = UIManager::Instance();
    if (ui && ui->HudVisible() && !ui->isBuildMode()) {
        ui->PauseGame();
        return true;
    }
    return false;
}

void Screens::OpenSettings() { OpenOne<UISettings>("settings"); }

void Screens::Hub(const std::string& name) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (name == "special-offer") ui->OpenSpecialOffer();
    else if (name == "daily-bonus") ui->OpenDailyBonus();
    else if (name == "about") ui->OpenAbout();
}

void Screens::ShowMsg(const std::string& textId) {
    // Unlike OpenOne this does not look for an open screen of the same name, so a second message
    // opens while the first is still up.
    if (eng::GameObject* p = Parent()) Track(UIMsg::Open(p->world(), p, textId));
}

nlohmann::json Screens::Describe() {
    Prune();
    nlohmann::json out = nlohmann::json::array();
    for (auto& r : Open()) out.push_back(r->Describe());
    return out;
}

void Screens::Install() {
    // A second call would register the dump section again.
    static bool done = false;
    if (done) return;
    done = true;
    UIManager::ScreenHooks& h = UIManager::Screens();
    h.start = [] { OpenOne<UIStart>("start"); };
    h.pause = [] { OpenOne<UIPause>("pause"); };
    h.death = [] { OpenOne<UIDeath>("death"); };
    h.exitDialog = [] { OpenOne<UIExit>("exit"); };
    h.rate = [] { OpenOne<UIRate>("rate"); };
    h.fakeLoading = [] { OpenOne<UIFakeLoading>("fake-loading"); };
    h.day = [] {
        UIManager* ui = UIManager::Instance();
        if (ui && ui->dayNight() == "day") {
            // OpenOne refuses a name that is still listed, so the old banner is closed first; once
            // it reports closing, the prune inside Find drops it and the new one can open.
            if (UIScreen* old = Find("day")) old->Close();
            OpenOne<UIDay>("day");
        }
    };
    h.close = [](const std::string& name) {
        if (UIScreen* s = Find(name)) s->Close();
    };
    eng::Application::AddDumpSection("screens", [] { return Describe(); });
}
