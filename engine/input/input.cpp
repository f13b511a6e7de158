// Input state: queued events applied once per world frame.
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/input/scancode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace eng {
namespace {
// One flat record serves every kind of event; `what` decides which of the other fields mean
// anything. The Push methods fill the first seven fields by position and set the last three by
// name afterwards, so the order of the fields matters.
struct QueuedEvent {
    enum class kind { touch, key, text, wheel, button, pointer, motion, scancode, padButton, padAxis };
    kind what;
    Key key;
    bool down;
    int id;
    Touch::phase phase;
    glm::vec2 px;
    std::string text;
    float amount = 0.0f;                         // wheel notches
    MouseButton button = MouseButton::Count;     // mouse button events
    int code = 0;                                // scancode, pad button or pad axis
};

// Positions of the named keys, in enum order (0: none).
constexpr int kKeyCodes[] = {26, 4,  22, 7,  82, 81, 80, 79, 44, 41, 40, 68, 53, 225, 8, 20, 42,
                             75, 78, 43, 6,  9,  11, 21, 76, 5,  30, 31, 32, 33, 34, 35, 0};
// Only the length is checked. Inserting or moving a Key means making the same change at the same
// place in this table and in kKeyNames.
static_assert(std::size(kKeyCodes) == static_cast<std::size_t>(Key::Count), "one position per key");

// The named key at a position (the keypad's Enter and Android's back key read as their kin).
std::optional<Key> KeyAt(int code) {
    if (code == 88) return Key::Enter;
    if (code == 270) return Key::Escape;
    // Zero entries are skipped so that a key without a position can't be found by one. KeyAt(26)
    // matches index 0 and gives Key::W, while KeyAt(0) gives none.
    for (std::size_t i = 0; i < std::size(kKeyCodes); ++i)
        if (kKeyCodes[i] != 0 && kKeyCodes[i] == code) return static_cast<Key>(i);
    return std::nullopt;
}

constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
constexpr std::size_t kPadAxes = static_cast<std::size_t>(PadAxis::Count);

// Names by Key, in enum order.
constexpr const char* kKeyNames[] = {"w",      "a",         "s",         "d",      "up", "down",
                                     "left",   "right",     "space",     "escape", "return",
                                     "f11",    "backquote", "leftshift", "e",      "q",  "backspace",
                                     "pageup", "pagedown",  "tab",       "c",      "f",  "h",
                                     "r",      "delete",    "b",
                                     "1",      "2",         "3",         "4",      "5",  "6",
                                     "mouse-right"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count), "one name per key");

// Everything that Reset clears sits here. The held arrays, axes and mouse position carry over from
// frame to frame, while the down and up arrays and the per-frame sums are cleared at the start of
// each Apply.
struct State {
    // Matches the reference size, so one pixel equals one reference unit until SetWindowSize is
    // called.
    glm::ivec2 window{800, 480};
    std::vector<QueuedEvent> queue;
    std::vector<Touch> touches;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> down{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> up{};
    // Frame counts start from 0 when there is no world, so -1 makes the first read after start or
    // Reset apply the queue.
    long appliedFrame = -1;
    glm::vec2 look{0.0f};
    float wheel = 0.0f;
    std::array<bool, static_cast<std::size_t>(MouseButton::Count)> buttons{};
    glm::vec2 mouse{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 motion{0.0f}; // relative motion this frame
    bool captureWanted = false;
    bool captureRefused = false;
    // False until the first pointer or button event, so that the jump from the default (0, 0) to
    // the first real position isn't counted as movement.
    bool hasMouse = false;
    unsigned generation = 0; // bumped by Reset, so an apply interrupted by one stops
    bool keyboardCaptured = false;
    std::array<bool, Scancode::kCount> scHeld{};
    std::array<bool, Scancode::kCount> scDown{};
    std::array<bool, Scancode::kCount> scUp{};
    std::array<bool, static_cast<std::size_t>(MouseButton::Count)> buttonDown{};
    std::array<bool, static_cast<std::size_t>(MouseButton::Count)> buttonUp{};
    std::array<bool, kPadButtons> padHeld{};
    std::array<bool, kPadButtons> padDown{};
    std::array<bool, kPadButtons> padUp{};
    std::array<float, kPadAxes> axes{};
    int pads = 0;
    InputDevice device = InputDevice::keyboardMouse;
};

// Kept outside State, so Reset doesn't drop it; being a local static, it is built at first use.
std::function<std::string(int)>& Labeller() {
    static std::function<std::string(int)> l;
    return l;
}

// Also outside State, which is how the listener outlives a Reset.
Input::Listener& TheListener() {
    static Input::Listener l;
    return l;
}

// Reset assigns over this one object rather than replacing it, so a State& held during a listener
// call stays valid, but its contents may have changed.
State& S() {
    static State s;
    return s;
}

// Without a world the frame stays 0: after the first read, later reads apply nothing more until
// NewFrame, Reset or a world with another frame count comes along.
long CurrentFrame() { return World::HasCurrent() ? World::Current().clock().frameCount : 0; }

std::size_t Index(Key k) { return static_cast<std::size_t>(k); }

// The pointer goes into the vector and is good only until touches are added or erased. Null when
// no touch has the id.
Touch* Find(std::vector<Touch>& touches, int id) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
    return it == touches.end() ? nullptr : &*it;
}

// Tells the listener about a changed touch; a began one it takes becomes claimed. The
// listener may read Input (or reset it), so the touch is looked up again afterwards.
void Tell(int id, bool began) {
    const Input::Listener& l = TheListener();
    if (!l.touch) return;
    Touch* t = Find(S().touches, id);
    if (!t) return;
    // The listener gets a copy because a Reset inside the call would destroy the element it was
    // given.
    const Touch copy = *t;
    const bool taken = l.touch(copy);
    // The answer counts only for a began event; what the listener returns for moves and ends is
    // ignored.
    if (began && taken)
        if (Touch* again = Find(S().touches, id)) again->claimed = true;
}

// Rolls the state over to a new frame, then runs the queued events in order, telling the listener
// as it goes. Callers set appliedFrame first, so a listener that reads Input sees the state so far
// instead of starting a second Apply.
void Apply() {
    State& s = S();
    // Reset raises the counter in State, so comparing it with this copy shows whether a listener
    // has reset the input in the middle of the loop.
    const unsigned generation = s.generation;
    // Last frame's ended touches leave; the others are stationary until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.touchPhase == Touch::phase::ended || t.touchPhase == Touch::phase::canceled;
    });
    for (Touch& t : s.touches) {
        t.touchPhase = Touch::phase::stationary;
        t.deltaPosition = {0, 0};
        t.refDelta = {0, 0};
    }
    // Edges and sums belong to a single frame. The held arrays and axes are left alone, since a
    // key that sends no event is still in the state it was in.
    s.down.fill(false);
    s.up.fill(false);
    s.scDown.fill(false);
    s.scUp.fill(false);
    s.buttonDown.fill(false);
    s.buttonUp.fill(false);
    s.padDown.fill(false);
    s.padUp.fill(false);
    s.look = {0, 0};
    s.wheel = 0.0f;
    s.mouseDelta = {0, 0};
    s.motion = {0, 0};
    // The events are moved to a local vector because a listener may push new ones while the loop
    // runs, and growing the vector being walked would invalidate the iteration.
    std::vector<QueuedEvent> queue = std::move(s.queue);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before listeners
    // can add to it.
    s.queue.clear();
    std::vector<QueuedEvent> later; // a touch that begins and ends in one frame ends in the next
    for (const QueuedEvent& e : queue) {
        if (s.generation != generation) return; // reset by a listener: the rest is forgotten too
        if (e.what == QueuedEvent::kind::text) {
            // Text goes straight to the listener and leaves no state behind; without a text
            // listener it is dropped.
            if (TheListener().text) TheListener().text(e.text);
            continue;
        }
        if (e.what == QueuedEvent::kind::wheel) {
            s.wheel += e.amount;
            s.device = InputDevice::keyboardMouse;
            continue;
        }
        if (e.what == QueuedEvent::kind::motion) {
            s.motion += e.px;
            // A report of no movement doesn't count as using the mouse.
            if (e.px != glm::vec2(0.0f)) s.device = InputDevice::keyboardMouse;
            continue;
        }
        if (e.what == QueuedEvent::kind::button || e.what == QueuedEvent::kind::pointer) {
            // Differences add up over the frame: from 100, moves to 110 and then 105 give 10 - 5 =
            // 5, the net distance. Button events carry a position too and count the same way.
            if (s.hasMouse) s.mouseDelta += e.px - s.mouse;
            s.mouse = e.px;
            s.hasMouse = true;
            if (e.what == QueuedEvent::kind::button) {
                const std::size_t b = static_cast<std::size_t>(e.button);
                // Edges are set only when the held state changes, so a repeated press gives no
                // second edge. A press and release within one frame set both edges and leave the
                // button not held, so a quick click isn't lost.
                if (e.down && !s.buttons[b]) s.buttonDown[b] = true;
                if (!e.down && s.buttons[b]) s.buttonUp[b] = true;
                s.buttons[b] = e.down;
                if (e.down) s.device = InputDevice::keyboardMouse;
            }
            continue;
        }
        if (e.what == QueuedEvent::kind::padButton) {
            const std::size_t b = static_cast<std::size_t>(e.code);
            if (e.down && !s.padHeld[b]) s.padDown[b] = true;
            if (!e.down && s.padHeld[b]) s.padUp[b] = true;
            s.padHeld[b] = e.down;
            if (e.down) s.device = InputDevice::pad;
            continue;
        }
        if (e.what == QueuedEvent::kind::padAxis) {
            // An axis keeps its latest value until the next event, unlike the wheel, whose notches
            // are summed.
            s.axes[static_cast<std::size_t>(e.code)] = e.amount;
            // The magnitude is compared because sticks also go negative; small drift around the
            // centre must not switch the device.
            if (std::abs(e.amount) > Pad::kActiveThreshold) s.device = InputDevice::pad;
            continue;
        }
        if (e.what == QueuedEvent::kind::key || e.what == QueuedEvent::kind::scancode) {
            // Both kinds move the position and, where it has one, the named key.
            const int code = e.what == QueuedEvent::kind::key ? kKeyCodes[Index(e.key)] : e.code;
            // Position 0 has no slot of its own, so a named key without a position skips this
            // block and still moves its Key below.
            if (code > 0 && code < Scancode::kCount) {
                const std::size_t c = static_cast<std::size_t>(code);
                if (e.down && !s.scHeld[c]) s.scDown[c] = true;
                if (!e.down && s.scHeld[c]) s.scUp[c] = true;
                s.scHeld[c] = e.down;
            }
            if (e.down) s.device = InputDevice::keyboardMouse;
            // A key event uses its own name instead of looking it up by position, since KeyAt
            // can't find a key whose position is 0.
            const std::optional<Key> named = e.what == QueuedEvent::kind::key ? std::optional<Key>(e.key) : KeyAt(code);
            // A position with no named key ends here: it shows in the scancode arrays, but the key
            // listener doesn't hear it.
            if (!named) continue;
            std::size_t i = Index(*named);
            // Taken before held is overwritten; this is what keeps repeated presses from reaching
            // the listener.
            const bool changed = e.down != s.held[i];
            if (e.down && !s.held[i]) s.down[i] = true;
            if (!e.down && s.held[i]) s.up[i] = true;
            s.held[i] = e.down;
            // Called after the state is updated, so a listener that reads the key finds its new
            // value. It may also call Reset, which the check at the top of the loop catches.
            if (changed && TheListener().key) TheListener().key(*named, e.down);
            continue;
        }
        // Touch events are the one kind left at this point. The pointer must not be used after a
        // Tell, whose listener may change the vector.
        Touch* it = Find(s.touches, e.id);
        glm::vec2 ref = Input::WindowToReference(e.px);
        if (e.phase == Touch::phase::began) {
            // Negative ids are stand-ins (the pad's presses on a focused button): no device.
            if (e.id >= 0) s.device = e.id == 0 ? InputDevice::keyboardMouse : InputDevice::touch;
            if (it) {
                // A lost end: the old touch is cancelled, then it starts afresh.
                it->touchPhase = Touch::phase::canceled;
                // The listener hears the cancellation while the old touch is still in the list, as
                // Tell looks it up there.
                Tell(e.id, false);
                std::erase_if(s.touches, [&](const Touch& t) { return t.id == e.id; });
                // After a reset the list is new, and adding this touch would bring back input that
                // was just forgotten.
                if (s.generation != generation) return;
            }
            Touch t;
            t.id = e.id;
            t.touchPhase = Touch::phase::began;
            t.position = e.px;
            t.refPosition = ref;
            // The touch has to be in the list before Tell, which finds it by id and marks it
            // claimed if the listener takes it.
            s.touches.push_back(t);
            Tell(e.id, true);
            continue;
        }
        if (!it) continue; // moves and ends of unknown touches are dropped
        // Ending it now would overwrite began before any reader saw it. Held back, the end arrives
        // in the next Apply, where the touch has already become stationary and the test lets it
        // through.
        if (e.phase != Touch::phase::moved && it->touchPhase == Touch::phase::began) {
            later.push_back(e);
            continue;
        }
        glm::vec2 d = e.px - it->position;
        glm::vec2 rd = ref - it->refPosition;
        // Several moves in a frame add up. In a 1600 x 960 window (2 pixels per unit), x going
        // 100, 130, 150 gives a pixel delta of 50 and a reference delta of 25.
        it->deltaPosition += d;
        it->refDelta += rd;
        it->position = e.px;
        it->refPosition = ref;
        if (e.phase == Touch::phase::moved) {
            // A touch that begins and moves in one frame keeps began for that frame, though its
            // position and deltas are updated.
            if (it->touchPhase != Touch::phase::began) it->touchPhase = Touch::phase::moved;
        } else {
            // The ended or canceled touch stays in the list for the rest of the frame so readers
            // can see it; the next Apply removes it.
            it->touchPhase = e.phase;
        }
        Tell(e.id, false);
    }
    // Covers a reset during the last event, which the check at the top of the loop no longer
    // reaches. Held-back ends must not be written into the fresh state.
    if (s.generation != generation) return;
    // Events queued by the listener while applying run next frame, after the held-back ends.
    later.insert(later.end(), std::make_move_iterator(s.queue.begin()), std::make_move_iterator(s.queue.end()));
    s.queue = std::move(later);
}

