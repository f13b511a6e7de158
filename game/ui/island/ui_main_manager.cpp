// Island HUD: building it, and what it shows.
#include "game/ui/island/ui_main_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/player/new_joystick.h"
#include "game/core/player/new_view_ctrl.h"
#include "game/core/player/player_motor.h"
#include "game/core/state/game_store.h"
#include "game/platform/quill_pref.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/num_msg.h"
#include "game/ui/hud/ui_life_bar.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/island/ui_model.h"
#include "game/ui/pointer_capture.h"
#include "game/ui/raft_controls_hud.h"
#include "game/ui/text/ui_text.h"

#include <cmath>

using eng::UIAnchor;

namespace {
// Builds the island HUD's widgets and repaints them from GameStore, QuillPref and what the hub
// passes in. Button presses and view taps go to UIModel, while the stick, view drags and jump
// reach the motor directly. The main button has two states: normally it shows the tool with its
// durability, and between ToOpen and UpOpen it shows the hand. During that open state UseTool and
// SetDurable only write mPreIcon and mFill, which UpOpen puts back on screen. Vitals are not
// watched, so UpdateHP has to be called after they change.
constexpr eng::UIColor kVPColor{0.95f, 0.62f, 0.2f, 1}, kTPColor{0.3f, 0.66f, 1, 1}, kHPColor{0.92f, 0.27f, 0.3f, 1};

// One vital row: kind icon, bar background, fill, number (the island has no refill button).
eng::UISprite* VitalRow(eng::World& w, eng::GameObject* hud, const char* kind, int row, eng::UIColor color,
                        eng::UILabel*& label) {
    // Rows are 28 units apart: row 0 at 22, row 1 at 50, row 2 at 78.
    const float y = 22.0f + 28.0f * static_cast<float>(row);
    eng::GameObject* bar = hud::Anchored(w, std::string("Bar") + kind, hud, UIAnchor::side::topLeft, {92, y});
    hud::Sprite(bar, "panel", {120, 16}, 1)->SetColor({0, 0, 0, 0.45f});
    hud::Sprite(hud::Make(w, std::string("Icon") + kind, bar, {-76, 0}), kind, {24, 24}, 2);
    // The fill is 4 units smaller than its background each way, which leaves a 2 unit rim around
    // it.
    auto* fill = hud::Sprite(hud::Make(w, std::string("Sprite") + kind, bar), "bar", {116, 12}, 2);
    fill->SetType(eng::UISprite::type::filled);
    fill->SetColor(color);
    // The row gives back two things: the label through the reference parameter, the fill as the
    // return value.
    label = hud::Label(hud::Make(w, std::string("Label") + kind, bar, {82, 0}), {44, 20}, 16, 3, eng::TextAlign::left);
    return fill;
}

// Takes its sprite from the RaftControlsHud atlas. UpdateHolo must use that same atlas when it
// swaps the crosshair made here.
eng::UISprite* ControlSprite(eng::GameObject* g, const char* sprite, glm::vec2 size, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&RaftControlsHud::Icons(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}

// The view surface: drags turn the view, a tap (the mouse's left click) is the main button.
class IslandView : public NewViewCtrl {
public:
    void OnPress(const eng::UITouch& t) override {
        NewViewCtrl::OnPress(t);
        // Only touch 0 takes part in the pointer capture; the base class has already been given
        // the touch, whichever it is.
        if (t.id != 0) return;
        PointerCapture::PressBegan();
        PointerCapture::ClickedIn(); // the mouse's click into the game
    }
    void OnRelease(const eng::UITouch& t, eng::GameObject* surface) override {
        NewViewCtrl::OnRelease(t, surface);
        // Pairs with PressBegan in OnPress, under the same touch 0 condition.
        if (t.id == 0) PointerCapture::PressEnded();
    }
    void OnTap(const eng::UITouch& t) override {
        // The click that captured the pointer and then looked around strikes nothing.
        if (t.id == 0 && PointerCapture::PressDragged()) return;
        // Ends in the same hub call as BtnMain, so the main action still works while
        // ShowTouchControls has that button hidden.
        if (UIModel* ui = UIModel::Instance()) ui->OnMain();
    }
};

UIModel* Hub() { return UIModel::Instance(); }
} // namespace

// Makes all widgets first and sets their starting state last. The button handlers keep the plain
// pointer `m`, and `motor` may be null, which leaves the stick and the view without effect.
UIMainManager* UIMainManager::Build(eng::World& w, eng::GameObject* parent, PlayerMotor* motor) {
    eng::GameObject* root = hud::Make(w, "UIMain", parent);
    auto* m = root->AddComponent<UIMainManager>();
    m->mMotor = motor;

    // Under everything: the view surface that turns drags into looking around.
    eng::GameObject* view = hud::Anchored(w, "ViewSurface", root, UIAnchor::side::center, {0, 0});
    view->AddComponent<eng::UIPanel>()->SetDepth(-1000);
    auto* surface = hud::Sprite(view, "solid", {4000, 4000}, 0);
    // Alpha 0 makes the surface invisible, but as a raycast target it still receives touches. Its
    // depth of -1000 lets the buttons above take theirs first.
    surface->SetAlpha(0.0f);
    surface->SetRaycastTarget(true);
    auto* vc = view->AddComponent<IslandView>();
    m->View = view;

    // Each call also fills the label passed as its last argument; UpdateHP uses bar and label
    // together without a null check.
    m->SpriteVP = VitalRow(w, root, "VP", 0, kVPColor, m->LabelVP);
    m->SpriteTP = VitalRow(w, root, "TP", 1, kTPColor, m->LabelTP);
    m->SpriteHP = VitalRow(w, root, "HP", 2, kHPColor, m->LabelHP);
    m->State = hud::Sprite(hud::Anchored(w, "State", root, UIAnchor::side::topLeft, {240, 40}), HAPPY, {44, 44}, 2);
    m->LabelFP = hud::Label(hud::Anchored(w, "LabelFP", root, UIAnchor::side::topLeft, {240, 76}), {50, 20}, 16, 3);

    // Top right: day, clock, coins, store and pause, as on the raft.
    m->BtnPause = hud::Button(w, "BtnPause", root, "btn-pause", {44, 44}, 2, [m] { m->OnBtnPauseClick(); });
    m->BtnPause->AddComponent<UIAnchor>()->Set(UIAnchor::side::topRight, {-32, 30});
    eng::GameObject* dial = hud::Anchored(w, "Clock", root, UIAnchor::side::topRight, {-92, 32});
    hud::Sprite(dial, "clock", {46, 46}, 2);
    m->Pointer = hud::Make(w, "Pointer", dial);
    hud::Sprite(m->Pointer, "pointer", {46, 46}, 3);
    m->LabelTime = hud::Label(hud::Anchored(w, "LabelTime", root, UIAnchor::side::topRight, {-92, 66}), {64, 20}, 16, 3);
    eng::GameObject* day = hud::Anchored(w, "LabelDay", root, UIAnchor::side::topRight, {-170, 24});
    hud::Text(day, "hud.day", {100, 22}, 18, 3);
    // hud::Text sets up the translated text on this object, so the label is fetched from it
    // afterwards.
    m->LabelDay = day->GetComponent<eng::UILabel>();
    hud::Sprite(hud::Anchored(w, "Coin", root, UIAnchor::side::topRight, {-206, 54}), "coin", {22, 22}, 2);
    m->LabelGold = hud::Label(hud::Anchored(w, "LabelGold", root, UIAnchor::side::topRight, {-158, 54}), {70, 20}, 16, 3,
                              eng::TextAlign::left);
    m->BtnStore = hud::Button(w, "BtnStore", root, "btn-store", {34, 34}, 2, [m] { m->OnBtnStoreClick(); });
    m->BtnStore->AddComponent<UIAnchor>()->Set(UIAnchor::side::topRight, {-150, 86});

    // Crafting on the right edge (the island has no build mode).
    m->BtnBlue = hud::Button(w, "BtnBlue", root, "btn-blue", {60, 60}, 2, [m] { m->OnBtnBlueClick(); });
    m->BtnBlue->AddComponent<UIAnchor>()->Set(UIAnchor::side::right, {-40, -38});

    // The stick at the lower left.
    m->Joystick = hud::Anchored(w, "Joystick", root, UIAnchor::side::bottomLeft, {110, -110});
    ControlSprite(m->Joystick, "stick-ring", {140, 140}, 1)->SetRaycastTarget(true);
    ControlSprite(hud::Make(w, "JoystickThumb", m->Joystick), "stick-thumb", {60, 60}, 2);
    auto* js = m->Joystick->AddComponent<NewJoystick>();

    // The main button, the jump and the pick-up button at the lower right.
    m->BtnJump = hud::Anchored(w, "JumpButton", root, UIAnchor::side::bottomRight, {-90, -100});
    ControlSprite(m->BtnJump, "jump", {80, 80}, 1)->SetRaycastTarget(true);
    // The jump listens to the press event, while the main and pick-up buttons listen to the tap
    // event.
    m->BtnJump->AddComponent<eng::UIButton>()->onPress.Add([m](int) { m->OnBtnJumpClick(); });
    // High enough that the ring clears the quick bar's last slot and the bag button.
    m->BtnMain = hud::Anchored(w, "BtnMain", root, UIAnchor::side::bottomRight, {-200, -112});
    hud::Sprite(m->BtnMain, "btn-bg", {96, 96}, 1)->SetRaycastTarget(true);
    m->CircleBlue = hud::Sprite(hud::Make(w, "CircleBlue", m->BtnMain), "circle-blue", {104, 104}, 2);
    m->CircleWhite = hud::Sprite(hud::Make(w, "CircleWhite", m->BtnMain), "circle-white", {96, 96}, 3);
    m->CircleWhite->SetType(eng::UISprite::type::filled);
    m->CircleWhite->SetFillDirection(eng::UISprite::fill::radial);
    // Empty until a tool reports its durability through SetDurable.
    m->CircleWhite->SetFillAmount(0.0f);
    m->SpriteBtnMain = hud::Sprite(hud::Make(w, "Icon", m->BtnMain), HAND, {60, 60}, 4);
    m->BtnMain->AddComponent<eng::UIButton>()->onTap.Add([m](int) { m->OnBtnMainClick(); });
    m->BtnPickup = hud::Anchored(w, "BtnPickup", root, UIAnchor::side::bottomRight, {-216, -196});
    hud::Sprite(m->BtnPickup, "btn-bg", {60, 60}, 1)->SetRaycastTarget(true);
    hud::Sprite(hud::Make(w, "CircleBlue", m->BtnPickup), "circle-blue", {66, 66}, 2);
    hud::Sprite(hud::Make(w, "Icon", m->BtnPickup), HAND, {44, 44}, 3);
    m->BtnPickup->AddComponent<eng::UIButton>()->onTap.Add([m](int) { m->OnBtnPickupClick(); });

    m->Crosshair = hud::Anchored(w, "Crosshair", root, UIAnchor::side::center, {0, 0});
    ControlSprite(m->Crosshair, "crosshair", {24, 24}, 1);

    // The arrows that point at the boat when it is out of view.
    m->Left = hud::Anchored(w, "Left", root, UIAnchor::side::left, {36, 0});
    hud::Sprite(m->Left, "arrow-left", {40, 60}, 2);
    m->Right = hud::Anchored(w, "Right", root, UIAnchor::side::right, {-110, 0});
    hud::Sprite(m->Right, "arrow-right", {40, 60}, 2);

    if (motor) {
        // The drag handlers hold the motor weakly and look it up on each drag, so drags after the
        // motor is gone do nothing.
        eng::WeakRef<eng::Component> pm(motor);
        js->ThumbDrag.Add([pm](glm::vec2 d) {
            if (auto* p = static_cast<PlayerMotor*>(pm.get())) p->Move(d);
        });
        vc->ViewDrag.Add([pm](glm::vec2 d) {
            if (auto* p = static_cast<PlayerMotor*>(pm.get())) p->RotateView(d);
        });
    }
    // The starting state comes after the last widget because HideMonster, HideBtnPickup and
    // UpdateHP use their widgets unchecked.
    m->HideMonster();
    m->HideBtnPickup();
    m->UseTool(0);
    m->UpdateHolo(false);
    m->UpdateGold();
    m->UpdateHP();
    return m;
}

void UIMainManager::UpdateGold() {
    if (LabelGold) LabelGold->SetText(std::to_string(QuillPref::GetUserCoins()));
}

// Needs only its own object, none of the widgets that Build adds later.
void UIMainManager::Awake() { mWarnings.SetHud(&gameObject()); }

// Repaints from GameStore and changes no vital. The hub calls it on its tick and after it has
// changed something itself.
void UIMainManager::UpdateHP() {
    const float vp = GameStore::VP(), tp = GameStore::TP(), hp = GameStore::HP();
    float hand = 0.0f;
    // ClockText returns the text and writes the angle of the clock hand into `hand`, which then
    // turns Pointer around z.
    const std::string clock = UIMain::ClockText(GameStore::PresentTime(), GameStore::IsNight(), &hand);
    if (Pointer) Pointer->transform().SetLocalEulerAngles({0, 0, hand});
    if (LabelTime) LabelTime->SetText(clock);
    // The day is an argument of a translated text, so it goes through UIText and not straight into
    // the label. The object must keep that component.
    if (LabelDay) LabelDay->gameObject().GetComponent<UIText>()->SetArgs({std::to_string(GameStore::PresentDay())});
    auto show = [](eng::UISprite* bar, eng::UILabel* label, float v, float max) {
        // A maximum of 0 gives an empty bar instead of a division by zero.
        bar->SetFillAmount(max > 0 ? v / max : 0.0f);
        // Rounded up, so 0.2 still reads 1 and a shown 0 means that nothing is left.
        label->SetText(std::to_string(static_cast<int>(std::ceil(v))));
    };
    show(SpriteVP, LabelVP, vp, GameStore::MaxVP());
    show(SpriteTP, LabelTP, tp, GameStore::MaxTP());
    show(SpriteHP, LabelHP, hp, GameStore::MaxHP());
    // The limits are absolute points, not shares of the maximum. With VP 15 and TP 60 the text is
    // warn.hungry and only the VP ring is on; with both below 20 the text is warn.pain and both
    // rings are on.
    const bool hungry = vp < 20.0f, thirsty = tp < 20.0f;
    // Each ring goes with its own vital here (the raft's waits for both).
    if (hungry && thirsty) mWarnings.Set("warn.pain");
    else if (hungry) mWarnings.Set("warn.hungry");
    else if (thirsty) mWarnings.Set("warn.thirsty");
    else mWarnings.Clear();
    mWarnings.Ring(HudWarnings::vital::vp, LabelVP, hungry);
    mWarnings.Ring(HudWarnings::vital::tp, LabelTP, thirsty);
    // The condition is the rounded mean of the three vitals. For 20, 50 and 80 the sum 150 gives
    // 49.995, shown as 50, which is the UNHAPPY face. The face is chosen from the rounded number,
    // so a sum of 89 becomes 30 and is no longer PAIN.
    const int c = static_cast<int>(std::nearbyint((tp + hp + vp) * 0.3333f));
    if (LabelFP) LabelFP->SetText(std::to_string(c));
    if (State) State->SetSprite(State->atlas(), c < 30 ? PAIN : c < 60 ? UNHAPPY : HAPPY);
}

void UIMainManager::SetIcon(const std::string& sprite) {
    // Remembers the name as well as drawing it, since ToOpen saves mIcon to restore it later.
    mIcon = sprite;
    if (SpriteBtnMain) SpriteBtnMain->SetSprite(&HudAtlas::Get(), HudAtlas::Sprite(sprite));
}

// Sets the icon, and for the bare hand also clears both rings. For a real tool the durability ring
// is left alone, so the caller follows with SetDurable.
void UIMainManager::UseTool(int iid) {
    const std::string icon = iid == 0 ? std::string(HAND) : HudAtlas::ItemIcon(iid);
    if (mIsOpen) {
        mPreIcon = icon; // shown again when the boat is out of reach
        // Putting the tool away at the boat also empties the saved durability; otherwise UpOpen
        // would bring back the old tool's ring around the bare hand.
        if (iid == 0) mFill = 0.0f;
        return;
    }
    if (iid == 0) {
        UpdateHolo(false);
        SetDurable(0.0f);
    }
    SetIcon(icon);
}

void UIMainManager::SetDurable(float durable) {
    if (mIsOpen) {
        // Kept for UpOpen; the ring on screen stays empty while the hand is shown.
        mFill = durable;
        return;
    }
    if (CircleWhite) CircleWhite->SetFillAmount(durable);
}

void UIMainManager::UpdateHolo(bool active) {
    // At the boat the blue ring stays lit whatever `active` says; the crosshair below follows
    // `active` alone.
    if (CircleBlue) hud::SetVisible(&CircleBlue->gameObject(), active || mIsOpen);
    if (Crosshair)
        if (auto* s = Crosshair->GetComponent<eng::UISprite>()) {
            const char* want = active ? "crosshair-lit" : "crosshair";
            // The sprite is set only when it differs, so repeated calls with the same state cost
            // little.
            if (s->spriteName() != want) s->SetSprite(&RaftControlsHud::Icons(), want);
        }
}

bool UIMainManager::holo() const { return CircleBlue && hud::Visible(&CircleBlue->gameObject()); }

void UIMainManager::ToOpen() {
    // A second call must not get further: it would save the hand as the previous icon and 0 as the
    // previous durability.
    if (mIsOpen) return;
    mIsOpen = true;
    // Saved before SetIcon, which overwrites mIcon.
    mPreIcon = mIcon;
    SetIcon(HAND);
    if (CircleBlue) hud::SetVisible(&CircleBlue->gameObject(), true);
    // Read before the ring is emptied on the next line, so that UpOpen can restore it.
    mFill = CircleWhite ? CircleWhite->fillAmount() : 0.0f;
    if (CircleWhite) CircleWhite->SetFillAmount(0.0f);
}

void UIMainManager::UpOpen() {
    // Hidden before the state check, so the pick-up button goes away even when the main button was
    // not open.
    HideBtnPickup();
    if (!mIsOpen) return;
    // Cleared first, so that UseTool and SetDurable act on the screen again from here on.
    mIsOpen = false;
    SetIcon(mPreIcon);
    // The highlight does not survive leaving the boat; the next UpdateHolo(true) lights it again.
    if (CircleBlue) hud::SetVisible(&CircleBlue->gameObject(), false);
    if (CircleWhite) CircleWhite->SetFillAmount(mFill);
}

void UIMainManager::ShowTouchControls(bool on) {
    // The hub calls this each frame, and only a change does any work. mTouchShown starts true
    // because Build leaves these controls visible.
    if (on == mTouchShown) return;
    mTouchShown = on;
    for (eng::GameObject* g : {Joystick, BtnJump, BtnMain})
        if (g) hud::SetVisible(g, on);
}

void UIMainManager::ShowBtnPickup() { hud::SetVisible(BtnPickup, true); }
void UIMainManager::HideBtnPickup() { hud::SetVisible(BtnPickup, false); }
bool UIMainManager::pickupShown() const { return hud::Visible(BtnPickup); }

UILifeBar* UIMainManager::InitMonster(eng::GameObject* point, eng::GameObject* gameCamera) {
    return UILifeBar::Create(world(), &gameObject(), point, gameCamera);
}

void UIMainManager::ShowNumMsg(int num, eng::UILabel* label) { NumMsg::Show(num, label); }

// Shows numbers only; the values themselves are applied elsewhere.
void UIMainManager::AddSurvival(int iid) { NumMsg::ShowSurvival(iid, LabelHP, LabelTP, LabelVP); }

void UIMainManager::AddHP(float hp) {
    // Shows the change, rounded to a whole number, not the new total. GameStore must already hold
    // the new HP, because UpdateHP reads it from there.
    ShowNumMsg(static_cast<int>(std::nearbyint(hp)), LabelHP);
    UpdateHP();
}

void UIMainManager::ShowMonster(bool isLeft) {
    // Exactly one arrow is left visible, so switching sides needs no HideMonster in between.
    hud::SetVisible(Left, isLeft);
    hud::SetVisible(Right, !isLeft);
}

void UIMainManager::HideMonster() {
    hud::SetVisible(Left, false);
    hud::SetVisible(Right, false);
}

std::string UIMainManager::face() const { return State ? State->spriteName() : std::string(); }
// Worked out from what is visible, with the left arrow tested first; there is no separate field to
// keep in step.
std::string UIMainManager::arrow() const { return hud::Visible(Left) ? "left" : hud::Visible(Right) ? "right" : ""; }

// ---- Buttons ----

void UIMainManager::OnBtnPauseClick() {
    // The hub is looked up at each click and may be null, in which case the click is dropped. The
    // other hub buttons do the same.
    if (UIModel* ui = Hub()) ui->PauseGame();
}

void UIMainManager::OnBtnJumpClick() {
    // Null when Build was given no motor.
    if (mMotor) mMotor->Jump();
}

void UIMainManager::OnBtnStoreClick() {
    if (UIModel* ui = Hub()) ui->EnterStore();
}

void UIMainManager::OnBtnBlueClick() {
    if (UIModel* ui = Hub()) ui->EnterBlue();
}

void UIMainManager::OnBtnMainClick() {
    if (UIModel* ui = Hub()) ui->OnMain();
}

void UIMainManager::OnBtnPickupClick() {
    if (UIModel* ui = Hub()) ui->OnPickup();
}
