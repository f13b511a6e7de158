// The crop screen's layout and what it shows of its plot.
#include "game/crafting/screens/ui_plantation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/ids/sid.h"
#include "game/crafting/plots/plantation.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/ui/ui_manager.h"

#include <algorithm>

namespace {
constexpr int kPalm = 7002;      // the ripe palm: felled, not harvested here
constexpr int kPalmSeed = 2012;  // what the empty tree plot shows
constexpr float kHintY = 96.0f;

void Show(eng::GameObject* g, bool on) {
    if (g) hud::SetVisible(g, on);
}

void SetIcon(eng::UISprite* s, const std::string& sprite, glm::vec2 size, float alpha) {
    s->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(sprite));
    s->SetSize(size);
    s->SetAlpha(alpha);
}

// A seed the empty plot takes, with its name, in a side panel.
eng::GameObject* SeedPanel(eng::World& w, eng::GameObject* parent, const char* name, float x, int seed) {
    eng::GameObject* g = hud::Make(w, name, parent, {x, -6});
    hud::Sprite(g, "slot", {84, 84}, 3)->SetColor({0.75f, 0.9f, 0.75f, 1});
    SetIcon(hud::Sprite(hud::Make(w, "Icon", g, {0, -8}), "", {60, 60}, 4), HudAtlas::ItemIcon(seed), {60, 60}, 1.0f);
    hud::Text(hud::Make(w, "Seed", g, {0, 32}), "", {100, 18}, 13, 5)->SetItemName(seed);
    return g;
}
} // namespace

// An item with its own "plant.name." text, keyed by its id, shows that; one without falls back to
// its ordinary item name, so a new crop needs no extra text to be shown.
std::string UIPlantation::PlantName(int iid) {
    const std::string own = "plant.name." + std::to_string(iid);
    return Texts::Has(own) ? Texts::Get(own) : Texts::ItemName(iid);
}