// Each reader goes through here, so whichever comes first in a frame applies the queue and the
// rest find it done. Testing for a different frame rather than a later one also covers a new world
// whose count starts lower.
void EnsureFrame() {
    State& s = S();
    long f = CurrentFrame();
    if (s.appliedFrame != f) {
        // Must come before Apply: a listener that reads Input would otherwise enter Apply again.
        s.appliedFrame = f;
        Apply();
    }
}
} // namespace

// At least one pixel each way keeps PixelsPerUnit above zero, as the conversions divide by it.
void Input::SetWindowSize(int width, int height) { S().window = {std::max(width, 1), std::max(height, 1)}; }
glm::ivec2 Input::WindowSize() { return S().window; }

float Input::PixelsPerUnit() {
    const glm::vec2 w(S().window);
    // The smaller ratio lets the whole reference area fit. At 1280 x 720 the ratios are 1.6 and
    // 1.5, so the scale is 1.5 and ReferenceSize is about 853.3 x 480.
    return std::min(w.x / kRefWidth, w.y / kRefHeight);
}

glm::vec2 Input::ReferenceSize() { return glm::vec2(S().window) / PixelsPerUnit(); }

glm::vec2 Input::WindowToReference(const glm::vec2& px) { return px / PixelsPerUnit(); }

