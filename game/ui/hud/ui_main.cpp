// Raft HUD: building it, and what it shows.
#include "game/ui/hud/ui_main.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_button.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/input_prompt.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/player/joystick.h"
#include "game/core/player/view_ctrl.h"
#include "game/core/state/game_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hub_sdk.h"
#include "game/ui/hud/btn_main.h"
#include "game/ui/hud/btn_vice.h"
#include "game/ui/hub/action_buttons.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/num_msg.h"
#include "game/ui/hud/ui_key_legend.h"
#include "game/ui/hud/ui_life_bar.h"
#include "game/ui/hud/ui_task.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/ui/pointer_capture.h"
#include "game/ui/ui_manager.h"

#include <cmath>
#include <memory>

using eng::UIAnchor;

namespace {
// The HUD's words lie above all its pictures (sprites at depths 0-4), so the whole HUD draws
// as one batch of pictures and one of words.
constexpr int kTextDepth = UIMain::kTextDepth;
constexpr eng::UIColor kVPColor{0.95f, 0.62f, 0.2f, 1}, kTPColor{0.3f, 0.66f, 1, 1}, kHPColor{0.92f, 0.27f, 0.3f, 1};

// One vital row: kind icon, bar background, fill, number, refill button.
eng::UISprite* VitalRow(eng::World& w, eng::GameObject* hud, const char* kind, int row, eng::UIColor color,
                        eng::UILabel*& label, eng::GameObject*& refill, std::function<void()> onBar,
                        std::function<void()> onRefill) {
    // Rows lie 28 units apart: row 0 at 22, row 1 at 50, row 2 at 78. The 26-unit hit areas
    // therefore leave 2 units between neighbours.
    const float y = 22.0f + 28.0f * static_cast<float>(row);
    eng::GameObject* bar = hud::Anchored(w, std::string("Bar") + kind, hud, UIAnchor::side::topLeft, {92, y});
    // The bar takes taps over the whole row's height (a thumb's width on a handheld), clear;
    // the thin dark groove under the fill is its own picture.
    auto* hit = hud::Sprite(bar, "solid", {120, 26}, 0);
    hit->SetAlpha(0.0f);
    hit->SetRaycastTarget(true);
    hud::Sprite(hud::Make(w, std::string("Bar") + kind + "Bg", bar), "panel", {120, 16}, 1)->SetColor({0, 0, 0, 0.45f});
    bar->AddComponent<eng::UIButton>()->onTap.Add([fn = std::move(onBar)](int) { fn(); });
    eng::GameObject* icon = hud::Make(w, std::string("Icon") + kind, bar, {-76, 0});
    hud::Sprite(icon, kind, {24, 24}, 2);
    eng::GameObject* fillObj = hud::Make(w, std::string("Sprite") + kind, bar, {0, 0});
    auto* fill = hud::Sprite(fillObj, "bar", {116, 12}, 2);
    fill->SetType(eng::UISprite::type::filled);
    fill->SetColor(color);
    eng::GameObject* num = hud::Make(w, std::string("Label") + kind, bar, {82, 0});
    // The number's label and the refill button go back through the reference parameters, since the
    // return value is already taken by the fill; the caller keeps all three.
    label = hud::Label(num, {44, 20}, 16, kTextDepth, eng::TextAlign::left);
    refill = hud::Button(w, std::string("Label") + kind + "Btn", bar, "refill", {20, 20}, 3, std::move(onRefill));
    refill->transform().SetLocalPosition({118, 0, 0});
    return fill;
}

// The guide's story box and overlay sit above the HUD and the controls' surfaces.
constexpr int kOverlayDepth = 30;

// Pads to two digits for the clock: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The main action held down, by the HUD's button, the mouse or a key.
bool MainHeld() {
    // Without registered action buttons the action counts as not held.
    const ActionButtons* b = UIHub::Current().Buttons();
    return b && b->isPress();
}
} // namespace

