// Input state: queued events applied once per world frame.
#include "engine/input/input.h"

#include "engine/core/world.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {
struct Event {
    bool isKey;
    Key key;
    bool down;
    int id;
    Touch::phase phase;
    glm::vec2 px;
};

struct State {
    glm::ivec2 window{800, 480};
    std::vector<Event> queue;
    std::vector<Touch> touches;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> down{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> up{};
    long appliedFrame = -1;
    glm::vec2 look{0.0f};
};

State& S() {
    static State s;
    return s;
}

long CurrentFrame() { return World::HasCurrent() ? World::Current().clock().frameCount : 0; }

std::size_t Index(Key k) { return static_cast<std::size_t>(k); }

void Apply() {
    State& s = S();
    // Last frame's ended touches leave; the others are stationary until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.touchPhase == Touch::phase::ended || t.touchPhase == Touch::phase::canceled;
    });
    for (Touch& t : s.touches) {
        t.touchPhase = Touch::phase::stationary;
        t.deltaPosition = {0, 0};
        t.refDelta = {0, 0};
    }
    s.down.fill(false);
    s.up.fill(false);
    s.look = {0, 0};
    std::vector<Event> later; // a touch that begins and ends in one frame ends in the next
    for (const Event& e : s.queue) {
        if (e.isKey) {
            std::size_t i = Index(e.key);
            if (e.down && !s.held[i]) s.down[i] = true;
            if (!e.down && s.held[i]) s.up[i] = true;
            s.held[i] = e.down;
            continue;
        }
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.id == e.id; });
        glm::vec2 ref = Input::WindowToReference(e.px);
        if (e.phase == Touch::phase::began) {
            if (it != s.touches.end()) s.touches.erase(it); // a lost end: start afresh
            Touch t;
            t.id = e.id;
            t.touchPhase = Touch::phase::began;
            t.position = e.px;
            t.refPosition = ref;
            s.touches.push_back(t);
            continue;
        }
        if (it == s.touches.end()) continue; // moves and ends of unknown touches are dropped
        if (e.phase != Touch::phase::moved && it->touchPhase == Touch::phase::began) {
            later.push_back(e);
            continue;
        }
        glm::vec2 d = e.px - it->position;
        glm::vec2 rd = ref - it->refPosition;
        it->deltaPosition += d;
        it->refDelta += rd;
        it->position = e.px;
        it->refPosition = ref;
        if (e.phase == Touch::phase::moved) {
            if (it->touchPhase != Touch::phase::began) it->touchPhase = Touch::phase::moved;
        } else {
            it->touchPhase = e.phase;
        }
    }
    s.queue = std::move(later);
}

void EnsureFrame() {
    State& s = S();
    long f = CurrentFrame();
    if (s.appliedFrame != f) {
        s.appliedFrame = f;
        Apply();
    }
}
} // namespace

void Input::SetWindowSize(int width, int height) { S().window = {std::max(width, 1), std::max(height, 1)}; }
glm::ivec2 Input::WindowSize() { return S().window; }

glm::vec2 Input::WindowToReference(const glm::vec2& px) {
    glm::vec2 w(S().window);
    float scale = std::min(w.x / kRefWidth, w.y / kRefHeight);
    glm::vec2 offset = (w - glm::vec2(kRefWidth, kRefHeight) * scale) * 0.5f;
    return (px - offset) / scale;
}

glm::vec2 Input::ReferenceToWindow(const glm::vec2& ref) {
    glm::vec2 w(S().window);
    float scale = std::min(w.x / kRefWidth, w.y / kRefHeight);
    glm::vec2 offset = (w - glm::vec2(kRefWidth, kRefHeight) * scale) * 0.5f;
    return ref * scale + offset;
}

void Input::PushTouch(int id, Touch::phase phase, const glm::vec2& windowPx) {
    if (!std::isfinite(windowPx.x) || !std::isfinite(windowPx.y)) return;
    S().queue.push_back({false, Key::Count, false, id, phase, windowPx});
}

void Input::InjectTouch(int id, Touch::phase phase, float refX, float refY) {
    PushTouch(id, phase, ReferenceToWindow({refX, refY}));
}

void Input::InjectKey(Key key, bool down) {
    if (key == Key::Count) return;
    S().queue.push_back({true, key, down, 0, Touch::phase::began, {}});
}

void Input::Reset() {
    State& s = S();
    glm::ivec2 w = s.window;
    s = State{};
    s.window = w;
}

void Input::NewFrame() {
    S().appliedFrame = CurrentFrame();
    Apply();
}

const std::vector<Touch>& Input::Touches() {
    EnsureFrame();
    return S().touches;
}

const Touch* Input::FindTouch(int id) {
    for (const Touch& t : Touches())
        if (t.id == id) return &t;
    return nullptr;
}

void Input::ClaimTouch(int id) {
    EnsureFrame();
    for (Touch& t : S().touches)
        if (t.id == id) t.claimed = true;
}

bool Input::GetKey(Key key) {
    EnsureFrame();
    return key != Key::Count && S().held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    EnsureFrame();
    return key != Key::Count && S().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    EnsureFrame();
    return key != Key::Count && S().up[Index(key)];
}

glm::vec2 Input::GetMoveVector() {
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

} // namespace eng