glm::vec2 Input::ReferenceToWindow(const glm::vec2& ref) { return ref * PixelsPerUnit(); }

void Input::PushTouch(int id, Touch::phase phase, const glm::vec2& windowPx) {
    // One NaN or infinite position would spread into the stored position and every delta taken
    // from it.
    if (!std::isfinite(windowPx.x) || !std::isfinite(windowPx.y)) return;
    S().queue.push_back({QueuedEvent::kind::touch, Key::Count, false, id, phase, windowPx, {}});
}

void Input::InjectTouch(int id, Touch::phase phase, float refX, float refY) {
    // Converted with the window size of this moment, then back with the size at Apply, so a resize
    // in between shifts the reference position. At 1280 x 720, (400, 240) becomes pixel (600,
    // 360).
    PushTouch(id, phase, ReferenceToWindow({refX, refY}));
}

void Input::InjectKey(Key key, bool down) {
    // Count is also the length of the key arrays, so letting it through would index one past their
    // end.
    if (key == Key::Count) return;
    S().queue.push_back({QueuedEvent::kind::key, key, down, 0, Touch::phase::began, {}, {}});
}

void Input::PushText(const std::string& utf8) {
    if (utf8.empty()) return;
    S().queue.push_back({QueuedEvent::kind::text, Key::Count, false, 0, Touch::phase::began, {}, utf8});
}