// Makes the whole widget tree and stores the pieces that change later. Setters such as SetVP and
// SetGold use their widgets without a null check, so every one of them must be made here before
// the first value arrives. The button callbacks hold the raw component pointer; the buttons are
// children of the same root.
UIMain* UIMain::Build(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* root = hud::Make(w, "UIMain", parent);
    auto* m = root->AddComponent<UIMain>();

    m->SpriteVP = VitalRow(w, root, "VP", 0, kVPColor, m->LabelVP, m->LabelVPBtn, [m] { m->OnVPClick(); }, [m] { m->OnVPClickAds(); });
    m->SpriteTP = VitalRow(w, root, "TP", 1, kTPColor, m->LabelTP, m->LabelTPBtn, [m] { m->OnTPClick(); }, [m] { m->OnTPClickAds(); });
    m->SpriteHP = VitalRow(w, root, "HP", 2, kHPColor, m->LabelHP, m->LabelHPBtn, [m] { m->OnHPClick(); }, [m] { m->OnHPClickAds(); });

    eng::GameObject* face = hud::Anchored(w, "State", root, UIAnchor::side::topLeft, {240, 40});
    m->State = hud::Sprite(face, HAPPY, {44, 44}, 2);
    eng::GameObject* fp = hud::Anchored(w, "LabelFP", root, UIAnchor::side::topLeft, {240, 76});
    m->LabelFP = hud::Label(fp, {50, 20}, 16, kTextDepth);

    // Top right: day, clock, coins, store and pause.
    eng::GameObject* pause = hud::Button(w, "BtnPause", root, "btn-pause", {44, 44}, 2, [m] { m->OnBtnPauseClick(); });
    pause->AddComponent<UIAnchor>()->Set(UIAnchor::side::topRight, {-32, 30});
    m->BtnPause = pause;
    eng::GameObject* dial = hud::Anchored(w, "Clock", root, UIAnchor::side::topRight, {-92, 32});
    hud::Sprite(dial, "clock", {46, 46}, 2);
    m->Pointer = hud::Make(w, "Pointer", dial);
    hud::Sprite(m->Pointer, "pointer", {46, 46}, 3);
    eng::GameObject* time = hud::Anchored(w, "LabelTime", root, UIAnchor::side::topRight, {-92, 66});
    m->LabelTime = hud::Label(time, {64, 20}, 16, kTextDepth);
    eng::GameObject* day = hud::Anchored(w, "LabelDay", root, UIAnchor::side::topRight, {-170, 24});
    hud::Text(day, "hud.day", {100, 22}, 18, kTextDepth);
    // This label shows a text table entry, so SetTime hands the day number to its UIText as an
    // argument and doesn't write the label directly.
    m->LabelDay = day->GetComponent<eng::UILabel>();
    eng::GameObject* coin = hud::Anchored(w, "Coin", root, UIAnchor::side::topRight, {-206, 54});
    hud::Sprite(coin, "coin", {22, 22}, 2);
    eng::GameObject* gold = hud::Anchored(w, "LabelGold", root, UIAnchor::side::topRight, {-158, 54});
    m->LabelGold = hud::Label(gold, {70, 20}, 16, kTextDepth, eng::TextAlign::left);
    m->BtnStore = hud::Button(w, "BtnStore", root, "btn-store", {34, 34}, 2, [m] { m->OnBtnStoreClick(); });
    m->BtnStore->AddComponent<UIAnchor>()->Set(UIAnchor::side::topRight, {-150, 86});

    // Throw power above the quick bar.
    eng::GameObject* power = hud::Anchored(w, "PbAccForce", root, UIAnchor::side::bottom, {0, -80});
    hud::Sprite(power, "panel", {224, 14}, 1)->SetColor({0, 0, 0, 0.5f});
    // The fill must stay a direct child of the dark panel: SetPgsFillAmount and powerShown reach
    // the panel through the fill's parent.
    eng::GameObject* powerFill = hud::Make(w, "PbAccForceFill", power);
    m->PbAccForce = hud::Sprite(powerFill, "bar", {220, 10}, 2);
    m->PbAccForce->SetType(eng::UISprite::type::filled);
    m->PbAccForce->SetColor({1, 0.8f, 0.25f, 1});
    hud::SetVisible(power, false);

    // The action buttons beside the jump button.
    // High enough that the main button's ring clears the quick bar's last slot and the bag.
    m->Anchor_BR = hud::Anchored(w, "Anchor_BR", root, UIAnchor::side::bottomRight, {-200, -112});
    m->Anchor_BL = hud::Anchored(w, "Anchor_BL", root, UIAnchor::side::bottomLeft, {110, -110});
    // The two buttons go together while the mouse and keys stand in for them (the guide's
    // hands on the anchor stay).
    m->mTouchActions = hud::Make(w, "TouchActions", m->Anchor_BR);
    eng::GameObject* btnMain = hud::Make(w, "BtnMain", m->mTouchActions);
    hud::Sprite(btnMain, "btn-bg", {96, 96}, 1)->SetRaycastTarget(true);
    auto* bm = btnMain->AddComponent<BtnMain>();
    bm->CircleBlue = hud::Sprite(hud::Make(w, "CircleBlue", btnMain), "circle-blue", {104, 104}, 2);
    bm->CircleWhite = hud::Sprite(hud::Make(w, "CircleWhite", btnMain), "circle-white", {96, 96}, 3);
    bm->CircleWhite->SetType(eng::UISprite::type::filled);
    bm->CircleWhite->SetFillDirection(eng::UISprite::fill::radial);
    // The ring starts empty; SetDurable fills it through the button script.
    bm->CircleWhite->SetFillAmount(0.0f);
    bm->Icon = hud::Sprite(hud::Make(w, "Icon", btnMain), "", {60, 60}, 4);
    bm->ShowHolo(false);
    auto* bmButton = btnMain->AddComponent<eng::UIButton>();
    // Press and release both go to OnPress, so the script sees where a hold begins and ends, while
    // a tap goes to OnClick on its own.
    bmButton->onPress.Add([bm](int) { bm->OnPress(true); });
    bmButton->onRelease.Add([bm](int) { bm->OnPress(false); });
    bmButton->onTap.Add([bm](int) { bm->OnClick(); });
    m->ScriptBtnMain = bm;

    eng::GameObject* btnVice = hud::Make(w, "BtnVice", m->mTouchActions, {-16, -96});
    hud::Sprite(btnVice, "btn-bg", {56, 56}, 1)->SetRaycastTarget(true);
    auto* bv = btnVice->AddComponent<BtnVice>();
    bv->CircleBlue = hud::Sprite(hud::Make(w, "CircleBlue", btnVice), "circle-blue", {62, 62}, 2);
    bv->Icon = hud::Sprite(hud::Make(w, "Icon", btnVice), "TY_shou", {44, 44}, 3);
    btnVice->AddComponent<eng::UIButton>()->onTap.Add([bv](int) { bv->OnClick(); });
    hud::SetVisible(btnVice, false);
    m->ScriptBtnVice = bv;

    // Crafting and build on the right edge; build stays hidden until the guide reveals it.
    eng::GameObject* side = hud::Anchored(w, "SideButtons", root, UIAnchor::side::right, {-40, 30});
    m->BtnBlue = hud::Button(w, "BtnBlue", side, "btn-blue", {60, 60}, 2, [m] { m->OnBtnBlueClick(); });
    m->BtnBuild = hud::Button(w, "BtnBuild", side, "btn-build", {60, 60}, 2, [m] { m->OnBtnBuildClick(); });
    m->BtnBuild->transform().SetLocalPosition({0, -68, 0});
    // With the BUILD step the build button sits at -68 and crafting above it at -148. Without it,
    // build is hidden and crafting takes its place at -68. ShowBtnBuild makes the same move later,
    // so the two positions must agree.
    if (NoviceGuide::HasStep(NoviceGuide::BUILD)) {
        m->BtnBlue->transform().SetLocalPosition({0, -148, 0});
    } else {
        m->BtnBlue->transform().SetLocalPosition({0, -68, 0});
        hud::SetVisible(m->BtnBuild, false);
    }
    // The crafting button waits for the first crate.
    if (!eng::Prefs::HasKey("IsFirstBox") && NoviceGuide::IsNovice()) hud::SetVisible(m->BtnBlue, false);

    // Creature arrows.
    m->Left = hud::Anchored(w, "Left", root, UIAnchor::side::left, {36, 0});
    hud::Sprite(m->Left, "arrow-left", {40, 60}, 2);
    m->Right = hud::Anchored(w, "Right", root, UIAnchor::side::right, {-110, 0});
    hud::Sprite(m->Right, "arrow-right", {40, 60}, 2);
    m->HideMonster();
    m->AnchorTask = hud::Anchored(w, "AnchorTask", root, UIAnchor::side::topLeft, {80, 150});

    // Beside the buttons a player uses often, their keys (or the pad's buttons).
    using A = ControlAction::id;
    // Right-aligned labels end `offset.x` left of the button's centre.
    m->AddPrompt(m->BtnBlue, A::crafting, {-36, 0});
    m->AddPrompt(m->BtnBuild, A::build, {-36, 0});
    m->AddPrompt(m->BtnPause, A::pause, {0, 32}, eng::TextAlign::center);
    m->AddPrompt(btnMain, A::main, {-50, -30});
    m->AddPrompt(btnVice, A::vice, {-32, 0});
    m->mLegend = UIKeyLegend::Build(w, root);

    // The guide's task counter at creation.
    if (NoviceGuide::HasStep(NoviceGuide::ROPE) && !NoviceGuide::HasStep(NoviceGuide::COOK) && NoviceGuide::IsNovice())
        m->ShowWaterMask(true);
    else if (NoviceGuide::HasStep(NoviceGuide::BUILD) && !NoviceGuide::HasStep(NoviceGuide::CUP02) && NoviceGuide::IsNovice())
        m->ShowWaterMask(false);
    return m;
}

