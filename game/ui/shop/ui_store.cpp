// The shop screen.
#include "game/ui/shop/ui_store.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_label.h"
#include "game/core/flow/start_game.h"
#include "game/core/state/game_clock.h"
#include "game/core/tables/shop_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/offers/purchase_delivery.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/shop/covering_screen.h"
#include "game/ui/shop/ui_special.h"
#include "game/ui/shop/ui_store_item.h"
#include "game/ui/text/texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Runs the shop: its tabs, goods sold for coins, coin packs sent to billing, the free pack's wait
// and the offer countdown. Awake publishes the instance and registers the purchase listener, the
// free-pack hook and the count listener, which OnDestroy takes back. Update counts the free pack's
// wait each frame and calls Tick about once a second for the offer. OnBtnClick switches tabs,
// building the offer panel or filling the slots through LoadList, and OnStoreGridClick sells from
// the list loaded there.
std::string UIStore::Clock(int s) {
    if (s < 0) s = 0;
    char buf[32];
    // 3725 seconds gives 01:02:05; hours are not wrapped, so 100 hours print three digits.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

std::string UIStore::FreePackText(float timeSpend) {
    if (timeSpend <= 0.0f) return Texts::Get("shop.free_now");
    // Whole seconds rounded up: the last second of the wait reads 00:00:01, never 00:00:00.
    return Texts::Format("shop.wait", {Clock(static_cast<int>(std::ceil(timeSpend)))});
}

// The record holds when the pack was last taken, not when the wait ends. With a wait of 3600
// seconds, a pack taken 600 seconds ago leaves 3000, and one taken 7200 seconds ago gives -3600,
// which is clamped to 0. A missing record means the pack is free now.
float UIStore::WaitFromRecord() {
    if (!eng::Prefs::HasKey(END_TIME_KEY)) return 0.0f;
    const std::string text = eng::Prefs::GetString(END_TIME_KEY, "");
    const std::optional<long long> at = GameClock::ParseDateTime(text);
    if (!at) {
        eng::Log::Warning("UIStore : \"" + std::string(END_TIME_KEY) + "\" holds " + eng::Log::Excerpt(text) +
                          ", not a date and time ; the free pack is free now");
        return 0.0f;
    }
    const long long elapsed = GameClock::LocalSecondsFull() - *at;
    // A clock set back (elapsed below 0) waits no longer than one whole hour.
    return static_cast<float>(std::clamp<long long>(static_cast<long long>(FREE_PACK_WAIT) - elapsed, 0,
                                                    static_cast<long long>(FREE_PACK_WAIT)));
}

void UIStore::Awake() {
    if (UIStore* old = inininin.get(); old && old != this) eng::Log::Warning("UIStore : a second shop replaces the open one");
    inininin = this;
    StartGame::CanShowExit = false;
    mListener = Platform::RegisterOnPurchaseListener([this](const std::string&) {
        CoveringScreen::Say(Texts::Get("shop.collected"));
        ShowGold();
        Tick();
    });
    // Makes TakeFreePack reachable from the delivery code; the hook captures this object, so it
    // must be cleared when the shop goes.
    PurchaseDelivery::FreePack = [this] { return TakeFreePack(); };
    mGold500Listener = PurchaseDelivery::OnGold500Changed.Add([this](int count) {
        if (eng::UILabel* l = _Gold500.get()) l->SetText(std::to_string(count) + "/2");
    });
    CoveringScreen::Shown(false);
    // Read now as well as at the start, so the free pack answers right from the first frame.
    mTimeSpend = WaitFromRecord();
}

void UIStore::Start() {
    // Every button of the template calls back with its index.
    for (std::size_t i = 0; i < Btns.size(); ++i)
        if (!Btns[i]) eng::Log::Warning("UIStore : tab " + std::to_string(i) + " has no button");
    ShowGold();
    mGridIndex = mBtnIndex = 0;
    MoveMarker(0);
    eng::GOTools::SetGOActive(UIMoney.get(), true);
    eng::GOTools::SetGOActive(UIOther.get(), false);
    if (eng::UILabel* l = _Gold500.get()) l->SetText(std::to_string(eng::Prefs::GetInt("Gold500", 0)) + "/2");
    mTimeSpend = WaitFromRecord();
    if (eng::UILabel* l = _Gold80.get()) l->SetText(FreePackText(mTimeSpend));
    mTicking = true;
    Tick();
}

void UIStore::OnDestroy() {
    if (inininin.get() == this) inininin.reset();
    StartGame::CanShowExit = true;
    Platform::UnRegisterOnPurchaseListener(mListener);
    PurchaseDelivery::OnGold500Changed.Remove(mGold500Listener);
    PurchaseDelivery::FreePack = nullptr;
    CoveringScreen::Hidden(false);
}

void UIStore::OpenedFromHud() {
    // OpenStore can call this again on a shop that is already open, so the flag keeps the banner
    // call and the interstitial to one per shop.
    if (mFromHud) return;
    mFromHud = true;
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->CloseBanner();
    CoveringScreen::Interstitial("118");
}

void UIStore::Update() {
    // The shop runs on real time: it also counts while the game's time is stopped.
    const float dt = eng::Time::unscaledDeltaTime();
    if (mTimeSpend > 0.0f) {
        mTimeSpend = std::max(0.0f, mTimeSpend - dt);
        const int whole = static_cast<int>(mTimeSpend);
        hour = whole / 3600;
        minute = whole / 60 % 60;
        second = whole % 60;
        // 61.25 seconds gives minute 1, second 1 and millisecond 250.
        millisecond = static_cast<int>((mTimeSpend - static_cast<float>(whole)) * 1000.0f);
    }
    if (eng::UILabel* l = _Gold80.get()) {
        const std::string text = FreePackText(mTimeSpend);
        // The text changes about once a second, not per frame, so the label is left alone while it
        // reads the same.
        if (l->textValue() != text) l->SetText(text);
    }
    if (!mTicking) return;
    mTime += dt;
    if (mTime < 1.0f) return;
    mTime -= 1.0f;
    Tick();
}

void UIStore::Tick() {
    if (!mTicking) return;
    const int type = StartGame::GetSpecialType();
    if (type == 0) {
        // An open offer tab is left for the first tab before its button is hidden; OnBtnClick also
        // destroys the panel on the way.
        if (mBtnIndex == OfferTab()) OnBtnClick(0);
        if (!Btns.empty()) eng::GOTools::SetGOActive(Btns.back().get(), false);
        // Ends the offer ticks once no offer runs; the free pack's wait in Update goes on
        // counting.
        mTicking = false;
        return;
    }
    if (type != mSpecialType) {
        mSpecialType = type;
        if (UISpecial* s = mScriptSpecial.get()) s->Init(type == 2);
    }
    const int left = StartGame::GetSpecialTime();
    if (left < 0) return;
    const std::string text = Clock(left);
    if (eng::UILabel* l = LabelTime.get()) l->SetText(text);
    if (UISpecial* s = mScriptSpecial.get()) s->SetTime(text);
}

void UIStore::ShowGold() {
    const int coins = QuillPref::GetUserCoins();
    if (eng::UILabel* l = Gold.get()) l->SetText(std::to_string(coins));
    UIHub::Current().ShowGold(coins);
}

void UIStore::MoveMarker(int index) {
    eng::GameObject* marker = Selected.get();
    eng::GameObject* tab = index >= 0 && index < static_cast<int>(Btns.size()) ? Btns[static_cast<std::size_t>(index)].get() : nullptr;
    if (!marker || !tab) return;
    const glm::vec3 at = tab->transform().localPosition();
    // Takes x and y from the tab but keeps the marker's own z, so its depth does not change.
    marker->transform().SetLocalPosition({at.x, at.y, marker->transform().localPosition().z});
}

void UIStore::OnBtnClick(int index) {
    if (index < 0 || index >= static_cast<int>(Btns.size()) || index == mBtnIndex) return;
    MoveMarker(index);
    const int last = OfferTab();
    // The panel lives just while its tab is shown. The reference is reset by hand so that the next
    // visit builds a new panel, even if the old object can still be reached.
    if (mBtnIndex == last && index != last) {
        if (UISpecial* s = mScriptSpecial.get()) eng::GOTools::Destroy(&s->gameObject());
        mScriptSpecial.reset();
    }
    mBtnIndex = index;
    if (index == 0) {
        eng::GOTools::SetGOActive(UIMoney.get(), true);
        eng::GOTools::SetGOActive(UIOther.get(), false);
        return;
    }
    if (index == last) {
        eng::GOTools::SetGOActive(UIMoney.get(), false);
        eng::GOTools::SetGOActive(UIOther.get(), false);
        if (!mScriptSpecial) {
            eng::GameObject* parent = SpecialParent.get() ? SpecialParent.get() : &gameObject();
            eng::GameObject* g = eng::GOTools::AddChild(parent, SPECIAL_TEMPLATE, {96, 32, 0});
            if (UISpecial* s = g ? g->GetComponent<UISpecial>() : nullptr) {
                mScriptSpecial = s;
                const int type = StartGame::GetSpecialType();
                // Remembered so the next Tick does not run Init again for the same offer.
                mSpecialType = type;
                s->Init(type == 2);
                s->SetTime(Clock(StartGame::GetSpecialTime()));
            }
        }
        return;
    }
    eng::GOTools::SetGOActive(UIMoney.get(), false);
    eng::GOTools::SetGOActive(UIOther.get(), true);
    LoadList(index);
}

// Fills the slots with one tab's goods and reuses the item a slot already holds. With three goods
// and five slots, the last two slots lose their items and are hidden; goods beyond the number of
// slots are not shown.
void UIStore::LoadList(int sort) {
    mShopList = ShopStore::GetShopList(sort);
    mListLoaded = true;
    for (std::size_t i = 0; i < StoreGrids.size(); ++i) {
        eng::GameObject* slot = StoreGrids[i].get();
        if (!slot) continue;
        UIStoreItem* item = nullptr;
        // A destroyed item may still be among the children, so it is passed over; otherwise Init
        // would fill one that is about to vanish.
        for (eng::Transform* t : slot->transform().children())
            if (auto* c = t->gameObject().GetComponent<UIStoreItem>(); c && !t->gameObject().destroyed()) item = c;
        if (i >= mShopList.size()) {
            if (item) eng::GOTools::Destroy(&item->gameObject());
            eng::GOTools::SetGOActive(slot, false);
            continue;
        }
        eng::GOTools::SetGOActive(slot, true);
        if (!item) {
            eng::GameObject* g = eng::GOTools::AddChild(slot, ITEM_TEMPLATE);
            item = g ? g->GetComponent<UIStoreItem>() : nullptr;
        }
        if (item) item->Init(mShopList[i]);
    }
}

void UIStore::OnStoreGridClick(int index) {
    if (!mListLoaded) {
        eng::Log::Warning("Shop error !");
        return;
    }
    if (index < 0 || index >= static_cast<int>(mShopList.size())) return;
    const Shop& s = mShopList[static_cast<std::size_t>(index)];
    // Payment comes before the goods: when Spend refuses, nothing is added to the bag and the
    // player is taken to the first tab, where coins are offered.
    if (!QuillPref::Spend(s.price)) {
        OnBtnClick(0);
        return;
    }
    NewInvStore::AddToStoreBag(s.iid, s.num);
    CoveringScreen::Say(Texts::Get("shop.bought"));
    ShowGold();
}

void UIStore::OnGridClick(int index) {
    // The last two entries are out of reach here: with six, indices 0 to 3 pass. Casting to int
    // before subtracting keeps a list shorter than two from wrapping to a huge number.
    if (index < 0 || index >= static_cast<int>(Platform::coinSkus.size()) - 2) return;
    Platform::Billing(Platform::coinSkus[static_cast<std::size_t>(index)]);
}

bool UIStore::TakeFreePack() {
    if (mTimeSpend > 0.0f) return false;
    // The running count serves this shop, while the stored time lets WaitFromRecord resume the
    // wait in a later one.
    mTimeSpend = FREE_PACK_WAIT;
    eng::Prefs::SetString(END_TIME_KEY, GameClock::DateTimeText(GameClock::LocalSecondsFull()));
    return true;
}

void UIStore::OnBtnBackClick() {
    // The handlers run while the shop still exists, before its ticking stops and the object is
    // destroyed.
    OnBack.Invoke();
    mTicking = false;
    eng::GOTools::Destroy(&gameObject());
    if (GameCallSDK* sdk = GameCallSDK::Instance()) sdk->AllowBanner();
}
