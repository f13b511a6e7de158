// The pad's focus: candidates, moves, presses and the frame.
#include "engine/ui/ui_focus.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_drag_drop_item.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {
// Lets a pad or the arrow keys walk a focus over the buttons, toggles and drag items on screen and
// press them as a touch would. Update turns input into a direction for Move, and on A or Enter has
// Press inject a touch that the next Update ends. Move and Place choose from Candidates, and
// LateUpdate puts the frame round the result. The statics here live apart from the component, so
// SetWanted and SetKeysWanted work before Install.
WeakRef<GameObject>& Instance() {
    static WeakRef<GameObject> g;
    return g;
}
bool& Wanted() {
    static bool w = false;
    return w;
}
bool& KeysWanted() {
    static bool w = false;
    return w;
}
constexpr float kFrameThickness = 3.0f;
constexpr float kFramePad = 4.0f;
constexpr UIColor kFrameColor{1.0f, 0.85f, 0.25f, 1.0f};

// A button decides alone: a disabled one is refused even if the object also has a toggle or drag
// item.
bool Pressable(const GameObject& g) {
    if (const UIButton* b = g.GetComponent<UIButton>()) return b->isEnabled();
    return g.GetComponent<UIToggle>() || g.GetComponent<UIDragDropItem>();
}

bool IsUnder(const GameObject* g, const GameObject* ancestor) {
    for (const Transform* t = &g->transform(); t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

glm::vec2 CentreOf(const GameObject& g) {
    if (const UIWidget* w = g.GetComponent<UIWidget>()) return w->ScreenRect().center();
    const glm::vec3 p = g.transform().position();
    return {p.x, p.y};
}

// Where the focus starts on a screen: the button nearest its top-left corner, rows first.
GameObject* First(const std::vector<GameObject*>& all) {
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* g : all) {
        const glm::vec2 c = CentreOf(*g);
        // y counts double: (100, 40) scores 180 and beats (40, 100) at 240, yet (300, 40) at 380
        // loses to it. On a tie the earlier one in the list stays.
        const float score = 2.0f * c.y + c.x;
        if (score < bestScore) {
            bestScore = score;
            best = g;
        }
    }
    return best;
}
} // namespace

UIFocus* UIFocus::Install() {
    if (UIFocus* f = instance()) return f;
    if (!World::HasCurrent()) return nullptr;
    World& w = World::Current();
    GameObject* root = w.CreateObject("PadFocus");
    w.DontDestroyOnLoad(root);
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>()->SetDepth(90000); // over the screens, under the console
    Font* font = Font::Default();
    auto* focus = root->AddComponent<UIFocus>();
    for (int i = 0; i < 4; ++i) {
        GameObject* bar = w.CreateObject("PadFocusBar", root);
        auto* s = bar->AddComponent<UISprite>();
        if (font) s->SetSprite(&font->atlas(), ""); // a plain white square
        s->SetColor(kFrameColor);
        s->SetRaycastTarget(false);
        // Zero scale hides the bar and matches mShown starting false; ShowFrame acts on a change,
        // so the two must agree.
        bar->transform().SetLocalScale(glm::vec3(0.0f));
        focus->mBars.emplace_back(bar);
    }
    Instance() = root;
    return focus;
}

UIFocus* UIFocus::instance() {
    // The reference is weak: once the root is destroyed this gives null, and Install can build a
    // new focus.
    GameObject* g = Instance().get();
    return g ? g->GetComponent<UIFocus>() : nullptr;
}

void UIFocus::SetWanted(bool wanted) { Wanted() = wanted; }
void UIFocus::SetKeysWanted(bool wanted) { KeysWanted() = wanted; }

bool UIFocus::Active() const {
    if (Wanted() && Input::LastDevice() == InputDevice::pad) return true;
    return mKeys && KeysWanted() && Input::LastDevice() == InputDevice::keyboardMouse;
}

