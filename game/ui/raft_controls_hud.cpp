// Raft control widgets and their keyboard drive.
#include "game/ui/raft_controls_hud.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/atlas.h"
#include "engine/ui/icon_painter.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/core/time.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/game_input.h"
#include "game/core/controls/input_prompt.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/const.h"
#include "game/core/player/joystick.h"
#include "game/core/player/view_ctrl.h"
#include "game/raft/build/build_mode.h"
#include "game/ui/action_controls.h"
#include "game/ui/action_icons.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/hud/ui_key_legend.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/pointer_capture.h"
#include "game/ui/ui_manager.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"

#include <algorithm>
#include <cmath>

namespace {
eng::GameObject* Make(eng::World& w, const char* name, eng::GameObject* parent) { return w.CreateObject(name, parent); }

// Takes each picture by name from the shared Icons() atlas and returns the new sprite, so that
// callers can go on to set its raycast target, fill type or colour.
eng::UISprite* Sprite(eng::GameObject* g, const char* sprite, glm::vec2 size, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&RaftControlsHud::Icons(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}
} // namespace

// The static pointer is filled by a lambda that runs on the first call only, and the atlas is
// never deleted, so sprites can keep pointing at it. A name used in Build or Follow but not
// painted in this function, such as "btn-ring" or "crosshair", has to come from
// ActionIcons::PaintInto.
eng::Atlas& RaftControlsHud::Icons() {
    static eng::Atlas* atlas = [] {
        auto* a = new eng::Atlas("raft-controls", 512, 1024);
        eng::IconPainter ring(128, 128);
        ring.Circle(64, 64, 62, {0.1f, 0.15f, 0.2f, 0.35f}).Ring(64, 64, 60, 4, {1, 1, 1, 0.6f});
        ring.AddTo(*a, "stick-ring");
        eng::IconPainter thumb(64, 64);
        thumb.Circle(32, 32, 30, {0.95f, 0.95f, 0.95f, 0.8f}).Ring(32, 32, 28, 3, {0.3f, 0.4f, 0.5f, 0.8f});
        thumb.AddTo(*a, "stick-thumb");
        eng::IconPainter jump(80, 80);
        jump.Circle(40, 40, 38, {0.1f, 0.15f, 0.2f, 0.45f}).Ring(40, 40, 36, 3, {1, 1, 1, 0.7f});
        jump.Polygon({{40, 18}, {60, 42}, {48, 42}, {48, 60}, {32, 60}, {32, 42}, {20, 42}}, {1, 1, 1, 0.85f});
        jump.AddTo(*a, "jump");
        eng::IconPainter use(80, 80);
        use.Circle(40, 40, 38, {0.1f, 0.15f, 0.2f, 0.45f}).Ring(40, 40, 36, 3, {1.0f, 0.88f, 0.35f, 0.9f});
        use.AddTo(*a, "ring");
        eng::IconPainter plain(80, 80);
        plain.Circle(40, 40, 38, {0.1f, 0.15f, 0.2f, 0.45f}).Ring(40, 40, 36, 3, {1, 1, 1, 0.7f});
        plain.AddTo(*a, "button");
        eng::IconPainter hammer(64, 64);
        hammer.Line({20, 50}, {40, 22}, 7, {0.50f, 0.33f, 0.18f, 1}).Rect(26, 8, 30, 14, {0.45f, 0.48f, 0.54f, 1}, 3);
        hammer.AddTo(*a, "hammer");
        eng::IconPainter palm(64, 64);
        const eng::UIColor skin{0.98f, 0.82f, 0.66f, 1};
        palm.Rect(18, 24, 30, 30, skin, 10);
        // Four fingers, 8 units apart and 22 tall. The first starts at y 18 instead of 10, so it
        // ends at 40 while the others end at 32; all of them overlap the palm, which starts at y
        // 24, so no gap shows.
        for (float x : {19.0f, 27.0f, 35.0f, 43.0f}) palm.Rect(x, x == 19.0f ? 18.0f : 10.0f, 6, 22, skin, 3);
        palm.AddTo(*a, "palm");
        ActionIcons::PaintInto(*a);
        return a;
    }();
    return *atlas;
}

// Makes the whole widget tree first and stores the references in the component at the end. The
// button callbacks capture nothing and go through static functions, so none of them holds a
// pointer to this HUD.
RaftControlsHud* RaftControlsHud::Build(eng::World& w, eng::GameObject* player, eng::GameObject* camera) {
    eng::GameObject* root = w.CreateObject(ROOT);
    root->AddComponent<eng::UIRoot>();

    // Under every other screen: a panel far down so any dialog covers it.
    eng::GameObject* view = Make(w, VIEW, root);
    view->AddComponent<eng::UIPanel>()->SetDepth(-1000);
    view->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {0, 0});
    // Zero alpha keeps the surface unseen while the raycast target still lets it take presses. It
    // is centred and 4000 units wide, so it reaches 2000 units each way from the middle of the
    // screen.
    auto* surface = Sprite(view, "", {4000, 4000}, 0);
    surface->SetAlpha(0.0f);
    surface->SetRaycastTarget(true);
    auto* vc = view->AddComponent<ViewCtrl>();
    // Update passes these same two references to ViewCtrl::Turn for the pad and the captured
    // mouse, so every way of looking around moves the same player and camera.
    vc->Player = player;
    vc->Camera = camera;
    view->AddComponent<MouseMainAction>();