void Input::PushWheel(float notches) {
    // A turn of zero would add nothing but would still make the mouse the last device.
    if (!std::isfinite(notches) || notches == 0.0f) return;
    QueuedEvent e{QueuedEvent::kind::wheel, Key::Count, false, 0, Touch::phase::began, {}, {}};
    e.amount = notches;
    S().queue.push_back(std::move(e));
}

// Moves only the button arrays and the pointer. Key::MouseRight isn't touched here and has to be
// fed through InjectKey.
void Input::PushMouseButton(MouseButton button, bool down, const glm::vec2& windowPx) {
    if (button == MouseButton::Count || !std::isfinite(windowPx.x) || !std::isfinite(windowPx.y)) return;
    QueuedEvent e{QueuedEvent::kind::button, Key::Count, down, 0, Touch::phase::began, windowPx, {}};
    e.button = button;
    S().queue.push_back(std::move(e));
}

void Input::PushMouseMove(const glm::vec2& windowPx) {
    if (!std::isfinite(windowPx.x) || !std::isfinite(windowPx.y)) return;
    S().queue.push_back({QueuedEvent::kind::pointer, Key::Count, false, 0, Touch::phase::began, windowPx, {}});
}

void Input::PushMouseMotion(const glm::vec2& deltaPx) {
    if (!std::isfinite(deltaPx.x) || !std::isfinite(deltaPx.y)) return;
    S().queue.push_back({QueuedEvent::kind::motion, Key::Count, false, 0, Touch::phase::began, deltaPx, {}});
}