std::vector<GameObject*> UIFocus::Candidates() {
    UIRoot::LayoutAll();
    std::vector<UIDrawItem> items;
    UIRoot::CollectAll(items);
    std::vector<GameObject*> out;
    for (const UIDrawItem& it : items) {
        UIWidget* w = it.widget;
        GameObject& g = w->gameObject();
        if (!w->raycastTarget() || !Pressable(g)) continue;
        // The tested point is the centre of the visible part: a widget 60 high with its lower 20
        // clipped is tested 20 down, not 30.
        const UIRect r = w->ScreenRect().Intersect(it.clip);
        if (r.empty()) continue;
        // Only what a touch at its centre would reach: nothing under a dialog's cover.
        GameObject* hit = UICamera::HitTest(r.center());
        if (!hit || !(hit == &g || IsUnder(hit, &g))) continue;
        out.push_back(&g);
    }
    return out;
}

void UIFocus::Move(glm::vec2 dir) {
    const std::vector<GameObject*> all = Candidates();
    if (all.empty()) return;
    GameObject* cur = mFocus.get();
    // With no reachable focus to step from, the move is spent on entering the screen at First.
    if (!cur || std::find(all.begin(), all.end(), cur) == all.end()) {
        mFocus = First(all);
        return;
    }
    const glm::vec2 from = CentreOf(*cur);
    // dir must not be zero, as normalising divides by its length. At unit length, along and across
    // are distances in UI units.
    const glm::vec2 d = glm::normalize(dir);
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* g : all) {
        if (g == cur) continue;
        const glm::vec2 v = CentreOf(*g) - from;
        const float along = glm::dot(v, d);
        // Going down, d is (0, 1): a widget offset by (30, 40) has along 40, across 30 and score
        // 100, so one straight below at 90 wins.
        const float across = std::abs(v.x * d.y - v.y * d.x);
        // Not that way: behind, level with the focus, or far more aside than ahead.
        if (along <= 1.0f || across > 2.0f * along) continue;
        // Straight ahead beats off to the side: a cell below wins over one diagonally.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = g;
        }
    }
    if (best) mFocus = best;
}

void UIFocus::Press() {
    GameObject* g = mFocus.get();
    if (!g) return;
    // The point is kept so that the release lands where the press began, even if the widget moves
    // or dies in between.
    mPressAt = CentreOf(*g);
    Input::InjectTouch(kPadTouch, Touch::phase::began, mPressAt.x, mPressAt.y);
    mReleaseNext = true;
}

