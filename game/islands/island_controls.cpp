// Island control widgets and their keyboard and mouse drive.
#include "game/islands/island_controls.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/item_type.h"
#include "game/core/player/new_joystick.h"
#include "game/core/player/new_view_ctrl.h"
#include "game/core/player/player_motor.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/islands/game_model.h"
#include "game/islands/island_hud.h"
#include "game/islands/island_stand_in_hud.h"
#include "game/islands/ui_explore.h"
#include "game/ui/pointer_capture.h"
#include "game/ui/raft_controls_hud.h"

namespace {

// English: "Cannot be used on the island!"
constexpr const char* NOT_ON_ISLAND = "不能在岛上使用 !";

// The view surface: drags turn the view, a tap (the mouse's left click) is the main button.
class IslandView : public NewViewCtrl {
public:
    void OnPress(const eng::UITouch& t) override {
        // The base class comes first so that the drag is tracked as usual; capturing the pointer
        // is an extra for the mouse.
        NewViewCtrl::OnPress(t);
        if (t.id == 0) PointerCapture::ClickedIn(); // the mouse's click into the game
    }
    void OnTap(const eng::UITouch&) override { IslandControls::OnMain(); }
};

eng::UISprite* Sprite(eng::GameObject* g, const char* sprite, glm::vec2 size, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&RaftControlsHud::Icons(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}

// Shows or hides by scale and leaves the object active, so its components keep running. A widget
// that is gone is skipped.
void Scale(const eng::WeakRef<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.get()) o->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
}

} // namespace

// Builds the whole widget tree in code under one UI root, wires it to the motor and hands the
// parts that change to the IslandControls component, whose Update shows, hides and redraws them.
// The buttons reach the game through the static OnMain and OnPickup, so they need no pointer to
// the controller.
IslandControls* IslandControls::Build(eng::World& w, PlayerMotor* motor) {
    eng::GameObject* root = w.CreateObject(ROOT);
    root->AddComponent<eng::UIRoot>();

    eng::GameObject* view = w.CreateObject("ViewSurface", root);
    // The very low depth puts the view surface behind the other widgets, so a touch on the stick
    // or a button goes to them and only the rest turns the view.
    view->AddComponent<eng::UIPanel>()->SetDepth(-1000);
    view->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {0, 0});
    auto* surface = Sprite(view, "", {4000, 4000}, 0);
    // Fully transparent but still a raycast target: it draws nothing and only catches touches. Its
    // size is far beyond the screen so that no edge is left uncovered.
    surface->SetAlpha(0.0f);
    surface->SetRaycastTarget(true);
    auto* vc = view->AddComponent<IslandView>();

    eng::GameObject* stick = w.CreateObject("Joystick", root);
    stick->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomLeft, {110, -110});
    eng::GameObject* thumb = w.CreateObject("JoystickThumb", stick);
    Sprite(stick, "stick-ring", {140, 140}, 1)->SetRaycastTarget(true);
    Sprite(thumb, "stick-thumb", {60, 60}, 2);
    auto* js = stick->AddComponent<NewJoystick>();

    eng::GameObject* jump = w.CreateObject("JumpButton", root);
    jump->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-90, -100});
    Sprite(jump, "jump", {80, 80}, 1)->SetRaycastTarget(true);

    eng::GameObject* main = w.CreateObject("BtnMain", root);
    main->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-205, -100});
    Sprite(main, "btn-ring", {104, 104}, 1)->SetRaycastTarget(true);
    eng::GameObject* mainIcon = w.CreateObject("Icon", main);
    Sprite(mainIcon, "TY_shou", {72, 72}, 2);
    // Lies over the ring (depth 1) and the icon (depth 2); Update scales it in when the button has
    // something to act on.
    eng::GameObject* lit = w.CreateObject("CircleBlue", main);
    Sprite(lit, "btn-lit", {108, 108}, 3);
    main->AddComponent<eng::UIButton>()->onTap.Add([](int) { OnMain(); });

    eng::GameObject* pickup = w.CreateObject("BtnPickup", root);
    pickup->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::bottomRight, {-300, -190});
    Sprite(pickup, "btn-ring", {64, 64}, 1)->SetRaycastTarget(true);
    Sprite(w.CreateObject("Icon", pickup), "TY_shou", {44, 44}, 2);
    pickup->AddComponent<eng::UIButton>()->onTap.Add([](int) { OnPickup(); });

    eng::GameObject* cross = w.CreateObject("Crosshair", root);
    cross->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {0, 0});
    Sprite(cross, "crosshair", {24, 24}, 1);

    // Without a motor the widgets are still built, but the stick, the view and the jump button
    // move nothing.
    if (motor) {
        // The motor can go before the widgets do, so each handler checks a weak reference. It is
        // held as a Component; the casts back are valid because it was made from a PlayerMotor.
        eng::WeakRef<eng::Component> m(motor);
        js->ThumbDrag.Add([m](glm::vec2 d) {
            if (auto* pm = static_cast<PlayerMotor*>(m.get())) pm->Move(d);
        });
        vc->ViewDrag.Add([m](glm::vec2 d) {
            if (auto* pm = static_cast<PlayerMotor*>(m.get())) pm->RotateView(d);
        });
        // Jumps on the press, while the main and pick-up buttons wait for the full tap.
        jump->AddComponent<eng::UIButton>()->onPress.Add([m](int) {
            if (auto* pm = static_cast<PlayerMotor*>(m.get())) pm->Jump();
        });
    }

    auto* c = root->AddComponent<IslandControls>();
    c->mStick = stick;
    c->mJump = jump;
    c->mMain = main;
    c->mMainIcon = mainIcon;
    c->mMainLit = lit;
    c->mPickup = pickup;
    c->mCross = cross;
    return c;
}