// The capture settings take effect at once instead of going through the queue.
void Input::SetPointerCaptureWanted(bool wanted) { S().captureWanted = wanted; }
bool Input::PointerCaptureWanted() { return S().captureWanted; }
bool Input::PointerCaptured() { return S().captureWanted && !S().keyboardCaptured && !S().captureRefused; }
void Input::SetPointerCaptureRefused(bool refused) { S().captureRefused = refused; }

glm::vec2 Input::GetMouseMotion() {
    EnsureFrame();
    // Motion is summed whether or not the pointer is captured; capture is tested when it is read.
    return PointerCaptured() ? S().motion : glm::vec2(0.0f);
}

void Input::PushScancode(int code, bool down) {
    if (code <= 0 || code >= Scancode::kCount) return;
    QueuedEvent e{QueuedEvent::kind::scancode, Key::Count, down, 0, Touch::phase::began, {}, {}};
    e.code = code;
    S().queue.push_back(std::move(e));
}

void Input::PushPadButton(PadButton button, bool down) {
    if (button == PadButton::Count) return;
    QueuedEvent e{QueuedEvent::kind::padButton, Key::Count, down, 0, Touch::phase::began, {}, {}};
    e.code = static_cast<int>(button);
    S().queue.push_back(std::move(e));
}

void Input::PushPadAxis(PadAxis axis, float value) {
    if (axis == PadAxis::Count || !std::isfinite(value)) return;
    QueuedEvent e{QueuedEvent::kind::padAxis, Key::Count, false, 0, Touch::phase::began, {}, {}};
    e.code = static_cast<int>(axis);
    // Sticks are limited to -1..1 and triggers to 0..1, so a trigger value of -0.3 is stored as 0
    // and a stick value of -1.2 as -1.
    e.amount = std::clamp(value, Pad::IsTrigger(axis) ? 0.0f : -1.0f, 1.0f);
    S().queue.push_back(std::move(e));
}