// Publishes this HUD as the static instance and tells the warnings which object they belong to.
void UIMain::Awake() {
    main = this;
    mWarnings.SetHud(&gameObject());
}

void UIMain::OnDestroy() {
    // Another HUD may have registered itself since; only this one's own entry is cleared.
    if (main == this) main = nullptr;
    // The look watch holds a callback that captures this HUD, so it must not outlive it.
    StopLookWatch();
}

// Turns a time within a 420-step cycle into clock text and a hand angle. The first 300 steps run
// from 06:00 to 18:00, the last 120 from 18:00 to 06:00. By day, 150 is half way: 360 minutes, so
// 12:00 and an angle of 90. By night, 360 is half way: 00:00 and an angle of 270. The night flag
// has to match the time, because the night branch subtracts 300 first. A null handAngle is
// allowed.
std::string UIMain::ClockText(int time, bool night, float* handAngle) {
    // The remainder keeps the sign of a negative time, so 420 is added and the remainder taken
    // again: -1 becomes 419.
    const int t = ((time % 420) + 420) % 420;
    float rotation = 0;
    int hour = 0, m = 0;
    if (!night) {
        const float d = static_cast<float>(t) / 300.0f;
        rotation = 90.0f - 180.0f * d;
        m = static_cast<int>(std::nearbyint(720.0f * d));
        hour = m / 60 + 6;
    } else {
        const float d = static_cast<float>(t - 300) / 120.0f;
        rotation = -90.0f - 180.0f * d;
        m = static_cast<int>(std::nearbyint(720.0f * d));
        // Minutes count from 18:00, so the hour must start again at midnight: 300 minutes give 23,
        // 360 give 0 and 420 give 1.
        hour = m < 360 ? m / 60 + 18 : m / 60 - 6;
    }
    // The dial's hand turns counter-clockwise from the left by day; the screen's y is down.
    if (handAngle) *handAngle = -(rotation - 90.0f);
    return TwoDigits(hour) + ":" + TwoDigits(m % 60);
}

void UIMain::SetTime(int time) {
    float hand = 0.0f;
    const std::string clock = ClockText(time, GameStore::IsNight(), &hand);
    if (Pointer) Pointer->transform().SetLocalEulerAngles({0, 0, hand});
    if (LabelTime) LabelTime->SetText(clock);
    if (LabelDay) LabelDay->gameObject().GetComponent<UIText>()->SetArgs({std::to_string(GameStore::PresentDay())});
    // The mean of the three vitals, rounded, is both the number shown and the choice of face. With
    // 80, 20 and 50 it is 50, which is under 60 and gives UNHAPPY; under 30 gives PAIN.
    const int c = static_cast<int>(std::nearbyint((GameStore::TP() + GameStore::HP() + GameStore::VP()) * 0.3333f));
    if (LabelFP) LabelFP->SetText(std::to_string(c));
    if (State) State->SetSprite(State->atlas(), c < 30 ? PAIN : c < 60 ? UNHAPPY : HAPPY);
    // The second special offer is announced once while the HUD is up (offer type 2 only;
    // the desktop has no offers, so it stays quiet).
    if (mIsShow02 && transform().localScale().x > 0.5f && !eng::Prefs::HasKey("HasDisplay02")) mIsShow02 = false;
}

// Shows VP and keeps the shared warning line in step with TP, which is read from GameStore. At VP
// 15 the warning is "warn.hungry" with TP at 60, but "warn.pain" with TP at 10. The warning goes
// only when both are at 20 or more. SetTP mirrors this, so a change to the thresholds belongs in
// both.
void UIMain::SetVP(float vp) {
    // A recovered VP keeps its warning and ring while TP is still low.
    if (vp < 20.0f) {
        mWarnings.Set(GameStore::TP() < 20.0f ? "warn.pain" : "warn.hungry");
        mWarnings.Ring(HudWarnings::vital::vp, LabelVP, true);
    } else if (GameStore::TP() >= 20.0f) {
        mWarnings.Clear();
        mWarnings.Ring(HudWarnings::vital::vp, LabelVP, false);
    }
    // The refill button is offered from half of a 100-point scale downwards; the limit is a fixed
    // 50 and doesn't follow MaxVP.
    hud::SetVisible(LabelVPBtn, vp <= 50.0f);
    SpriteVP->SetFillAmount(GameStore::MaxVP() > 0 ? vp / GameStore::MaxVP() : 0.0f);
    // Rounding up keeps a remainder visible: 0.3 reads as 1, and 0 appears only when nothing is
    // left.
    LabelVP->SetText(std::to_string(static_cast<int>(std::ceil(vp))));
}