void IslandControls::OnMain() {
    IslandStandInHud& hud = IslandStandInHud::Get();
    if (&IslandHud::Current() == &hud && hud.openShown()) {
        hud.GotoSail();
        return;
    }
    if (GameModel* gm = GameModel::Instance()) gm->OnUseTool();
}

void IslandControls::OnPickup() {
    if (GameModel* gm = GameModel::Instance()) gm->Pickup();
}

// An empty slot does nothing. The cup, hook and fishing rod are refused with a message before the
// type check; other items that are not tools are passed over in silence.
void IslandControls::SelectSlot(int slot) {
    const auto& item = NewInvStore::GetBagItem(slot);
    if (!item) return;
    const int iid = item->iid;
    if (iid == Iid::CUP || iid == Iid::HOOK || iid == Iid::FISHING_ROD) {
        IslandHud::Current().ShowHint(NOT_ON_ISLAND);
        return;
    }
    if (ItemStore::GetItem(iid).type != ItemType::TOOL) return;
    // Goes through the HUD, as Start of the controller does, and not directly to
    // GameModel::UseTool.
    IslandHud::Current().ReuseTool(iid);
}

// Runs each frame: first the pointer and the look, then the keys, then the widgets, so the icons
// drawn last already reflect a tool taken in the same frame.
void IslandControls::Update() {
    // The captured mouse looks around (the pointer is held while nothing covers the island:
    // the sea chart wants it).
    PointerCapture::Update(UIExplore::Current() == nullptr);
    const bool touch = PointerCapture::TouchMode();
    for (const auto* g : {&mStick, &mJump, &mMain}) Scale(*g, touch);
    // The keys walk the castaway as the stick would.
    if (auto* motor = world().FindObjectOfType<PlayerMotor>()) {
        const glm::vec2 deg = PointerCapture::LookDegrees();
        // The motor takes drag units, so the degrees are divided by its speeds: 6 degrees at speed
        // 0.2 are passed on as 30. The check for positive speeds also keeps the division from
        // zero.
        if (deg != glm::vec2(0.0f) && motor->HRotateSpeed > 0.0f && motor->VRotateSpeed > 0.0f)
            motor->RotateView({deg.x / motor->HRotateSpeed, deg.y / motor->VRotateSpeed});
        const glm::vec2 keys = eng::Input::GetMoveVector();
        // After the keys are released Move is called once more with zero, which stops the walk.
        // After that it is left alone, as a zero sent every frame would override the joystick.
        if (keys != glm::vec2(0.0f) || mKeyMoving) motor->Move(keys);
        mKeyMoving = keys != glm::vec2(0.0f);
        if (eng::Input::GetKeyDown(eng::Key::Space)) motor->Jump();
    }
    const bool right = eng::Input::GetMouseButton(eng::MouseButton::Right);
    // Acts on the change from up to down only, so holding the button picks up once.
    if (right && !mRightWasDown) OnPickup();
    mRightWasDown = right;
    static const eng::Key nums[] = {eng::Key::Num1, eng::Key::Num2, eng::Key::Num3,
                                    eng::Key::Num4, eng::Key::Num5, eng::Key::Num6};
    for (int i = 0; i < 6; ++i)
        if (eng::Input::GetKeyDown(nums[i])) SelectSlot(i);
    const float wheel = eng::Input::GetWheel();
    if (wheel != 0.0f) {
        // Steps round the six slots: wheel down adds 1, wheel up adds 5, which is one back without
        // going negative. From 5 down gives 0, from 0 up gives 5. The starting -1 counts as 0, so
        // the first step down takes slot 1.
        mSlot = ((mSlot < 0 ? 0 : mSlot) + (wheel < 0.0f ? 1 : 5)) % 6;
        SelectSlot(mSlot);
    }
    IslandStandInHud& hud = IslandStandInHud::Get();
    if (eng::Input::GetKeyDown(eng::Key::E) && hud.openShown()) hud.GotoSail();
    // The buttons follow the controller and the stand-in HUD's state.
    GameModel* gm = GameModel::Instance();
    const int tool = gm ? gm->toolId() : 0;
    if (eng::GameObject* icon = mMainIcon.get())
        if (auto* s = icon->GetComponent<eng::UISprite>()) {
            // The hand icon stands for both the bare hand and the sea chart at the boat, as the
            // boat goes before the tool in OnMain too.
            const std::string want = hud.openShown() || tool == 0 ? std::string("TY_shou") : ItemStore::GetItem(tool).icon;
            // The sprite is set only on a change, and only if the atlas has it; for a tool without
            // an icon there the last one stays.
            if (s->spriteName() != want && RaftControlsHud::Icons().Find(want)) s->SetSprite(&RaftControlsHud::Icons(), want);
        }
    Scale(mMainLit, hud.holo() || hud.openShown());
    // With mouse and keys this button stays hidden even when there is something to pick up, as the
    // right mouse button does its work.
    Scale(mPickup, touch && hud.pickupShown());
    if (eng::GameObject* c = mCross.get())
        if (auto* s = c->GetComponent<eng::UISprite>()) {
            const char* want = hud.holo() ? "crosshair-lit" : "crosshair";
            if (s->spriteName() != want) s->SetSprite(&RaftControlsHud::Icons(), want);
        }
}