void Input::SetPadsConnected(int count) { S().pads = std::max(0, count); }
int Input::PadsConnected() { return S().pads; }

bool Input::GetScancode(int code) {
    EnsureFrame();
    // Keyboard capture hides the answer without clearing the state, so a key still held when the
    // capture ends reads as held again. The range test comes before the array is indexed.
    return code > 0 && code < Scancode::kCount && !S().keyboardCaptured && S().scHeld[static_cast<std::size_t>(code)];
}
bool Input::GetScancodeDown(int code) {
    EnsureFrame();
    return code > 0 && code < Scancode::kCount && !S().keyboardCaptured && S().scDown[static_cast<std::size_t>(code)];
}
bool Input::GetScancodeUp(int code) {
    EnsureFrame();
    return code > 0 && code < Scancode::kCount && !S().keyboardCaptured && S().scUp[static_cast<std::size_t>(code)];
}

std::optional<int> Input::ScancodePressed() {
    EnsureFrame();
    for (int c = 1; c < Scancode::kCount; ++c)
        if (S().scDown[static_cast<std::size_t>(c)]) return c;
    return std::nullopt;
}

int Input::ScancodeOf(Key key) { return key == Key::Count ? 0 : kKeyCodes[Index(key)]; }

void Input::SetScancodeLabeller(std::function<std::string(int)> labeller) { Labeller() = std::move(labeller); }

std::string Input::ScancodeLabel(int code) {
    if (Labeller()) {
        std::string l = Labeller()(code);
        // An empty answer from the labeller also falls back to the US label.
        if (!l.empty()) return l;
    }
    return Scancode::UsLabel(code);
}

bool Input::GetPadButton(PadButton button) {
    EnsureFrame();
    // Pad reads ignore keyboard capture, unlike the key reads.
    return button != PadButton::Count && S().padHeld[static_cast<std::size_t>(button)];
}
bool Input::GetPadButtonDown(PadButton button) {
    EnsureFrame();
    return button != PadButton::Count && S().padDown[static_cast<std::size_t>(button)];
}
bool Input::GetPadButtonUp(PadButton button) {
    EnsureFrame();
    return button != PadButton::Count && S().padUp[static_cast<std::size_t>(button)];
}
float Input::GetPadAxis(PadAxis axis) {
    EnsureFrame();
    return axis == PadAxis::Count ? 0.0f : S().axes[static_cast<std::size_t>(axis)];
}

glm::vec2 Input::GetPadStick(bool right) {
    const glm::vec2 raw = right ? glm::vec2(GetPadAxis(PadAxis::RightX), GetPadAxis(PadAxis::RightY))
                                : glm::vec2(GetPadAxis(PadAxis::LeftX), GetPadAxis(PadAxis::LeftY));
    // Both axes are shaped together as one vector, before the sign of y is turned.
    const glm::vec2 shaped = Pad::ShapeStick(raw);
    return {shaped.x, -shaped.y}; // pads report down as positive
}

float Input::GetPadTrigger(bool right) {
    return Pad::ShapeTrigger(GetPadAxis(right ? PadAxis::RightTrigger : PadAxis::LeftTrigger));
}

InputDevice Input::LastDevice() {
    EnsureFrame();
    return S().device;
}

