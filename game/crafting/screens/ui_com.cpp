// The production screen's layout, its queue slots and what its taps do.
#include "game/crafting/screens/ui_com.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/compose_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/core/tables/survival_store.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/crafting/queue/production.h"
#include "game/inventory/new_inv_store.h"
#include "game/inventory/stock_revision.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/quill_pref.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_actions.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/ui/ui_manager.h"

#include <algorithm>

namespace {
// Shows one ComposeQueue as product cards and four slots, and turns taps into orders, take-outs
// and skips. Open builds the fixed frame, then LoadCom adds the cards and draws the slots for the
// first time. Card and ready-slot taps go through Production, after which the slots are redrawn
// from the queue itself. Tick redraws them about once a second, recounts materials when the stock
// revision moves, and leaves when the queue is gone. The structure can vanish while the screen is
// open, so the handlers test mQueue before using it.
constexpr eng::UIColor kShort{1.0f, 0.0f, 0.0f, 0.75f};
constexpr eng::UIColor kOwned{0.55f, 1.0f, 0.55f, 1.0f};
constexpr float kRowWidth = 720.0f;
constexpr float kCardMax = 176.0f;
constexpr float kCardsY = -62.0f;
constexpr float kSlotsY = 112.0f;
constexpr float kSlotPitch = 112.0f;
constexpr float kSlotsX = -290.0f;

// "+n" for a gain, the bare number otherwise.
std::string Effect(int v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

void Show(eng::GameObject* g, bool on) {
    if (g) hud::SetVisible(g, on);
}

void SetIcon(eng::UISprite* s, int iid, glm::vec2 size) {
    s->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(HudAtlas::ItemIcon(iid)));
    s->SetSize(size);
}

void Hint(const std::string& id) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowHint(id);
}
} // namespace

// Negative time counts as 0. Minutes and seconds go in as separate numbers without padding: 125
// gives "2" and "5", and the "com.clock" text joins them.
std::string UICom::ClockText(int seconds) {
    const int s = std::max(0, seconds);
    return Texts::Format("com.clock", {std::to_string(s / 60), std::to_string(s % 60)});
}

// The order of the tests matters: whatever falls through to the end is filled and either before
// CurrentIndex or at it with no time left, which means finished. With three filled slots,
// CurrentIndex 1 and CurrentTime 30, the four slots read ready, cooking, waiting, empty.
UICom::type UICom::SlotType(const ComposeQueue& queue, int slot) {
    if (queue.GetID(slot) == 0) return type::empty;
    if (slot == queue.CurrentIndex && queue.CurrentTime > 0) return type::cooking;
    if (slot > queue.CurrentIndex) return type::waiting;
    return type::ready;
}

int UICom::SkipCost(const ComposeQueue& queue) {
    int cost = 0;
    for (int i = 0; i < SLOTS; ++i) {
        const type t = SlotType(queue, i);
        // Time left plays no part: a product one second from its end costs as much as one not yet
        // started. One ready, one cooking and two waiting slots cost three times SKIP_PER_SLOT.
        if (t == type::cooking || t == type::waiting) cost += SKIP_PER_SLOT;
    }
    return cost;
}