    eng::GameObject* stick = Make(w, JOYSTICK, root);
    stick->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomLeft, {110, -110});
    eng::GameObject* thumb = Make(w, "JoystickThumb", stick); // the first child
    Sprite(stick, "stick-ring", {140, 140}, 1)->SetRaycastTarget(true);
    Sprite(thumb, "stick-thumb", {60, 60}, 2);
    // Added last, once the ring and its thumb are both in place.
    stick->AddComponent<Joystick>();

    eng::GameObject* jump = Make(w, JUMP, root);
    jump->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-90, -100});
    Sprite(jump, "jump", {80, 80}, 1)->SetRaycastTarget(true);
    // Jumping answers the press, as soon as the finger lands; the build and use buttons wait for a
    // completed tap.
    jump->AddComponent<eng::UIButton>()->onPress.Add([](int) { OnJump(); });

    eng::GameObject* build = Make(w, BUILD, root);
    build->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::topRight, {-50, 50});
    Sprite(build, "button", {72, 72}, 1)->SetRaycastTarget(true);
    auto* hammer = Make(w, "BtnBuildGlyph", build)->AddComponent<eng::UISprite>();
    hammer->SetSprite(&Icons(), "hammer");
    hammer->SetSize({44, 44});
    hammer->SetDepth(2);
    build->AddComponent<eng::UIButton>()->onTap.Add([](int) { OnBuild(); });

    eng::GameObject* use = Make(w, USE, root);
    use->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-90, -200});
    Sprite(use, "ring", {80, 80}, 1)->SetRaycastTarget(true);
    auto* palm = Make(w, "BtnUseGlyph", use)->AddComponent<eng::UISprite>();
    palm->SetSprite(&Icons(), "palm");
    palm->SetSize({48, 48});
    palm->SetDepth(2);
    use->AddComponent<eng::UIButton>()->onTap.Add([](int) { OnUse(); });
    // Starts hidden. Show() never raises this button, because only the focus check in Update knows
    // whether there is a structure to use.
    use->transform().SetLocalScale(glm::vec3(0.0f));

    // The main action button left of the jump button, the second button above it.
    eng::GameObject* main = Make(w, MAIN, root);
    // The centre is 115 units left of the jump button's. With half widths of 52 and 40 that leaves
    // a gap of 23 units, which a larger size for either button would eat into.
    main->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-205, -100});
    Sprite(main, "btn-ring", {104, 104}, 1)->SetRaycastTarget(true);
    eng::GameObject* mainIcon = Make(w, "Icon", main);
    Sprite(mainIcon, "Icon_Hook", {72, 72}, 2);
    eng::GameObject* mainLit = Make(w, "CircleBlue", main);
    Sprite(mainLit, "btn-lit", {108, 108}, 3);
    auto* mainBtn = main->AddComponent<eng::UIButton>();
    // Press, release and tap are passed on separately, so ActionControls can treat holding the
    // button and tapping it differently.
    mainBtn->onPress.Add([](int) { ActionControls::MainPress(); });
    mainBtn->onRelease.Add([](int) { ActionControls::MainRelease(); });
    mainBtn->onTap.Add([](int) { ActionControls::MainTap(); });

    eng::GameObject* vice = Make(w, VICE, root);
    vice->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-300, -190});
    Sprite(vice, "btn-ring", {64, 64}, 1)->SetRaycastTarget(true);
    eng::GameObject* viceIcon = Make(w, "Icon", vice);
    Sprite(viceIcon, "TY_shou", {44, 44}, 2);
    vice->AddComponent<eng::UIButton>()->onTap.Add([](int) { ActionControls::ViceTap(); });

    eng::GameObject* power = Make(w, POWER, root);
    power->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-205, -168});
    Sprite(power, "power-back", {110, 12}, 1);
    eng::GameObject* powerFill = Make(w, "Fill", power);
    // The fill is 4 units smaller than its back in both directions, which leaves a 2 unit border
    // all round. Follow sets the fill amount from the action's power.
    auto* fillSprite = Sprite(powerFill, "power", {106, 8}, 2);
    fillSprite->SetType(eng::UISprite::type::filled);
    fillSprite->SetFillAmount(0.0f);

    eng::GameObject* cross = Make(w, CROSSHAIR, root);
    cross->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {0, 0});
    Sprite(cross, "crosshair", {24, 24}, 1);

    root->AddComponent<ActionControls>();
    // Created before the prompts because the loop below pushes each of them into its mPrompts
    // list.
    auto* hud = root->AddComponent<RaftControlsHud>();
    // The drowning cue, over the top of the view; hidden until the castaway is in the sea.
    eng::GameObject* drown = Make(w, DROWNING, root);
    drown->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::top, {0, 70});
    auto* drownText = drown->AddComponent<eng::UILabel>();
    drownText->SetFontSize(22);
    drownText->SetSize({360, 30});
    drownText->SetDepth(5);
    drownText->SetColor({1.0f, 0.55f, 0.5f, 1});
    drownText->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.9f});
    drown->AddComponent<UIText>()->Set(DROWNING_TEXT);
    eng::GameObject* drownBack = Make(w, "AirBack", drown);
    drownBack->transform().SetLocalPosition({0, 26, 0});
    Sprite(drownBack, "power-back", {220, 14}, 4);
    eng::GameObject* drownFill = Make(w, "Air", drownBack);
    // Borrows the power bar's pictures and tints the fill red. It is 216 by 10 in a back of 220 by
    // 14, so the same 2 unit border remains.
    auto* airSprite = Sprite(drownFill, "power", {216, 10}, 5);
    airSprite->SetType(eng::UISprite::type::filled);
    airSprite->SetColor({1.0f, 0.35f, 0.3f, 1});
    drown->transform().SetLocalScale(glm::vec3(0.0f));

    // Under each button, its control on the device used last (none on touch).
    using A = ControlAction::id;
    const std::pair<eng::GameObject*, A> prompts[] = {
        {jump, A::jump}, {build, A::build}, {use, A::use}, {main, A::main}, {vice, A::vice}};
    for (const auto& [button, action] : prompts) {
        eng::GameObject* g = Make(w, PROMPT, button);
        // Half the button's height plus 10 units puts the prompt just past its lower edge: 50
        // below the centre of the 80 unit jump button, 62 for the 104 unit main button. As a child
        // of the button, the prompt also vanishes when the button is scaled to zero.
        const float below = button->GetComponent<eng::UISprite>()->size().y * 0.5f + 10.0f;
        g->transform().SetLocalPosition({0, below, 0});
        auto* label = g->AddComponent<eng::UILabel>();
        label->SetFontSize(15);
        label->SetSize({110, 20});
        label->SetDepth(4);
        label->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f});
        // The words must not catch presses meant for what lies under them.
        label->SetRaycastTarget(false);
        // The label has no text yet; UpdatePrompts fills it in and hides it if the action has no
        // prompt.
        hud->mPrompts.push_back({g, action});
    }
    // The members are weak references, so code that reads them later has to check for null in case
    // the object has been destroyed.
    hud->mJoystickObj = stick;
    hud->mJumpObj = jump;
    hud->mViewObj = view;
    hud->mBuildObj = build;
    hud->mUseObj = use;
    hud->mMainObj = main;
    hud->mMainIcon = mainIcon;
    hud->mMainLit = mainLit;
    hud->mViceObj = vice;
    hud->mViceIcon = viceIcon;
    hud->mPowerObj = power;
    hud->mPowerFill = powerFill;
    hud->mCrossObj = cross;
    hud->mDrownObj = drown;
    hud->mDrownFill = drownFill;
    return hud;
}

