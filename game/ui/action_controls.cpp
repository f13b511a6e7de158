// Action buttons from the on-screen buttons, the mouse and the keys.
#include "game/ui/action_controls.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/game_input.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/xp_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/build/build_mode.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/pointer_capture.h"

#include <cmath>

namespace {
ActionButtons* Buttons() { return UIHub::Current().Buttons(); }
double Now() { return eng::Time::time(); }

using A = ControlAction::id;
constexpr A kSlotActions[] = {A::slot1, A::slot2, A::slot3, A::slot4, A::slot5, A::slot6};
const eng::InputBinding kLeftButton = eng::InputBinding::Mouse(eng::MouseButton::Left);
const eng::InputBinding kRightButton = eng::InputBinding::Mouse(eng::MouseButton::Right);

// The main action's key when it is bound to one: the left button is the pointer, which
// the view surface's own touch path (MouseMainAction) reads.
bool MainKeyPressed() {
    for (const eng::InputBinding& b : BindingStore::Get(A::main))
        if (!(b == kLeftButton) && b.Pressed()) return true;
    return false;
}
bool MainKeyReleased() {
    for (const eng::InputBinding& b : BindingStore::Get(A::main))
        if (!(b == kLeftButton) && b.Released()) return true;
    return false;
}
} // namespace

void ActionControls::Execute(const ActionButtons::Action& a) {
    using kind = ActionButtons::Action::kind;
    GameManager* gm = GameManager::Instance();
    if (!gm || a.what == kind::none) return;
    switch (a.what) {
    case kind::charge_hook:
        gm->PlayAnim(Anim::TFORCE);
        SoundManager::PlaySound(Sound::ACC);
        break;
    case kind::charge_rod: gm->PlayAnim(Anim::FFORCE); break;
    case kind::throw_hook:
        SoundManager::MuteSound(Sound::ACC);
        gm->Throw(a.duration);
        break;
    case kind::cast: gm->Fishing(a.duration); break;
    case kind::pull: gm->Pull(); break;
    case kind::collect_fish: gm->CollectFish(); break;
    case kind::use_tool: gm->OnToolClick(a.iid); break;
    case kind::use_stct:
        if (BuildMode* bm = BuildMode::Instance()) bm->UseStct();
        break;
    case kind::pick_up: gm->PickUp(); break;
    case kind::cancel:
        gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::CANCEL)));
        gm->InitHook();
        break;
    case kind::none: break;
    }
}

void ActionControls::MainPress() {
    if (ActionButtons* b = Buttons()) Execute(b->Press(Now()));
}
void ActionControls::MainRelease() {
    if (ActionButtons* b = Buttons()) Execute(b->Release(Now()));
}
void ActionControls::MainTap() {
    if (ActionButtons* b = Buttons()) Execute(b->Tap());
}
void ActionControls::ViceTap() {
    if (ActionButtons* b = Buttons()) Execute(b->ViceTap());
}
void ActionControls::CancelPress() {
    if (ActionButtons* b = Buttons()) Execute(b->CancelPress());
}

bool ActionControls::SelectSlot(int index) {
    if (index < 0 || index >= NewInvStore::QUICK_BAR) return false;
    sSlot = index;
    const auto& item = NewInvStore::GetBagItem(index);
    if (!item) return false;
    UIHub::Current().OnItemClick(index, item->iid, true);
    return true;
}

void ActionControls::Update() {
    ActionButtons* b = Buttons();
    if (!b) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->ready()) return;
    float fill = -1.0f;
    Execute(b->Hold(Now(), fill));
    if (fill >= 0.0f) UIHub::Current().SetPgsFillAmount(fill);

    for (int i = 0; i < NewInvStore::QUICK_BAR; ++i)
        if (BindingStore::Pressed(kSlotActions[i])) SelectSlot(i);
    const float wheel = eng::Input::GetWheel();
    // Up (or the left bumper) picks the slot to the left, down (the right bumper) the
    // one to the right, round the bar.
    int step = wheel > 0.0f ? -1 : wheel < 0.0f ? 1 : 0;
    if (eng::Input::GetPadButtonDown(eng::PadButton::LeftShoulder)) step = -1;
    if (eng::Input::GetPadButtonDown(eng::PadButton::RightShoulder)) step = 1;
    if (step != 0) {
        const int from = sSlot < 0 ? 0 : sSlot;
        SelectSlot(((from + step) % NewInvStore::QUICK_BAR + NewInvStore::QUICK_BAR) % NewInvStore::QUICK_BAR);
    }
    // The main action held on the right trigger or a bound key charges like the button.
    if (GameInput::TriggerPressed(true) || MainKeyPressed()) MainPress();
    else if (GameInput::TriggerReleased(true) || MainKeyReleased()) MainRelease();
    const bool viceByMouse = BindingStore::BoundTo(A::vice, kRightButton) && eng::Input::GetKeyDown(eng::Key::MouseRight);
    if (BindingStore::Pressed(A::vice) || viceByMouse || GameInput::TriggerPressed(false)) ViceTap();
}

void MouseMainAction::OnPress(const eng::UITouch& t) {
    if (t.id != MOUSE) return;
    // A click into the game takes the pointer for mouse-look (and acts as well: a short
    // click with the hook throws nothing).
    PointerCapture::PressBegan();
    PointerCapture::ClickedIn();
    if (!BindingStore::BoundTo(A::main, kLeftButton)) return;
    mHeld = true;
    ActionControls::MainPress();
}

void MouseMainAction::OnDrag(const eng::UITouch& t) {
    if (t.id != MOUSE || !mHeld || !t.dragged) return;
    ActionControls::CancelPress();
}

void MouseMainAction::Update() {
    // The press that captured the pointer and then moved it is a look-around drag too, as
    // if the pointer had stayed free.
    if (mHeld && PointerCapture::PressDragged()) ActionControls::CancelPress();
}

void MouseMainAction::OnRelease(const eng::UITouch& t, eng::GameObject*) {
    if (t.id != MOUSE) return;
    PointerCapture::PressEnded();
    if (!mHeld) return;
    mHeld = false;
    if (PointerCapture::PressDragged()) ActionControls::CancelPress();
    else ActionControls::MainRelease();
}

void MouseMainAction::OnTap(const eng::UITouch& t) {
    if (t.id != MOUSE || !BindingStore::BoundTo(A::main, kLeftButton)) return;
    if (PointerCapture::PressDragged()) return; // a look-around drag swings no tool
    ActionControls::MainTap();
}
