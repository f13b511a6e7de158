// Opening the shop side's screens.
#include "game/ui/shop/shop_opener.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/weak_ref.h"
#include "game/core/flow/start_game.h"
#include "game/ui/shop/about_ui.h"
#include "game/ui/shop/ui_daily_bonus.h"
#include "game/ui/shop/ui_special_offer.h"
#include "game/ui/shop/ui_store.h"

namespace {
// Each opener looks for a screen that is still open, builds one from its template if there is
// none, and hooks the caller's callback to that screen's event. Alive decides whether a held
// reference still counts and Make does the building; the daily, offer and about screens are
// remembered in the three weak references here. The shop is the exception: its reference is
// UIStore::inininin, which the screen sets in its own Awake.
eng::WeakRef<UIDailyBonus> gDaily;
eng::WeakRef<UISpecialOffer> gOffer;
eng::WeakRef<AboutUI> gAbout;

template <class Screen>
Screen* Make(const char* templ) {
    eng::GameObject* g = eng::GOTools::Instantiate(templ);
    Screen* s = g ? g->GetComponent<Screen>() : nullptr;
    if (!s) eng::Log::Error("ShopOpener : no screen from " + std::string(templ));
    return s;
}

// A screen marked destroyed may still be reachable through its weak reference, so it is treated as
// gone and the next open builds a new one.
template <class Screen>
Screen* Alive(eng::WeakRef<Screen>& ref) {
    Screen* s = ref.get();
    return s && !s->gameObject().destroyed() ? s : nullptr;
}
} // namespace

UIStore* ShopOpener::OpenStore(bool fromHud, std::function<void()> onBack) {
    UIStore* store = Alive(UIStore::inininin);
    if (!store) store = Make<UIStore>(STORE);
    if (!store) return nullptr;
    if (fromHud) store->OpenedFromHud();
    // A shop that was already open gets this handler beside those added earlier.
    if (onBack) store->OnBack.Add(std::move(onBack));
    return store;
}

UIDailyBonus* ShopOpener::OpenDailyBonus(std::function<void()> onDismiss) {
    UIDailyBonus* d = Alive(gDaily);
    if (!d) {
        d = Make<UIDailyBonus>(DAILY_BONUS);
        gDaily = d;
    }
    if (d && onDismiss) d->OnDismiss.Add(std::move(onDismiss));
    return d;
}

UISpecialOffer* ShopOpener::OpenSpecialOffer(std::function<void()> onClosed) {
    // The period is checked first, so outside an offer even an open screen is not returned and
    // onClosed is not kept.
    if (StartGame::GetSpecialType() == 0) return nullptr;
    UISpecialOffer* o = Alive(gOffer);
    if (!o) {
        o = Make<UISpecialOffer>(SPECIAL_OFFER);
        gOffer = o;
    }
    if (o && onClosed) o->OnClosed.Add(std::move(onClosed));
    return o;
}

AboutUI* ShopOpener::OpenAbout(std::function<void()> onClosed) {
    AboutUI* a = Alive(gAbout);
    if (!a) {
        a = Make<AboutUI>(ABOUT);
        gAbout = a;
    }
    if (a && onClosed) a->OnClosed.Add(std::move(onClosed));
    return a;
}

UIStore* ShopOpener::Store() { return Alive(UIStore::inininin); }
UIDailyBonus* ShopOpener::DailyBonus() { return Alive(gDaily); }
UISpecialOffer* ShopOpener::SpecialOfferScreen() { return Alive(gOffer); }
AboutUI* ShopOpener::About() { return Alive(gAbout); }