ViewCtrl* RaftControlsHud::view() const {
    eng::GameObject* v = mViewObj.get();
    return v ? v->GetComponent<ViewCtrl>() : nullptr;
}

// Copies the current hub's action state onto the widgets, once for each frame in which the HUD is
// shown. It runs after Show(), which scales everything up alike, and so has the final say on which
// of these widgets stay visible in that frame.
void RaftControlsHud::Follow() {
    const ActionButtons* b = UIHub::Current().Buttons();
    auto scale = [](const eng::WeakRef<eng::GameObject>& g, bool on) {
        if (eng::GameObject* o = g.get()) o->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
    };
    auto sprite = [](const eng::WeakRef<eng::GameObject>& g) {
        eng::GameObject* o = g.get();
        return o ? o->GetComponent<eng::UISprite>() : nullptr;
    };
    // A hub without action buttons has nothing to aim or charge either, so the crosshair and the
    // power bar go too. The build button keeps the scale it already had.
    if (!b) {
        for (const auto* g : {&mMainObj, &mViceObj, &mPowerObj, &mCrossObj}) scale(*g, false);
        return;
    }
    const UIManager* ui = UIManager::Instance();
    // A UIManager may exist while another hub is the current one, so the addresses are compared
    // instead of only testing the instance for null.
    const bool hubHud = ui && &UIHub::Current() == ui;
    if (hubHud) {
        // The hub's own HUD has the buttons and the bar; the crosshair stays here.
        for (const auto* g : {&mMainObj, &mViceObj, &mPowerObj, &mBuildObj}) scale(*g, false);
        if (eng::UISprite* s = sprite(mCrossObj)) {
            const char* want = b->holo ? "crosshair-lit" : "crosshair";
            // The sprite is set only when the name differs, so an unchanged crosshair costs one
            // comparison a frame.
            if (s->spriteName() != want) s->SetSprite(&Icons(), want);
        }
        scale(mCrossObj, true);
        return;
    }
    scale(mBuildObj, true);
    // An idle main button (the hook out, the float flying) keeps its last icon.
    const bool touchMode = PointerCapture::TouchMode();
    scale(mMainObj, touchMode);
    // The Find check also keeps the last icon when the atlas has no picture of the requested name.
    if (eng::UISprite* s = sprite(mMainIcon); s && !b->icon().empty() && Icons().Find(b->icon()))
        if (s->spriteName() != b->icon()) s->SetSprite(&Icons(), b->icon());
    // The lit ring is a child of the main button, so outside touch mode it stays out of sight even
    // while highlighted.
    scale(mMainLit, b->highlighted());
    scale(mViceObj, touchMode && b->viceMode() != ActionButtons::vice_mode::idle);
    if (eng::UISprite* s = sprite(mViceIcon); s && !b->viceIcon().empty() && s->spriteName() != b->viceIcon())
        s->SetSprite(&Icons(), b->viceIcon());
    // Not tied to touch mode: a player with a captured mouse has no main button to see but still
    // needs the charge. Power above 1, say 1.3, shows as a full bar.
    scale(mPowerObj, b->power > 0.0f);
    if (eng::UISprite* s = sprite(mPowerFill)) s->SetFillAmount(std::min(b->power, 1.0f));
    if (eng::UISprite* s = sprite(mCrossObj)) {
        const char* want = b->holo ? "crosshair-lit" : "crosshair";
        if (s->spriteName() != want) s->SetSprite(&Icons(), want);
    }
    scale(mCrossObj, true);
}