UICom* UICom::Open(eng::World& w, eng::GameObject* parent, ComposeQueue* queue) {
    // Returns before any object is created, so a null queue leaves nothing to clean up, and the
    // caller can tell from the null result that no screen opened.
    if (!queue) {
        eng::Log::Warning("UICom : no production queue to show");
        return nullptr;
    }
    eng::GameObject* g = UIScreen::Create(w, parent, "UICom");
    auto* c = g->AddComponent<UICom>();
    c->Setup("com", 20, true, true);
    eng::GameObject* box = c->MakeBox({740, 420});
    // The title is the structure's own name.
    eng::UILabel* title = c->AddLabel("Title", box, {0, -186}, {400, 30}, 22);
    const StctCtrl* stct = queue->gameObject().GetComponent<StctCtrl>();
    title->SetText(stct ? Texts::ItemName(stct->Iid) : Texts::Get("com.products"));
    c->AddButton("BtnBack", box, "screen.close", {310, -186}, {90, 34}, [c] { c->OnBtnBackClick(); });
    c->AddText("ProductsTitle", box, "com.products", {-300, -156}, {120, 22}, 15);
    c->mGrid = hud::Make(w, "Grid", box, {0, kCardsY});
    c->AddText("QueueTitle", box, "com.queue", {-300, 40}, {120, 22}, 15);
    c->mSequence = hud::Make(w, "Sequence", box);
    // These four frames stay for the life of the screen, centred at x -290, -178, -66 and 46. The
    // widgets that show a slot's state come and go inside them.
    for (int i = 0; i < SLOTS; ++i) {
        Slot& s = c->mSlots[static_cast<std::size_t>(i)];
        s.go = hud::Make(w, "Sequence" + std::to_string(i), c->mSequence,
                         {kSlotsX + kSlotPitch * static_cast<float>(i), kSlotsY});
        hud::Sprite(s.go, "slot", {100, 100}, 2);
    }
    // Coins held and the price of finishing now, beside the queue.
    c->AddText("CoinsCaption", box, "com.coins", {200, 70}, {80, 20}, 14);
    c->mTotalGold = c->AddLabel("TotalGold", box, {290, 70}, {90, 24}, 18);
    c->AddText("SkipCaption", box, "com.skip_cost", {200, 100}, {80, 20}, 14);
    c->mSkipGold = c->AddLabel("SkipGold", box, {290, 100}, {90, 24}, 18);
    c->mSkipGold->SetColor({1.0f, 0.85f, 0.3f, 1});
    c->AddButton("BtnSkip", box, "com.skip", {250, 150}, {170, 40}, [c] { c->OnBtnSkipClick(); });
    // Must come after the grid, the slot frames and both gold labels exist: LoadCom parents cards
    // to mGrid and ends in RefreshSequence, which writes to the labels without testing them.
    c->LoadCom(queue);
    // While it is open the HUD's banner stays closed and the exit prompt off (Setup).
    HubSdk::CloseBanner();
    Platform::ShowFeatureView();
    return c;
}