void UIFocus::Update() {
    // This comes before the Active check, so a started touch is ended even if the focus has just
    // been switched off.
    if (mReleaseNext) {
        // The tap's end, a frame after its start, as a quick tap of a finger.
        mReleaseNext = false;
        Input::InjectTouch(kPadTouch, Touch::phase::ended, mPressAt.x, mPressAt.y);
    }
    // The keyboard takes the focus with its first arrow key and gives it up to the mouse.
    const bool arrowDown = Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Left) ||
                           Input::GetKeyDown(Key::Right);
    // The mouse is tested before the arrows and wins when both happen in one frame. Losing
    // permission also clears mKeys, so a new arrow press is needed later.
    if (!KeysWanted()) mKeys = false;
    else if (Input::GetMouseButtonDown(MouseButton::Left) || Input::GetMouseButtonDown(MouseButton::Right) ||
             Input::GetMouseDelta() != glm::vec2(0.0f))
        mKeys = false;
    else if (arrowDown) mKeys = true;
    const bool pad = Wanted() && Input::LastDevice() == InputDevice::pad;
    if (!Active()) {
        // Forgetting the direction makes one still held on return count as new and move at once.
        mHeldDir = {0, 0};
        return;
    }
    glm::vec2 dir(0.0f);
    if (pad) {
        if (Input::GetPadButton(PadButton::DpadLeft)) dir.x -= 1;
        if (Input::GetPadButton(PadButton::DpadRight)) dir.x += 1;
        if (Input::GetPadButton(PadButton::DpadUp)) dir.y -= 1;
        if (Input::GetPadButton(PadButton::DpadDown)) dir.y += 1;
    } else {
        if (Input::GetKey(Key::Left)) dir.x -= 1;
        if (Input::GetKey(Key::Right)) dir.x += 1;
        if (Input::GetKey(Key::Up)) dir.y -= 1;
        if (Input::GetKey(Key::Down)) dir.y += 1;
    }
    if (pad && dir == glm::vec2(0.0f)) {
        // The stick counts when the d-pad is idle. (0.6, 0.5) is about 0.78 long, passes the 0.5
        // dead zone and becomes right. Its y grows upward, so the sign flips for the UI.
        const glm::vec2 stick = Input::GetPadStick(false);
        if (glm::length(stick) > 0.5f) {
            // The stick's main direction only, so a slightly crooked push goes straight.
            dir = std::abs(stick.x) > std::abs(stick.y) ? glm::vec2(stick.x > 0 ? 1 : -1, 0)
                                                        : glm::vec2(0, stick.y > 0 ? -1 : 1);
        }
    }
    // Unscaled time keeps the repeat going while the game's clock is slowed or stopped.
    const float dt = Time::unscaledDeltaTime();
    if (dir == glm::vec2(0.0f)) {
        mHeldDir = dir;
    } else if (dir != mHeldDir) {
        mHeldDir = dir;
        mHeldFor = 0;
        mNextRepeat = kRepeatDelay;
        Move(dir);
    } else {
        mHeldFor += dt;
        // A held direction moves at once, then after about 0.35, 0.5 and 0.65 seconds, with at
        // most one move per frame.
        if (mHeldFor >= mNextRepeat) {
            mNextRepeat += kRepeatInterval;
            Move(dir);
        }
    }
    if (pad ? Input::GetPadButtonDown(PadButton::A) : Input::GetKeyDown(Key::Enter)) {
        // With no focus, Move picks First whatever the direction; if nothing is reachable, Press
        // returns without a touch.
        if (!mFocus) Move({0, 1});
        Press();
    }
}

void UIFocus::LateUpdate() { Place(); }

void UIFocus::Place() {
    const bool active = Active();
    GameObject* g = mFocus.get();
    if (active && !g) {
        // A screen came up: the focus starts on its first button.
        const std::vector<GameObject*> all = Candidates();
        if (!all.empty()) mFocus = g = First(all);
    }
    const UIWidget* w = g ? g->GetComponent<UIWidget>() : nullptr;
    const UIRect r = w ? w->ScreenRect() : UIRect{};
    const bool on = active && w && !r.empty() && r.w > 0;
    ShowFrame(on);
    if (!on) return;
    // A widget at (100, 50) sized 80 by 40 gives an outer frame at (96, 46) sized 88 by 48; the
    // bottom bar starts at y 91.
    const float x = r.x - kFramePad, y = r.y - kFramePad, fw = r.w + 2 * kFramePad, fh = r.h + 2 * kFramePad;
    const UIRect sides[4] = {{x, y, fw, kFrameThickness},
                             {x, y + fh - kFrameThickness, fw, kFrameThickness},
                             {x, y, kFrameThickness, fh},
                             {x + fw - kFrameThickness, y, kFrameThickness, fh}};
    for (int i = 0; i < 4 && i < static_cast<int>(mBars.size()); ++i) {
        GameObject* bar = mBars[i].get();
        if (!bar) continue;
        auto* s = bar->GetComponent<UISprite>();
        s->SetSize({sides[i].w, sides[i].h});
        const glm::vec2 c = sides[i].center();
        bar->transform().SetPosition({c.x, c.y, 0});
    }
}

void UIFocus::ShowFrame(bool on) {
    if (on == mShown) return;
    mShown = on;
    for (auto& b : mBars)
        if (GameObject* bar = b.get()) bar->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
}

void UIFocus::OnDestroy() {
    // Clears the shared reference just when it points here, so another instance's stays.
    if (Instance().get() == &gameObject()) Instance() = WeakRef<GameObject>();
}

} // namespace eng