// Shared by the on-screen button, the bound key and the pad's A; without a GameManager the press
// does nothing.
void RaftControlsHud::OnJump() {
    if (GameManager* gm = GameManager::Instance()) gm->Jump();
}

void RaftControlsHud::OnBuild() { UIHub::Current().StartBuild(); }

void RaftControlsHud::OnUse() {
    if (BuildMode* bm = BuildMode::Instance()) bm->UseStct();
}

void RaftControlsHud::Update() {
    // Shown while the castaway is in play (the start screen shows the raft without it),
    // and not while a screen such as the build screen has replaced it.
    GameManager* gm = GameManager::Instance();
    // Without a GameManager the HUD depends on sHubShown alone. With one, it must be ready and the
    // current hub's HUD visible as well.
    Show((!gm || (gm->ready() && UIHub::Current().HudVisible())) && sHubShown);
    // The pad walks a screen's buttons while one replaces the HUD, except while a piece
    // is in hand in build mode, where A settles it.
    BuildMode* building = BuildMode::Instance();
    const bool handHeld = building && building->InBuildView() && building->HasHand();
    eng::UIFocus::SetWanted(!mShown && !handHeld);
    // This call and the next must stay ahead of the early return: when the HUD is hidden, they are
    // what takes the drowning cue away and lets go of the captured pointer.
    ShowDrowning();
    PointerCapture::Update(mShown && gm && gm->started());
    if (!mShown) return;
    // While the player plays with the captured mouse the stick and the jump button step
    // aside (the keys keep driving them); the first finger brings them back.
    const bool touchMode = PointerCapture::TouchMode();
    for (eng::GameObject* g : {mJoystickObj.get(), mJumpObj.get()})
        if (g) g->transform().SetLocalScale(glm::vec3(touchMode ? 1.0f : 0.0f));
    Follow();
    using A = ControlAction::id;
    // Comes before MoveVector and PadLook are read below, so that both belong to this frame.
    GameInput::NewFrame();
    // The walk keys and the pad's left stick drive the on-screen stick while no finger does.
    if (eng::GameObject* s = mJoystickObj.get())
        if (auto* js = s->GetComponent<Joystick>()) js->KeyDrive(GameInput::MoveVector());
    // The right stick looks around as a drag on the view surface would.
    if (eng::GameObject* v = mViewObj.get())
        if (auto* view = v->GetComponent<ViewCtrl>()) {
            // The pad's right stick (frame time) and the captured mouse (its motion).
            const glm::vec2 mouse = PointerCapture::LookDegrees();
            // The mouse gives degrees, so each axis is divided by its rotation speed to match the
            // pad's units before the two are added. At sensitivity 1, 10 pixels to the right are
            // 1.5 degrees, which enter the sum as 1.5 / ROT_SPD_H.
            const glm::vec2 look = GameInput::PadLook(eng::Time::deltaTime()) +
                                   glm::vec2(mouse.x / Const::ROT_SPD_H, mouse.y / Const::ROT_SPD_V);
            // A still frame skips Turned() as well, so the view is told of a turn only when there
            // was one.
            if (look != glm::vec2(0.0f)) {
                ViewCtrl::Turn(view->Player.get(), view->Camera.get(), look);
                view->Turned();
            }
        }
    // Key and pad share one condition, so pressing both in the same frame makes a single jump.
    if (BindingStore::Pressed(A::jump) || eng::Input::GetPadButtonDown(eng::PadButton::A)) OnJump();
    // The use button while the focus check offers a structure.
    BuildMode* bm = BuildMode::Instance();
    const bool offered = bm && bm->HitTrans();
    UIManager* ui = UIManager::Instance();
    const bool hubHud = ui && &UIHub::Current() == ui; // its main button offers "use"
    if (eng::GameObject* u = mUseObj.get())
        u->transform().SetLocalScale(glm::vec3(offered && !hubHud && touchMode ? 1.0f : 0.0f));
    // The key and the pad's X depend only on a structure being offered, not on the button being
    // visible, so they also work with a captured mouse and under the hub's own HUD.
    if ((BindingStore::Pressed(A::use) || eng::Input::GetPadButtonDown(eng::PadButton::X)) && offered) OnUse();
    // Build and pause wait for the game to have started, which keeps these keys quiet on the start
    // screen.
    if (BindingStore::Pressed(A::build) && gm && gm->started()) OnBuild();
    if (eng::Input::GetPadButtonDown(eng::PadButton::Start) && gm && gm->started()) UIHub::Current().ShowPause();
    UpdatePrompts();
    // Past this point hubHud is true, which also means ui is not null, so the calls below use it
    // unchecked.
    if (!hubHud || !gm || !gm->started()) return;
    // The hub's own buttons: the bag (Tab, the pad's Y), crafting (C, the pad's view
    // button), eat or drink the selected item (F).
    if (BindingStore::Pressed(A::bag) || eng::Input::GetPadButtonDown(eng::PadButton::Y)) ui->OnBtnBagClick();
    if (BindingStore::Pressed(A::crafting) || eng::Input::GetPadButtonDown(eng::PadButton::Back)) ui->EnterBlue(0);
    if (BindingStore::Pressed(A::eat)) ui->EatSelected();
    if (BindingStore::Pressed(A::legend))
        if (UIMain* hud = ui->hud()) hud->legend()->Toggle();
}