// Exactly 60 still reads as seconds: 60 gives "60", 61 gives 1 and 1, 125 gives 2 and 5. Zero or
// less gives an empty string, which blanks the time label of a ripe crop.
std::string UIPlantation::TimeText(int seconds) {
    if (seconds <= 0) return {};
    if (seconds > 60) return Texts::Format("com.clock", {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    return Texts::Format("plant.seconds", {std::to_string(seconds)});
}

UIPlantation* UIPlantation::Open(eng::World& w, eng::GameObject* parent, int sid, Plantation* plot) {
    // Checked before anything is created, so a null plot leaves no half-built screen behind; the
    // caller gets null.
    if (!plot) {
        eng::Log::Warning("UIPlantation : no crop plot to show");
        return nullptr;
    }
    eng::GameObject* g = UIScreen::Create(w, parent, "UIPlantation");
    g->GetComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {X, 0});
    auto* p = g->AddComponent<UIPlantation>();
    p->Setup("plantation", 21, false, true);
    eng::GameObject* box = p->MakeBox({270, 310});
    p->mName = p->AddLabel("Title", box, {0, -132}, {240, 30}, 22);
    // The drop area: the plot's panel under the panels that draw on it. A seed dropped
    // anywhere on it goes to the plot.
    eng::GameObject* area = hud::Make(w, DROP_AREA, box, {0, -6});
    area->SetTag(DROP_AREA);
    auto* as = hud::Sprite(area, "panel", {246, 200}, 2);
    as->SetColor({0.2f, 0.34f, 0.24f, 1});
    as->SetRaycastTarget(true);
    p->mLeft = SeedPanel(w, area, "Left", -60, 2010);
    p->mRight = SeedPanel(w, area, "Right", 60, 2011);
    p->mMiddle = hud::Make(w, "Middle", area);
    eng::GameObject* icon = hud::Button(w, "Icon", p->mMiddle, "slot", {110, 110}, 3, [p] { p->OnIconClick(); });
    icon->transform().SetLocalPosition({0, -20, 0});
    // The icon lies over the drop panel and takes up its centre, so it carries the same tag: a
    // seed released on the icon still counts as released on the plot.
    icon->SetTag(DROP_AREA);
    p->mIcon = hud::Sprite(hud::Make(w, "SpriteIcon", icon), "", {96, 96}, 4);
    p->mTime = p->AddLabel("Time", p->mMiddle, {0, 48}, {200, 20}, 15);
    p->mPB = hud::Make(w, "PB", p->mMiddle, {0, 68});
    hud::Sprite(p->mPB, "solid", {180, 10}, 4)->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
    p->mPBFill = hud::Sprite(hud::Make(w, "PBFill", p->mPB), "solid", {176, 6}, 5);
    p->mPBFill->SetType(eng::UISprite::type::filled);
    p->mPBFill->SetFillDirection(eng::UISprite::fill::horizontal);
    p->mPBFill->SetColor({0.45f, 0.85f, 0.35f, 1});
    p->mHint = p->AddLabel("Hint", box, {0, kHintY}, {240, 22}, 16);
    p->mHint->SetColor({1.0f, 0.9f, 0.55f, 1});
    // Closes through the manager, as Escape does, so that the bag goes together with this screen.
    p->AddButton("BtnPlantClose", box, "screen.close", {0, 130}, {80, 32}, [] {
        if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
    });
    // Must come after all the widgets are built: Init and the methods it calls write to the
    // labels, icon and bar without null checks.
    p->Init(sid, plot);
    HubSdk::CloseBanner();
    return p;
}

// Picks the planted or the empty layout from the plot's crop id, then lets RefreshPlant fill in
// time and bar at once rather than a second later. A null plot is drawn as an empty one.
void UIPlantation::Init(int sid, Plantation* plot) {
    mSid = sid;
    mPlot = plot;
    mCid = plot ? plot->Cid : 0;
    if (mCid != 0) {
        Show(mLeft, false);
        Show(mRight, false);
        Show(mMiddle, true);
        SetIcon(mIcon, HudAtlas::ItemIcon(mCid), {96, 96}, 1.0f);
        mHint->SetText("");
        mName->SetText(PlantName(mCid));
    } else {
        ShowEmpty();
    }
    mSinceRefresh = 0.0f;
    RefreshPlant();
}

// Needs mSid set first, since the structure decides the layout: the tree plot shows a faded palm
// seed in the middle, any other plot the two seed panels. Clearing mCid also makes OnIconClick
// ignore taps and RefreshPlant leave this layout alone until something grows.
void UIPlantation::ShowEmpty() {
    mCid = 0;
    mName->SetText(PlantName(Sid::ToIid(mSid)));
    mHint->SetText(Texts::Get("plant.drop"));
    SetIcon(mIcon, HudAtlas::ItemIcon(kPalmSeed), {96, 96}, 0.6f);
    mTime->SetText("");
    mPBFill->SetFillAmount(0.0f);
    Show(mPB, false);
    const bool simple = mSid != Sid::TREE_CROPPLOT;
    Show(mLeft, simple);
    Show(mRight, simple);
    Show(mMiddle, !simple);
}

// Switches only the crop's identity and clears the old hint; the panels, bar and time are left to
// RefreshPlant, which carries on after this call.
void UIPlantation::TakeOver(int cid) {
    mCid = cid;
    SetIcon(mIcon, HudAtlas::ItemIcon(cid), {96, 96}, 1.0f);
    mHint->SetText("");
    mName->SetText(PlantName(cid));
}

// Compares the plot's crop id with mCid, the one last drawn, so a seed planted while the screen is
// open is noticed here without any signal from the plot.
void UIPlantation::RefreshPlant() {
    Plantation* plot = mPlot.get();
    if (!plot) return;
    if (plot->Cid != mCid) {
        // Emptied behind the screen's back (the palm felled): the empty plot again.
        if (plot->Cid == 0) {
            ShowEmpty();
            return;
        }
        TakeOver(plot->Cid);
    }
    if (mCid == 0) return;
    Show(mPB, true);
    Show(mLeft, false);
    Show(mRight, false);
    Show(mMiddle, true);
    const int left = plot->CurrentTime;
    // At least 1, so a plot with no total time yet cannot cause a division by zero.
    const int total = std::max(1, plot->TotalTime);
    // The bar shows the part already grown: 30 seconds left of 120 gives 1 - 0.25 = 0.75. The
    // clamp covers a time left that is above the total or below zero.
    mPBFill->SetFillAmount(std::clamp(1.0f - static_cast<float>(left) / static_cast<float>(total), 0.0f, 1.0f));
    mTime->SetText(TimeText(left));
    // Ripe: the bar gives way to a hint on how to gather the crop. The hint stays until TakeOver
    // or ShowEmpty replaces it.
    if (left <= 0) {
        mPBFill->SetFillAmount(0.0f);
        Show(mPB, false);
        mHint->SetText(Texts::Get(mCid == kPalm ? "plant.fell" : "plant.reap"));
    }
}

// Only a ripe crop that is the one on screen can be tapped. The plot may have changed since the
// last refresh, up to a second ago, so its crop id is checked against mCid again.
void UIPlantation::OnIconClick() {
    Plantation* plot = mPlot.get();
    if (!plot || mCid == 0 || mCid == kPalm || plot->CurrentTime != 0 || plot->Cid != mCid) return;
    // When the plot refuses the harvest the screen keeps showing the ripe crop; otherwise it turns
    // empty at once, without waiting for the next refresh.
    if (!plot->TapRipe()) return;
    ShowEmpty();
}

bool UIPlantation::OnBack() {
    if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
    return true;
}

void UIPlantation::OnDestroy() {
    // Cleared only while it is still this screen's plot, so another plot that has become current
    // in the meantime is kept.
    if (NewInvStore::CurrentPlantation == mPlot.get()) NewInvStore::SetCurrentPlantation(nullptr);
    UIScreen::OnDestroy();
}

void UIPlantation::Tick(float realDt) {
    // A screen on its way out neither refreshes nor asks the manager to close again.
    if (closing()) return;
    // The plot went with its structure: the bag closes with this screen.
    if (!mPlot) {
        if (UIManager* ui = UIManager::Instance()) ui->HideInventory();
        return;
    }
    mSinceRefresh += realDt;
    // The time left is read from the plot, not counted here, so dropping the remainder loses
    // nothing: a 2.5 second frame gives one refresh with the right time.
    if (mSinceRefresh >= 1.0f) {
        mSinceRefresh = 0.0f;
        RefreshPlant();
    }
}