bool Input::GetMouseButtonDown(MouseButton button) {
    EnsureFrame();
    return button != MouseButton::Count && S().buttonDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(MouseButton button) {
    EnsureFrame();
    return button != MouseButton::Count && S().buttonUp[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButton(MouseButton button) {
    EnsureFrame();
    // Mouse button and pointer reads aren't hidden by keyboard capture either.
    return button != MouseButton::Count && S().buttons[static_cast<std::size_t>(button)];
}

glm::vec2 Input::GetMouseDelta() {
    EnsureFrame();
    // Comes from successive absolute positions, separately from the relative motion that
    // GetMouseMotion returns.
    return S().mouseDelta;
}

glm::vec2 Input::MousePosition() {
    EnsureFrame();
    return S().mouse;
}

void Input::SetListener(Listener listener) { TheListener() = std::move(listener); }

const char* Input::KeyName(Key key) {
    return key == Key::Count ? "" : kKeyNames[Index(key)];
}

std::optional<Key> Input::KeyFromName(const std::string& name) {
    // The two aliases are tried first. Other names must match the table exactly, including case,
    // so "W" is not found.
    if (name == "enter") return Key::Enter;
    if (name == "`") return Key::Backquote;
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

std::string Input::KeyNames() {
    std::string out;
    for (const char* n : kKeyNames) out += (out.empty() ? "" : " ") + std::string(n);
    return out;
}

// Drops queued events as well as the state, and sends the listener no releases or cancellations.
// What must survive is copied out first and put back after the assignment.
void Input::Reset() {
    State& s = S();
    glm::ivec2 w = s.window;
    // Carried over and raised, as a fresh State would start again at 0 and an Apply in progress
    // might not notice the reset.
    const unsigned generation = s.generation + 1;
    const bool captured = s.keyboardCaptured; // the text field that holds it is still open
    const int pads = s.pads;                   // the controllers stay plugged in
    const bool wanted = s.captureWanted, refused = s.captureRefused; // the game's and the platform's say
    s = State{};
    s.window = w;
    s.pads = pads;
    s.captureWanted = wanted;
    s.captureRefused = refused;
    s.generation = generation;
    s.keyboardCaptured = captured;
}

void Input::Poll() { EnsureFrame(); }

void Input::NewFrame() {
    // Marks the frame as applied, so the next read in the same world frame doesn't run Apply again
    // and wipe the edges just set.
    S().appliedFrame = CurrentFrame();
    Apply();
}

const std::vector<Touch>& Input::Touches() {
    EnsureFrame();
    // A reference to the live list: the next Apply or Reset changes it, so copy a touch that has
    // to be kept.
    return S().touches;
}

const Touch* Input::FindTouch(int id) {
    for (const Touch& t : Touches())
        if (t.id == id) return &t;
    return nullptr;
}

void Input::ClaimTouch(int id) {
    EnsureFrame();
    // An unknown id changes nothing. No method takes a claim back; it goes when the touch is
    // removed.
    for (Touch& t : S().touches)
        if (t.id == id) t.claimed = true;
}

bool Input::IsClaimed(int id) {
    const Touch* t = FindTouch(id);
    return t && t->claimed;
}

bool Input::GetKey(Key key) {
    EnsureFrame();
    // Held state keeps following events during capture and is only hidden here, as with the
    // scancodes.
    return key != Key::Count && !S().keyboardCaptured && S().held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    EnsureFrame();
    return key != Key::Count && !S().keyboardCaptured && S().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    EnsureFrame();
    return key != Key::Count && !S().keyboardCaptured && S().up[Index(key)];
}

void Input::SetKeyboardCaptured(bool captured) { S().keyboardCaptured = captured; }
bool Input::keyboardCaptured() { return S().keyboardCaptured; }

glm::vec2 Input::GetMoveVector() {
    // Opposite keys cancel out, and W with Up counts once. W and D give (1, 1) with length 1.414,
    // scaled to about (0.707, 0.707). With no keys the length is 0 and the division is skipped.
    glm::vec2 v(0.0f);
    if (GetKey(Key::W) || GetKey(Key::Up)) v.y += 1.0f;
    if (GetKey(Key::S) || GetKey(Key::Down)) v.y -= 1.0f;
    if (GetKey(Key::D) || GetKey(Key::Right)) v.x += 1.0f;
    if (GetKey(Key::A) || GetKey(Key::Left)) v.x -= 1.0f;
    float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}

glm::vec2 Input::GetLookDelta() {
    glm::vec2 d(0.0f);
    for (const Touch& t : Touches())
        if (!t.claimed && t.touchPhase != Touch::phase::began) d += t.refDelta;
    return d;
}

float Input::GetWheel() {
    EnsureFrame();
    return S().keyboardCaptured ? 0.0f : S().wheel;
}

} // namespace eng