void RaftControlsHud::UpdatePrompts() {
    // The prompts change only with the device, a binding or the language (a mouse
    // button's words).
    const eng::InputDevice device = eng::Input::LastDevice();
    // Packs two things into one number: the binding version doubled, with the lowest bit set for
    // English. Version 3 gives 7 in English and 6 otherwise, and version 4 gives 9 or 8, so no two
    // combinations collide.
    const unsigned version = BindingStore::version() * 2u + (Texts::Language() == Texts::lang::en ? 1u : 0u);
    // Runs every shown frame, so the labels are rebuilt only when the device or the packed version
    // has changed.
    if (device == mPromptDevice && version == mPromptVersion) return;
    mPromptDevice = device;
    mPromptVersion = version;
    for (const auto& [obj, action] : mPrompts)
        if (eng::GameObject* g = obj.get()) {
            const std::string text = InputPrompt::Label(action);
            g->GetComponent<eng::UILabel>()->SetText(text);
            g->transform().SetLocalScale(glm::vec3(text.empty() ? 0.0f : 1.0f));
        }
}

void RaftControlsHud::ShowDrowning() {
    // Minus one stands for "not drowning" and remains if the current hub is neither of the two
    // types asked below. Zero already counts as drowning, with the air still full.
    float ratio = -1.0f;
    if (const auto* log = dynamic_cast<const ScreenLog*>(&UIHub::Current())) ratio = log->drowning();
    else if (const auto* hub = dynamic_cast<const UIManager*>(&UIHub::Current())) ratio = hub->drowning();
    // Needs the HUD shown as well, so a screen that replaces it also hides the cue.
    const bool on = mShown && ratio >= 0.0f;
    sDrowningShown = on;
    if (eng::GameObject* d = mDrownObj.get()) d->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
    if (!on) return;
    // The words pulse faster as the air runs out.
    const float t = static_cast<float>(eng::Time::unscaledTime());
    // The alpha swings between 0.2 and 1.0. The speed rises from 3 radians a second at ratio 0,
    // about two seconds a pulse, to 9 at ratio 1, about 0.7 seconds. Unscaled time keeps it
    // pulsing at the same pace whatever the game's time scale.
    const float pulse = 0.6f + 0.4f * std::sin(t * (3.0f + 6.0f * std::clamp(ratio, 0.0f, 1.0f)));
    if (eng::GameObject* d = mDrownObj.get())
        if (auto* l = d->GetComponent<eng::UILabel>()) l->SetAlpha(pulse);
    if (eng::GameObject* f = mDrownFill.get())
        if (auto* s = f->GetComponent<eng::UISprite>()) s->SetFillAmount(std::clamp(1.0f - ratio, 0.0f, 1.0f));
}

// Acts only on a change, so calling it every frame costs nothing. When turned on it raises every
// widget listed below, and the rest of the same Update hides again those that the touch mode or
// the hub does not want.
void RaftControlsHud::Show(bool on) {
    if (on == mShown) return;
    mShown = on;
    // Hidden the toolkit's way: scaled to zero, still running, taking no touches.
    for (eng::GameObject* g : {mJoystickObj.get(), mJumpObj.get(), mViewObj.get(), mBuildObj.get(), mMainObj.get(),
                               mViceObj.get(), mPowerObj.get(), mCrossObj.get()})
        if (g) g->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
    if (!on)
        if (eng::GameObject* u = mUseObj.get()) u->transform().SetLocalScale(glm::vec3(0.0f));
    // Update stops driving the stick while the HUD is hidden, so a direction held at that moment
    // would stay on it; zero is sent once to let it go.
    if (!on)
        if (eng::GameObject* s = mJoystickObj.get())
            if (auto* js = s->GetComponent<Joystick>()) js->KeyDrive(glm::vec2(0.0f));
}