// The counterpart of SetVP. Each of the two clears only its own ring, so after both were low the
// other ring goes at the next call of the other setter.
void UIMain::SetTP(float tp) {
    if (tp < 20.0f) {
        mWarnings.Set(GameStore::VP() < 20.0f ? "warn.pain" : "warn.thirsty");
        mWarnings.Ring(HudWarnings::vital::tp, LabelTP, true);
    } else if (GameStore::VP() >= 20.0f) {
        mWarnings.Clear();
        mWarnings.Ring(HudWarnings::vital::tp, LabelTP, false);
    }
    hud::SetVisible(LabelTPBtn, tp <= 50.0f);
    SpriteTP->SetFillAmount(GameStore::MaxTP() > 0 ? tp / GameStore::MaxTP() : 0.0f);
    LabelTP->SetText(std::to_string(static_cast<int>(std::ceil(tp))));
}

// HP has no warning text or ring here, only the refill button, the fill and the number.
void UIMain::SetHP(float hp) {
    hud::SetVisible(LabelHPBtn, hp <= 50.0f);
    SpriteHP->SetFillAmount(GameStore::MaxHP() > 0 ? hp / GameStore::MaxHP() : 0.0f);
    LabelHP->SetText(std::to_string(static_cast<int>(std::ceil(hp))));
}

void UIMain::SetGold(int gold) { LabelGold->SetText(std::to_string(gold)); }

// Takes the throw power as a fill amount. Zero or less hides the panel together with its fill and
// leaves the old amount in place. FollowButtons passes the current power on each call, so the bar
// disappears by itself once the power is back at 0.
void UIMain::SetPgsFillAmount(float amount) {
    eng::GameObject* bar = &PbAccForce->gameObject().transform().parent()->gameObject();
    if (amount <= 0.0f) {
        hud::SetVisible(bar, false);
        return;
    }
    hud::SetVisible(bar, true);
    PbAccForce->SetFillAmount(amount);
}

void UIMain::SetDurable(float durable) { ScriptBtnMain->UpdateCircleWhite(durable); }

void UIMain::ShowNumMsg(int num, eng::UILabel* label) { NumMsg::Show(num, label); }

void UIMain::AddSurvival(int iid) { NumMsg::ShowSurvival(iid, LabelHP, LabelTP, LabelVP); }

// The amount is rounded to a whole number; in the default rounding mode a half goes to the even
// neighbour, so 2.5 shows 2 and 3.5 shows 4.
void UIMain::Injure(float hp) { ShowNumMsg(static_cast<int>(std::nearbyint(hp)), LabelHP); }

// Sets both arrows at once, so exactly one is up and a change of side needs no HideMonster first.
void UIMain::ShowMonster(bool isLeft) {
    hud::SetVisible(Left, isLeft);
    hud::SetVisible(Right, !isLeft);
}

void UIMain::HideMonster() {
    hud::SetVisible(Left, false);
    hud::SetVisible(Right, false);
}

bool UIMain::powerShown() const { return hud::Visible(&PbAccForce->gameObject().transform().parent()->gameObject()); }
bool UIMain::leftShown() const { return hud::Visible(Left); }
bool UIMain::rightShown() const { return hud::Visible(Right); }
std::string UIMain::face() const { return State ? State->spriteName() : std::string(); }
bool UIMain::refillShown(int which) const {
    // 0 stands for VP and 1 for TP; any other number is taken as HP.
    return hud::Visible(which == 0 ? LabelVPBtn : which == 1 ? LabelTPBtn : LabelHPBtn);
}
UITask* UIMain::task() const { return mUITask ? mUITask->GetComponent<UITask>() : nullptr; }

// Copies the state of the action buttons into the HUD: the two button scripts, the throw power,
// then what depends on the input device. The device steps compare with what they applied last and
// do nothing while it is unchanged, so frequent calls cost little.
void UIMain::FollowButtons(const ActionButtons& b) {
    // The scoop's hand shows while the cup is what the main button uses.
    if (mWaterGuide) hud::SetVisible(mWaterGuide.get(), b.toolId() == 1008);
    ScriptBtnMain->Follow(b);
    ScriptBtnVice->Follow(b);
    SetPgsFillAmount(b.power);
    // The mouse and keys stand in for the action buttons while the player plays with them.
    const bool touch = PointerCapture::TouchMode();
    if (touch != mTouchButtons) {
        mTouchButtons = touch;
        // Only the group around both buttons is switched. The main button's own visibility, which
        // the opening lessons turn off and on, is not touched.
        hud::SetVisible(mTouchActions, touch);
    }
    UpdatePrompts();
    FollowLessonDevice();
}

// Adds a key label beside a button, hidden until UpdatePrompts gives it text. A null button is
// ignored, and the label is a child of the button, so it moves along with it.
void UIMain::AddPrompt(eng::GameObject* button, ControlAction::id action, glm::vec2 offset, eng::TextAlign align) {
    if (!button) return;
    constexpr glm::vec2 kSize{76, 18};
    // A right-aligned label ends at the offset, a left-aligned one starts there.
    const float shift = align == eng::TextAlign::right ? -kSize.x * 0.5f : align == eng::TextAlign::left ? kSize.x * 0.5f : 0.0f;
    // The position is the label's centre, hence the shift by half the width: right-aligned at
    // offset -36, the 76-unit label is centred at -74 and reaches from -112 to -36.
    eng::GameObject* g = hud::Make(world(), "Prompt", button, {offset.x + shift, offset.y});
    eng::UILabel* l = hud::Label(g, kSize, 14, 8, align);
    l->SetColor({1.0f, 0.95f, 0.75f, 1});
    l->SetRaycastTarget(false);
    hud::SetVisible(g, false);
    mPrompts.push_back({g, button->name(), action});
    // Invalidates the remembered version, so the next UpdatePrompts fills the new label even if
    // device, bindings and language are unchanged.
    mPromptVersion = ~0u;
}