void UICom::BuildCompound(int iid, int k, int count) {
    eng::World& w = world();
    // The cards share the row up to a largest width: four would get 180 each and are held to 176,
    // six get 120. The inner max keeps a count of 0 from dividing by zero.
    const float width = std::min(kCardMax, kRowWidth / static_cast<float>(std::max(count, 1)));
    // Centres the row on the grid's origin: three cards of 176 stand at -176, 0 and 176.
    const float x = (static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * width;
    Compound c;
    c.iid = iid;
    // The tap captures the product id by value and not the Compound, whose address changes when it
    // is moved into mCompounds or when that vector grows.
    c.go = hud::Button(w, "Compound_" + std::to_string(iid), mGrid, "panel", {width - 8, 150}, 2,
                       [this, iid] { OnCompoundClick(iid); });
    c.go->transform().SetLocalPosition({x, 0, 0});
    c.go->GetComponent<eng::UISprite>()->SetColor({0.18f, 0.3f, 0.38f, 1});
    c.left = hud::Make(w, "Left", c.go);
    c.icon = hud::Sprite(hud::Make(w, "Icon", c.left, {0, -40}), "", {56, 56}, 3);
    SetIcon(c.icon, iid, {56, 56});
    hud::Text(hud::Make(w, "Name", c.left, {0, -2}), "", {width - 12, 20}, 15, 3)->SetItemName(iid);
    c.right = hud::Make(w, "Right", c.go, {0, 54});
    // What one gives when eaten or drunk; without it only the left panel shows, centred.
    if (const Survival* sv = SurvivalStore::GetSurvaival(iid)) {
        const struct {
            const char* name;
            const char* caption;
            int value;
            eng::UIColor color;
        } rows[] = {{"HP", "com.hp", sv->health, {1.0f, 0.45f, 0.4f, 1}},
                    {"TP", "com.tp", sv->drink, {0.45f, 0.75f, 1.0f, 1}},
                    {"VP", "com.vp", sv->satiation, {1.0f, 0.75f, 0.35f, 1}}};
        for (int r = 0; r < 3; ++r) {
            const float rx = (static_cast<float>(r) - 1.0f) * (width - 16) / 3.0f;
            hud::Text(hud::Make(w, std::string(rows[r].name) + "Caption", c.right, {rx, -8}), rows[r].caption,
                      {(width - 16) / 3.0f, 14}, 11, 3);
            eng::UILabel* l = hud::Label(hud::Make(w, rows[r].name, c.right, {rx, 8}), {(width - 16) / 3.0f, 18}, 14, 3);
            l->SetText(Effect(rows[r].value));
            l->SetColor(rows[r].color);
        }
    } else {
        Show(c.right, false);
        c.left->transform().SetLocalPosition({0, 12, 0});
    }
    mCompounds.push_back(std::move(c));
    // Works on the stored element, since c has been moved from and lines added to it would be
    // lost.
    LoadMtrls(mCompounds.back());
}

// Old cards are destroyed and forgotten before new ones are built, so the grid never mixes two
// queues. A null queue stops after the clearing. A structure without a StctCtrl gives an empty
// product list and ends in the fallback text.
void UICom::LoadCom(ComposeQueue* queue) {
    mQueue = queue;
    for (Compound& c : mCompounds) world().Destroy(c.go);
    mCompounds.clear();
    DestroyHand();
    if (!queue) return;
    const StctCtrl* stct = queue->gameObject().GetComponent<StctCtrl>();
    const std::vector<Compose> products = stct ? ComposeStore::GetComposeList(stct->Iid) : std::vector<Compose>{};
    for (std::size_t k = 0; k < products.size(); ++k)
        BuildCompound(products[k].iid, static_cast<int>(k), static_cast<int>(products.size()));
    if (products.empty()) {
        // A structure without products in the tables still gets a readable screen.
        eng::Log::Warning("UICom : structure " + std::to_string(stct ? stct->Iid : 0) + " makes no product");
        AddText("NoProducts", mGrid, "com.none", {0, 0}, {400, 30}, 16);
    }
    // BuildCompound has just counted the stock for each card, so the current revision is noted
    // here; otherwise the next Tick could count it all again.
    mStockSeen = StockRevision::Get();
    // The first-play guide points at drinkable water while that lesson is open.
    if (!NoviceGuide::HasStep(NoviceGuide::COM) && NewInvStore::GetBagItemNum(Iid::SWATER) > 0 &&
        NewInvStore::GetBagItemNum(Iid::PLANK) > 0) {
        for (const Compound& c : mCompounds) {
            if (c.iid != Iid::WATER) continue;
            mHand = hud::Make(world(), "Hand", c.go, {80, 0});
            hud::Sprite(mHand.get(), "guide-hand", {56, 56}, 9);
            // Outlives the hand itself: OnBtnBackClick reads it to decide whether to call
            // OnDailyBonusDismiss, even if an order has already removed the pointer.
            mIsShowSpecial = true;
        }
    }
    RefreshSequence();
}

// The first call for a card creates its material lines; later calls find them in c.mtrls and
// rewrite just icons, numbers and colours. That makes it fit for repeated recounts.
void UICom::LoadMtrls(Compound& c) {
    ++mRecounts;
    const std::vector<Mtrl> rows = MtrlStore::GetMtrlList(c.iid);
    if (rows.empty()) eng::Log::Warning("UICom : product " + std::to_string(c.iid) + " has no materials");
    bool all = true;
    const std::size_t n = std::min<std::size_t>(rows.size(), MTRL_LINES);
    if (rows.size() > MTRL_LINES)
        eng::Log::Warning("UICom : product " + std::to_string(c.iid) + " needs more materials than its entry shows");
    for (std::size_t k = 0; k < n; ++k) {
        const Mtrl& m = rows[k];
        if (k >= c.mtrls.size()) {
            MtrlLine line;
            // Lines stand 56 apart around the card's centre, so two of them sit at -28 and 28.
            const float x = (static_cast<float>(k) - static_cast<float>(n - 1) * 0.5f) * 56.0f;
            line.go = hud::Make(world(), "Mtrl" + std::to_string(k), c.left, {x, 26});
            line.icon = hud::Sprite(hud::Make(world(), "Icon", line.go, {-14, 0}), "", {24, 24}, 3);
            line.green = hud::Label(hud::Make(world(), "Green", line.go, {5, 0}), {18, 18}, 13, 3, eng::TextAlign::right);
            line.white = hud::Label(hud::Make(world(), "White", line.go, {26, 0}), {24, 18}, 13, 3, eng::TextAlign::left);
            c.mtrls.push_back(line);
        }
        MtrlLine& line = c.mtrls[k];
        if (!ItemStore::HasItem(m.material))
            eng::Log::Warning("UICom : material " + std::to_string(m.material) + " of " + std::to_string(c.iid) +
                              " is not an item");
        SetIcon(line.icon, m.material, {24, 24});
        const int owned = NewInvStore::GetItemNum(m.material);
        line.green->SetText(std::to_string(owned));
        line.green->SetColor(owned < m.num ? kShort : kOwned);
        line.white->SetText("/" + std::to_string(m.num));
        if (owned < m.num) all = false;
    }
    // Dimming is just a sign to the player. The card still takes taps, and Production::Order
    // decides whether the materials suffice. A product with no material rows keeps its full
    // brightness.
    c.icon->SetAlpha(all ? 1.0f : 0.75f);
}

void UICom::RefreshSequence() {
    ComposeQueue* q = mQueue.get();
    if (!q) return;
    for (int i = 0; i < SLOTS; ++i) AddChild(i, q->GetID(i), SlotType(*q, i));
    // Kept as well as shown, so that OnBtnSkipClick charges the same figure the player sees on the
    // label.
    mSkipCost = SkipCost(*q);
    mSkipGold->SetText(std::to_string(mSkipCost));
    mTotalGold->SetText(std::to_string(QuillPref::GetUserCoins()));
}

void UICom::AddChild(int slot, int id, type t) {
    Slot& s = mSlots[static_cast<std::size_t>(slot)];
    // A widget is kept while both state and product are unchanged, so the regular refresh doesn't
    // rebuild buttons under the player's finger. For a cooking slot only the clock and bar move. A
    // slot going from waiting to cooking has the same id but another type, and is rebuilt.
    if (s.widget && s.shown == t && s.id == id) {
        if (t == type::cooking) SetTime(s, id, mQueue ? mQueue->CurrentTime : 0);
        return;
    }
    if (s.widget) {
        // The old widget takes no more taps before it goes.
        if (auto* sp = s.widget->GetComponent<eng::UISprite>()) sp->SetRaycastTarget(false);
        world().Destroy(s.widget);
        s.widget = nullptr;
    }
    AddNew(slot, id, t);
}

void UICom::AddNew(int slot, int id, type t) {
    Slot& s = mSlots[static_cast<std::size_t>(slot)];
    eng::World& w = world();
    s.shown = t;
    s.id = id;
    // Both pointers belonged to the previous widget, which has been destroyed. Clearing them lets
    // SetTime skip them in states that have no clock or bar.
    s.clock = nullptr;
    s.progress = nullptr;
    switch (t) {
    case type::ready: {
        // Of the four states, this is the one whose widget takes taps. It captures the slot
        // number, and the product is looked up in the queue at the moment of the tap.
        s.widget = hud::Button(w, "ReadyUI", s.go, "slot", {96, 96}, 3, [this, slot] { OnReadyClick(slot); });
        s.widget->GetComponent<eng::UISprite>()->SetColor({0.5f, 0.95f, 0.5f, 1});
        SetIcon(hud::Sprite(hud::Make(w, "Icon", s.widget, {0, -8}), "", {64, 64}, 4), id, {64, 64});
        hud::Text(hud::Make(w, "ReadyText", s.widget, {0, 36}), "com.ready", {92, 18}, 13, 5);
        break;
    }
    case type::cooking: {
        s.widget = hud::Make(w, "CookingUI", s.go);
        hud::Sprite(s.widget, "slot", {96, 96}, 3)->SetColor({1.0f, 0.78f, 0.4f, 1});
        SetIcon(hud::Sprite(hud::Make(w, "Icon", s.widget, {0, -14}), "", {60, 60}, 4), id, {60, 60});
        s.clock = hud::Label(hud::Make(w, "Clock", s.widget, {0, 26}), {96, 18}, 14, 5);
        eng::GameObject* bar = hud::Make(w, "Progress", s.widget, {0, 41});
        hud::Sprite(bar, "solid", {84, 8}, 4)->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
        s.progress = hud::Sprite(hud::Make(w, "ProgressFill", bar), "solid", {82, 6}, 5);
        s.progress->SetType(eng::UISprite::type::filled);
        s.progress->SetFillDirection(eng::UISprite::fill::horizontal);
        s.progress->SetColor({1.0f, 0.7f, 0.25f, 1});
        // Fills in the clock and bar at once; without it they would stay unset until the next
        // refresh.
        SetTime(s, id, mQueue ? mQueue->CurrentTime : 0);
        break;
    }
    case type::waiting: {
        s.widget = hud::Make(w, "WaitingUI", s.go);
        hud::Sprite(s.widget, "slot", {96, 96}, 3)->SetColor({0.7f, 0.7f, 0.75f, 1});
        eng::UISprite* icon = hud::Sprite(hud::Make(w, "Icon", s.widget, {0, -8}), "", {64, 64}, 4);
        SetIcon(icon, id, {64, 64});
        icon->SetAlpha(0.5f);
        hud::Text(hud::Make(w, "WaitingText", s.widget, {0, 36}), "com.waiting", {92, 18}, 13, 5);
        break;
    }
    case type::empty: {
        s.widget = hud::Make(w, "EmptyUI", s.go);
        hud::Text(s.widget, "com.empty", {92, 18}, 13, 4)->gameObject().GetComponent<eng::UILabel>()->SetColor(
            {1, 1, 1, 0.35f});
        break;
    }
    }
}

void UICom::SetTime(Slot& s, int iid, int seconds) {
    if (s.clock) s.clock->SetText(ClockText(seconds));
    // The bar shows the share already done: 15 seconds left of a 60-second recipe gives 0.75.
    // RecipeTime returns at least 1, so the division is sound, and the clamp gives an empty bar if
    // more time is left than the recipe takes.
    const int total = ComposeQueue::RecipeTime(iid);
    if (s.progress) s.progress->SetFillAmount(std::clamp(1.0f - static_cast<float>(seconds) / static_cast<float>(total), 0.0f, 1.0f));
}

void UICom::OnCompoundClick(int iid) {
    ComposeQueue* q = mQueue.get();
    if (!q) return;
    // Order has already queued and paid when it returns an empty text, so what follows only
    // updates the screen. The comparisons below are by content, since refusal is a std::string.
    const std::string refusal = Production::Order(*q, iid);
    if (refusal == Production::NO_MATERIALS) {
        Hint("hint.no_mtrl");
        return;
    }
    if (refusal == Production::QUEUE_FULL) {
        Hint("hint.queue_full");
        return;
    }
    if (!refusal.empty()) return;
    if (iid == Iid::WATER) {
        FlurryKey::FlurryLogEvent(FlurryKey::WATER, FlurryKey::WATER_MAKE);
        DestroyHand(); // the lesson itself is done when the water is taken out
    }
    // Every card is recounted, not just the tapped one, because products can share a material and
    // this order may have used up what another needs.
    for (Compound& c : mCompounds) LoadMtrls(c);
    mStockSeen = StockRevision::Get();
    RefreshSequence();
}

void UICom::OnReadyClick(int slot) {
    ComposeQueue* q = mQueue.get();
    if (!q) return;
    // Read before TakeOut, which removes the product: afterwards the slot may be empty or hold the
    // next one, and the water test below would look at the wrong id.
    const int iid = q->GetID(slot);
    const std::string refusal = Production::TakeOut(*q, slot);
    if (refusal == Production::BAG_FULL) {
        Hint("hint.bag_full");
        return;
    }
    // Reached for "not finished", for instance when the queue has changed since the widget was
    // drawn. It passes without a hint.
    if (!refusal.empty()) return;
    // The guide's lesson ended with the water in the bag (Production records it): its
    // pointers go.
    if (iid == Iid::WATER) {
        DestroyHand();
        if (UIManager* ui = UIManager::Instance(); ui && ui->hud()) ui->hud()->DestroyComGuide();
        if (HudActions::removeComArrow) HudActions::removeComArrow();
    }
    // The cards are not recounted here; Tick does that once it sees a new stock revision.
    RefreshSequence();
}

void UICom::OnBtnSkipClick() {
    ComposeQueue* q = mQueue.get();
    if (!q) return;
    const int cost = mSkipCost;
    if (QuillPref::GetUserCoins() < cost) {
        // Fetched before Close, then used to open the shop in place of this screen. ExitPanel is
        // not called on this path, unlike in OnBtnBackClick.
        UIManager* ui = UIManager::Instance();
        Close();
        if (ui) ui->EnterStore();
        return;
    }
    // Payment comes before SkipAll, so if Spend refuses, the queue is left as it was.
    if (!QuillPref::Spend(cost)) return;
    if (UIManager* ui = UIManager::Instance()) ui->ShowGold(QuillPref::GetUserCoins());
    q->SkipAll();
    RefreshSequence();
}

void UICom::OnBtnBackClick() {
    // The button, OnBack and Tick all lead here. Once the screen is closing, a second call must
    // not run ExitPanel again.
    if (closing()) return;
    const bool special = mIsShowSpecial;
    mIsShowSpecial = false;
    Close();
    if (UIManager* ui = UIManager::Instance()) {
        ui->ExitPanel();
        if (special) ui->OnDailyBonusDismiss();
    }
}

void UICom::OnDestroy() {
    // However it closes (back, the shop, the structure gone), the banner may show again.
    Platform::HideFeatureView();
    HubSdk::AllowBanner();
    UIScreen::OnDestroy();
}

bool UICom::OnBack() {
    // Takes the same way out as the button, so the hub's ExitPanel and the guide's follow-up are
    // not missed.
    OnBtnBackClick();
    return true;
}

void UICom::DestroyHand() {
    if (mHand) world().Destroy(mHand.get());
    // Cleared even when there was no hand, so repeated calls from LoadCom, an order and a take-out
    // do no harm.
    mHand.reset();
}

void UICom::Tick(float realDt) {
    if (closing()) return;
    // The structure went (a shark took its tile): nothing left to show.
    if (!mQueue) {
        OnBtnBackClick();
        return;
    }
    // Owned counts follow the bag and the chests, recounted only when they changed.
    if (mStockSeen != StockRevision::Get()) {
        // Noted before the recount, so one change in stock leads to one pass over the cards and
        // not one every frame.
        mStockSeen = StockRevision::Get();
        for (Compound& c : mCompounds) LoadMtrls(c);
    }
    mSinceRefresh += realDt;
    if (mSinceRefresh >= 1.0f) {
        // Starts again from zero and drops the remainder, so a long frame of, say, 3 seconds
        // causes one refresh and not three.
        mSinceRefresh = 0.0f;
        // Picks up what the queue did by itself since the last pass: time running down, a product
        // finishing, the next one starting. The skip price and the coins are renewed along with
        // the slots.
        RefreshSequence();
    }
}