void UIMain::UpdatePrompts() {
    // The prompts change only with the device, a binding or the language (a mouse
    // button's words).
    const eng::InputDevice device = eng::Input::LastDevice();
    // Binding version and language share one number, the language in the lowest bit: version 3
    // gives 7 in English and 6 otherwise. A change of either therefore shows up in the single
    // comparison below.
    const unsigned version = BindingStore::version() * 2u + (Texts::Language() == Texts::lang::en ? 1u : 0u);
    if (device == mPromptDevice && version == mPromptVersion) return;
    mPromptDevice = device;
    mPromptVersion = version;
    for (const Prompt& p : mPrompts)
        if (eng::GameObject* g = p.label.get()) {
            const std::string text = InputPrompt::Label(p.action, device);
            g->GetComponent<eng::UILabel>()->SetText(text);
            // An action with no label for this device leaves no text, and its prompt is hidden.
            hud::SetVisible(g, !text.empty());
        }
}

// Lists each button's name with the text on screen; a hidden prompt is reported with an empty
// text, and one whose label is gone is left out.
std::vector<std::pair<std::string, std::string>> UIMain::Prompts() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Prompt& p : mPrompts)
        if (const eng::GameObject* g = p.label.get())
            out.push_back({p.button, hud::Visible(g) ? g->GetComponent<eng::UILabel>()->textValue() : std::string()});
    return out;
}

// Only hides the hand, so ShowComGuide can bring the same object back; DestroyComGuide removes it.
void UIMain::HideComGuide() {
    if (mComGuide) hud::SetVisible(mComGuide.get(), false);
}

// The camera is taken once, at creation. Without a GameManager it is null, and the bar's Update
// then keeps the bar invisible.
UILifeBar* UIMain::CreateLifeBar(eng::GameObject* point) {
    GameManager* gm = GameManager::Instance();
    UILifeBar* bar = UILifeBar::Create(world(), &gameObject(), point, gm ? gm->MainCamTrans.get() : nullptr);
    return bar;
}

// ---- Buttons ----

void UIMain::OnBtnPauseClick() {
    if (eng::Time::timeScale() < 0.5f) return; // already paused: never a second pause screen
    if (UIManager* ui = UIManager::Instance()) ui->PauseGame();
}

void UIMain::OnBtnStoreClick() {
    if (UIManager* ui = UIManager::Instance()) ui->EnterStore();
    // The delayed call captures nothing, so it doesn't depend on this HUD still being there when
    // it runs.
    eng::Timer::FadeDoSomething(1.0f, [] { HubSdk::ShowCoinScreenAd(); });
    HubSdk::CloseBanner();
}

// Opens crafting at page 0 and removes the guide pieces that pointed here. Without a UIManager
// nothing happens, and the guide stays up for another try.
void UIMain::OnBtnBlueClick() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ContinueFromPause();
    ui->EnterBlue(0);
    // The hand and its words go once the button is used.
    if (mBtnGuide) world().Destroy(mBtnGuide.get());
    if (mInfoGuide) world().Destroy(mInfoGuide.get());
    // The dark backdrop is removed only together with the spear hand that brought it up; Darken
    // makes a new one when it is next needed.
    if (mSpearGuide) {
        world().Destroy(mSpearGuide.get());
        if (mBg) world().Destroy(mBg.get());
    }
}

void UIMain::OnBtnBuildClick() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ContinueFromPause();
    ui->StartBuild();
    if (mInfoGuide) world().Destroy(mInfoGuide.get());
    // The event is sent only if a guide hand was up, so ordinary clicks on the build button aren't
    // counted.
    if (mBtnGuide) {
        world().Destroy(mBtnGuide.get());
        HubSdk::Analytics("build", "01");
    }
}

void UIMain::OnBtnJumpClick() {
    if (GameManager* gm = GameManager::Instance()) gm->Jump();
}

// Tapping a bar opens crafting on that vital's page, only outside the guide's lessons.
void UIMain::OnHPClick() {
    if (NoviceGuide::GetStep() == -1)
        if (UIManager* ui = UIManager::Instance()) ui->EnterBlue(1);
}
// The page numbers don't follow the order of the rows on the HUD: HP opens 1, VP 2 and TP 3, while
// the crafting button opens 0.
void UIMain::OnVPClick() {
    if (NoviceGuide::GetStep() == -1)
        if (UIManager* ui = UIManager::Instance()) ui->EnterBlue(2);
}
void UIMain::OnTPClick() {
    if (NoviceGuide::GetStep() == -1)
        if (UIManager* ui = UIManager::Instance()) ui->EnterBlue(3);
}

namespace {
// Shared by the three refill buttons; the member function pointer chooses which vital is filled.
// The GameManager is looked up inside the callback, not at the click, because the video can end
// much later and the manager may have gone by then.
void RefillBy(const char* code, void (GameManager::*add)()) {
    (void)code;
    HubSdk::ShowRewardVideo(
        [add] {
            if (GameManager* gm = GameManager::Instance()) (gm->*add)();
        },
        [] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowHint("hint.no_ad");
        });
}
} // namespace

void UIMain::OnHPClickAds() { RefillBy("hp", &GameManager::AddSurvivalHP); }
void UIMain::OnVPClickAds() { RefillBy("vp", &GameManager::AddSurvivalVP); }
void UIMain::OnTPClickAds() { RefillBy("tp", &GameManager::AddSurvivalTP); }

// ---- Guides ----

void UIMain::GuideBubble(const std::string& id, eng::GameObject* parent, glm::vec2 pos) {
    if (mInfoGuide) world().Destroy(mInfoGuide.get());
    eng::GameObject* g = hud::Make(world(), "GuideText", parent, pos);
    hud::Sprite(g, "panel", {300, 54}, 50)->SetColor({0.05f, 0.1f, 0.15f, 0.8f});
    eng::GameObject* t = hud::Make(world(), "GuideTextLabel", g);
    hud::Text(t, id, {288, 48}, 17, 61)->gameObject().GetComponent<eng::UILabel>()->SetWrap(true);
    // Scales picture and words together: the 300 by 54 panel appears as 240 by 43.2.
    g->transform().SetLocalScale(glm::vec3(0.8f));
    mInfoGuide = g;
}

// Chooses the text id and its arguments for one opening lesson on one device: 1 is moving, 2
// looking, 3 the main action. Another number gives an empty id. It is kept free of HUD state, so
// LessonBubble and FollowLessonDevice can both use it and agree on the words.
std::pair<std::string, std::vector<std::string>> UIMain::LessonText(int lesson, eng::InputDevice device) {
    using A = ControlAction::id;
    const bool touch = device == eng::InputDevice::touch, pad = device == eng::InputDevice::pad;
    switch (lesson) {
    case 1: {
        if (touch) return {"guide.move", {}};
        if (pad) return {"guide.move.pad", {}};
        // The first key bound to each way, in the order W A S D name them (the arrows, bound
        // beside them by default, go unnamed).
        std::string keys;
        // Labels are joined with slashes, and a way with no binding is left out: W, A, S and D
        // give "W/A/S/D", and without a key for left "W/S/D".
        for (A a : {A::moveForward, A::moveLeft, A::moveBack, A::moveRight}) {
            const auto& bound = BindingStore::Get(a);
            if (bound.empty()) continue;
            keys += (keys.empty() ? "" : "/") + bound.front().Label();
        }
        return {"guide.move.keys", {keys}};
    }
    case 2: return {touch ? "guide.rotate" : pad ? "guide.rotate.pad" : "guide.rotate.mouse", {}};
    case 3: {
        // Touch has no key to name, and an unbound main action gives an empty label; both fall
        // back to the text without an argument.
        const std::string key = touch ? std::string() : InputPrompt::Label(A::main, device);
        if (key.empty()) return {"guide.collect", {}};
        return {"guide.collect.keys", {key}};
    }
    default: return {"", {}};
    }
}

// Makes the bubble for the lesson in mGuidePhase, so the phase must be set before the call. Device
// and binding version are remembered here, which lets FollowLessonDevice tell when the words are
// out of date.
void UIMain::LessonBubble(eng::GameObject* parent, glm::vec2 pos) {
    mLessonDevice = eng::Input::LastDevice();
    mLessonVersion = BindingStore::version();
    auto [id, args] = LessonText(mGuidePhase, mLessonDevice);
    GuideBubble(id, parent, pos);
    // GuideBubble takes only the text id, so the arguments are added afterwards through the
    // bubble's UIText.
    if (auto* t = mInfoGuide->GetComponentInChildren<UIText>()) t->SetArgs(std::move(args));
}

// Rewrites the words of the bubble in place, so its position and the hand stay as they are.
// Between lessons the phase is 0 and nothing is done.
void UIMain::FollowLessonDevice() {
    // The opening lesson's words follow the device the player picks up (and a rebinding).
    if (mGuidePhase < 1 || mGuidePhase > 3 || !mInfoGuide) return;
    const eng::InputDevice device = eng::Input::LastDevice();
    if (device == mLessonDevice && BindingStore::version() == mLessonVersion) return;
    mLessonDevice = device;
    mLessonVersion = BindingStore::version();
    auto [id, args] = LessonText(mGuidePhase, device);
    if (auto* t = mInfoGuide->GetComponentInChildren<UIText>()) {
        t->Set(id);
        t->SetArgs(std::move(args));
    }
}

// Ends the subscription to the view's Turned event. It may be called with none active: a token of
// 0 or a view that is gone skips the removal, and both fields are reset in any case.
void UIMain::StopLookWatch() {
    // The cast holds because only a ViewCtrl is ever stored in mLookView, by the look lesson.
    if (auto* v = static_cast<ViewCtrl*>(mLookView.get()); v && mLookToken) v->Turned.Remove(mLookToken);
    mLookView = eng::WeakRef<eng::Component>();
    mLookToken = 0;
}

// Ends one lesson: hand and bubble are destroyed, but the backdrop is only hidden, because the
// next lesson shows the same object again.
void UIMain::ClearGuide() {
    for (eng::WeakRef<eng::GameObject>* r : {&mGuideHand, &mInfoGuide})
        if (*r) world().Destroy(r->get());
    if (mBg) hud::SetVisible(mBg.get(), false);
}

// Makes the backdrop on first use and afterwards just shows it. It is shared by the opening
// lessons and the spear guide.
void UIMain::Darken() {
    // Under the HUD's own widgets: the world behind the lesson's control goes dark.
    if (!mBg) {
        eng::GameObject* bg = hud::Anchored(world(), "GuideBg", &gameObject(), UIAnchor::side::center, {0, 0});
        hud::Sprite(bg, "solid", {4000, 4000}, -5)->SetColor({0, 0, 0, 0.35f});
        mBg = bg;
    }
    hud::SetVisible(mBg.get(), true);
}

// Runs the three opening lessons: move, look, main action. A check every 0.2 s compares
// mGuidePhase with what the player does. Finishing a lesson clears its hand and bubble, sets the
// phase to 0 and starts the next after 2 s. The last one stops the check and starts the game. The
// main button is hidden until its own lesson.
void UIMain::ShowMoveGuide() {
    hud::SetVisible(&ScriptBtnMain->gameObject(), false);
    Darken();
    mGuideHand = hud::Make(world(), "MoveHand", Anchor_BL, {30, -10});
    hud::Sprite(mGuideHand.get(), "guide-hand", {64, 64}, 60);
    mGuideHand->transform().SetLocalScale(glm::vec3(0.8f));
    mGuideHand->transform().SetLocalEulerAngles({0, 0, 60});
    // Set before LessonBubble, which picks its words by the phase.
    mGuidePhase = 1;
    LessonBubble(Anchor_BL, {150, -100});
    InvokeRepeating("GuideCheck", 0.2f, 0.2f, [this] {
        // The stick moved: by a finger or the mouse on it, or by the bound keys or a pad.
        if (mGuidePhase == 1 && (Joystick::OffsetH != 0.0f || Joystick::OffsetV != 0.0f ||
                                 eng::Input::GetMoveVector() != glm::vec2(0.0f))) {
            HubSdk::Analytics("guide", "move");
            ClearGuide();
            // Phase 0 matches none of the branches, so input during the 2 s pause can't finish the
            // lesson again or queue the next one twice.
            mGuidePhase = 0;
            Invoke("RotateGuide", 2.0f, [this] {
                mGuidePhase = 2;
                // The backdrop still exists here, because ClearGuide only hid it.
                hud::SetVisible(mBg.get(), true);
                mGuideHand = hud::Anchored(world(), "RotateHand", &gameObject(), UIAnchor::side::center, {60, 40});
                hud::Sprite(mGuideHand.get(), "guide-hand", {64, 64}, 60);
                LessonBubble(mGuideHand.get(), {-60, -110});
                // The captured mouse and the pad's stick turn the view without a drag.
                mLooked = false;
                // Drops an earlier subscription before a new one replaces its token, which would
                // otherwise be lost.
                StopLookWatch();
                if (auto* view = world().FindObjectOfType<ViewCtrl>()) {
                    mLookView = eng::WeakRef<eng::Component>(view);
                    // The event only raises a flag; the next GuideCheck acts on it. The callback
                    // captures this HUD, so StopLookWatch has to remove it, at the end of the
                    // lesson or in OnDestroy.
                    mLookToken = view->Turned.Add([this] { mLooked = true; });
                }
            });
        } else if (mGuidePhase == 2 && (ViewCtrl::IsDragging || mLooked)) {
            HubSdk::Analytics("guide", "scence");
            StopLookWatch();
            ClearGuide();
            mGuidePhase = 0;
            Invoke("CollectGuide", 2.0f, [this] {
                mGuidePhase = 3;
                // The button hidden since the first lesson returns, as this lesson is about using
                // it.
                hud::SetVisible(&ScriptBtnMain->gameObject(), true);
                hud::SetVisible(mBg.get(), true);
                mGuideHand = hud::Make(world(), "CollectHand", Anchor_BR, {20, 20});
                hud::Sprite(mGuideHand.get(), "guide-hand", {64, 64}, 60);
                LessonBubble(Anchor_BR, {-100, -110});
            });
        } else if (mGuidePhase == 3 && (BtnMain::IsPress || MainHeld())) {
            HubSdk::Analytics("guide", "hook_begin");
            ClearGuide();
            // No further opening lesson needs the backdrop, so this time it is destroyed and not
            // just hidden.
            if (mBg) world().Destroy(mBg.get());
            mGuidePhase = 0;
            // Stops the repeating check that this code runs in; the lines after it still run once
            // and hand over to the game.
            CancelInvoke("GuideCheck");
            if (GameManager* gm = GameManager::Instance()) gm->GameStart();
            NoviceGuide::NotFirst();
            if (UIManager* ui = UIManager::Instance()) ui->CloseScreen("guide");
        }
    });
}

// Points a hand at the crafting button. The hand can come back after it was used, but its words
// appear only once for this HUD. The build guide uses the same hand reference, so while either
// hand is up this does nothing.
void UIMain::ShowBlueGuide() {
    if (mBtnGuide) return;
    mBtnGuide = hud::Make(world(), "BtnHand", BtnBlue, {18, 18});
    hud::Sprite(mBtnGuide.get(), "guide-hand", {48, 48}, 60);
    if (!mIsBlueGuideShowed) {
        mIsBlueGuideShowed = true;
        GuideBubble("guide.blue", BtnBlue, {-190, 0});
    }
}

// Reveals the build button and moves crafting up from -68 to -148 to make room, the layout Build
// uses once the BUILD step is there. A second call changes nothing.
void UIMain::ShowBtnBuild() {
    if (hud::Visible(BtnBuild)) return;
    hud::SetVisible(BtnBuild, true);
    BtnBlue->transform().SetLocalPosition({0, -148, 0});
}

void UIMain::ShowBuildGuide() {
    // Comes before the check for an existing hand, so the button is revealed even when another
    // hand is already up.
    ShowBtnBuild();
    if (mBtnGuide) return;
    mBtnGuide = hud::Make(world(), "BtnHand", BtnBuild, {18, 18});
    hud::Sprite(mBtnGuide.get(), "guide-hand", {48, 48}, 60);
    if (!mIsBuildGuideShowed) {
        mIsBuildGuideShowed = true;
        GuideBubble("guide.build", BtnBuild, {-190, 0});
    }
}

// Points at the crafting button over a darkened world until OnBtnBlueClick removes hand and
// backdrop. It does nothing while the HUD is scaled below 0.9.
void UIMain::ShowSpearGuide() {
    if (transform().localScale().x < 0.9f) return;
    // The ordinary hand would lie on the same spot of the same button, so it gives way to this
    // one.
    if (mBtnGuide) world().Destroy(mBtnGuide.get());
    if (mSpearGuide) return;
    Darken();
    mSpearGuide = hud::Make(world(), "SpearHand", BtnBlue, {18, 18});
    hud::Sprite(mSpearGuide.get(), "guide-hand", {48, 48}, 60);
}

// Makes the hand once; from then on FollowButtons shows or hides it according to the tool in use.
void UIMain::ShowWaterGuide() {
    if (mWaterGuide) return;
    mWaterGuide = hud::Make(world(), "WaterHand", Anchor_BR, {20, 20});
    hud::Sprite(mWaterGuide.get(), "guide-hand", {64, 64}, 60);
}

void UIMain::DestroyWaterGuide() {
    if (mWaterGuide) world().Destroy(mWaterGuide.get());
    // Cleared at once, so a following ShowWaterGuide makes a new hand and doesn't stop at the old
    // reference.
    mWaterGuide = nullptr;
}

// Makes the hand on the first call and shows the same one again after HideComGuide.
void UIMain::ShowComGuide() {
    if (!mComGuide) {
        mComGuide = hud::Make(world(), "ComHand", Anchor_BR, {20, 20});
        hud::Sprite(mComGuide.get(), "guide-hand", {64, 64}, 60);
    }
    hud::SetVisible(mComGuide.get(), true);
}

void UIMain::DestroyComGuide() {
    if (mComGuide) world().Destroy(mComGuide.get());
    mComGuide = nullptr;
}

// Turns the story box to its next page. There are two sequences: ShowHint starts at step 1, which
// goes to 2 and ends with ShowWaterMask(true); ShowCupHint starts at 3, which goes to 4 and ends
// with ShowWaterMask(false). Any other step just closes the box.
void UIMain::OnStoryTap() {
    switch (mStep) {
    case 1:
        HubSdk::Analytics("guide", "tishi2");
        mHint->GetComponentInChildren<UIText>()->Set("story.2");
        mStep = 2;
        break;
    case 2:
        EndStory();
        ShowWaterMask(true);
        break;
    case 3:
        mHint->GetComponentInChildren<UIText>()->Set("story.3");
        mStep = 4;
        break;
    case 4:
        EndStory();
        ShowWaterMask(false);
        break;
    default: EndStory(); break;
    }
}

// Removes the box, if there is one, and resets the step; ShowHint relies on this to replace a box
// still open.
void UIMain::EndStory() {
    if (mHint) world().Destroy(mHint.get());
    mHint = nullptr;
    mStep = 0;
}

// Opens the story box on its first page, as a screen-wide button whose taps go to OnStoryTap.
void UIMain::ShowHint() {
    HubSdk::Analytics("guide", "tishi1");
    EndStory();
    mStep = 1;
    eng::GameObject* bg = hud::Button(world(), "StoryBg", &gameObject(), "solid", {4000, 4000}, 40, [this] { OnStoryTap(); });
    bg->AddComponent<UIAnchor>()->Set(UIAnchor::side::center, {0, 0});
    // Over everything the HUD and the controls show: it takes every touch.
    bg->AddComponent<eng::UIPanel>()->SetDepth(kOverlayDepth);
    bg->GetComponent<eng::UISprite>()->SetColor({0, 0, 0, 0.45f});
    eng::GameObject* text = hud::Make(world(), "StoryText", bg, {0, -114});
    hud::Text(text, "story.1", {500, 40}, 22, 61);
    // The button object is kept, not the words: OnStoryTap finds the text among its children, and
    // destroying it takes the words along.
    mHint = bg;
}

// Reuses the box from ShowHint, then replaces its words and step. Both must come after that call,
// which sets "story.1" and step 1.
void UIMain::ShowCupHint() {
    ShowHint();
    mHint->GetComponentInChildren<UIText>()->Set("story.cup");
    mStep = 3;
}

void UIMain::ShowStateHint() {
    // Build may have hidden this button, and the last page ends with a hand pointing at it.
    hud::SetVisible(BtnBlue, true);
    // Three pages over the hub; each tap turns one; the last hands over to the crafting guide.
    auto page = std::make_shared<int>(1);
    // Created without a tap action, because the real one needs the text object made below.
    eng::GameObject* bg = hud::Button(world(), "UIMask", &gameObject(), "solid", {4000, 4000}, 40, {});
    bg->AddComponent<UIAnchor>()->Set(UIAnchor::side::center, {0, 0});
    bg->AddComponent<eng::UIPanel>()->SetDepth(kOverlayDepth);
    bg->GetComponent<eng::UISprite>()->SetColor({0, 0, 0, 0.5f});
    eng::GameObject* text = hud::Make(world(), "UIMaskText", bg, {0, 60});
    auto* t = hud::Text(text, "mask.1", {520, 40}, 22, 61);
    // The tap handler uses this HUD, so it holds a weak reference and leaves if the HUD has gone.
    eng::WeakRef<eng::GameObject> self(&gameObject());
    // The page number is shared through a pointer, since a lambda's own copies are constant inside
    // it. Taps on page 1 and 2 change the text and count on; the tap on page 3 removes the overlay
    // and shows the crafting guide.
    bg->GetComponent<eng::UIButton>()->onTap.Add([this, page, t, bg, self](int) {
        if (!self) return;
        if (*page == 1) t->Set("mask.2");
        else if (*page == 2) t->Set("mask.3");
        else {
            world().Destroy(bg);
            ShowBlueGuide();
            return;
        }
        ++*page;
    });
}

// Creates the task counter if there is none and otherwise switches the existing one to the other
// task. Build calls it to bring the counter back: with true for a novice who has ROPE but not
// COOK, with false for one who has BUILD but not CUP02.
void UIMain::ShowWaterMask(bool isWater) {
    if (!mUITask) mUITask = &UITask::Create(world(), AnchorTask)->gameObject();
    mUITask->GetComponent<UITask>()->SetTask(isWater);
}

// Does nothing while no counter exists.
void UIMain::UpdateTask() {
    if (UITask* t = task()) t->Refresh();
}

void UIMain::DestroyTask() {
    if (mUITask) world().Destroy(mUITask.get());
    // Cleared at once, so a later ShowWaterMask makes a new counter.
    mUITask = nullptr;
}

// Reports what the guide has on screen: visible hands, bubble and story texts, the backdrop, the
// current lesson and the overlay page. References are also checked for destroyed(), because an
// object marked for removal can still be reached through them. Whatever is absent gives an empty
// string, an empty list or false.
nlohmann::json UIMain::GuideJson() const {
    nlohmann::json hands = nlohmann::json::array();
    for (const eng::WeakRef<eng::GameObject>* r :
         {&mGuideHand, &mBtnGuide, &mSpearGuide, &mWaterGuide, &mComGuide})
        if (eng::GameObject* g = r->get(); g && !g->destroyed() && hud::Visible(g)) {
            // A hand on a button is named after the button it points at.
            eng::Transform* parent = g->transform().parent();
            // The crafting guide's hand, for example, reads "BtnHand@BtnBlue".
            hands.push_back(g->name() + (parent ? "@" + parent->gameObject().name() : std::string()));
        }
    auto text = [](const eng::WeakRef<eng::GameObject>& r) {
        eng::GameObject* g = r.get();
        if (!g || g->destroyed()) return std::string();
        auto* l = g->GetComponentInChildren<eng::UILabel>();
        return l ? l->textValue() : std::string();
    };
    nlohmann::json j;
    j["hands"] = std::move(hands);
    j["message"] = text(mInfoGuide);
    j["story"] = text(mHint);
    j["dark"] = mBg && !mBg->destroyed() && hud::Visible(mBg.get());
    // Empty also during the pause between two lessons, when the phase is 0.
    j["lesson"] = mGuidePhase == 1 ? "move" : mGuidePhase == 2 ? "look" : mGuidePhase == 3 ? "hook" : "";
    std::string overlay;
    // No field keeps this overlay, so it is found by name; the name must match the one
    // ShowStateHint gives it.
    if (eng::Transform* mask = transform().Find("UIMask"))
        if (auto* l = mask->gameObject().GetComponentInChildren<eng::UILabel>()) overlay = l->textValue();
    j["overlay"] = overlay;
    return j;
}
