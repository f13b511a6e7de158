// Monkey mode: the seeded chooser and the per-frame player of its actions.
#include "engine/app/monkey.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

namespace eng {
namespace {

// splitmix64: small, fast and the same on every platform (the standard distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : mState(seed) {}
    std::uint64_t Next() {
        // The state moves by an odd constant before mixing, so a seed of 0 works like any other.
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Real() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Real(); }
    // For n of 0 or less nothing is drawn, so the sequence does not advance.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t mState;
};

// Count stays last: it sizes the names, the weights and the counters. A new kind needs an entry in
// both tables at the same position; a missing name would be a null pointer and a missing weight
// would mean the kind is never chosen.
enum class Kind { Tap, WidgetTap, Hold, Drag, RightDrag, Pinch, Key, KeyHold, Wheel, BackOut, Count };
constexpr std::array<const char*, static_cast<int>(Kind::Count)> kKindNames = {
    "tap", "widgetTap", "hold", "drag", "rightDrag", "pinch", "key", "keyHold", "wheel", "backOut"};
// Relative weights of the kinds, in Kind's order.
constexpr std::array<int, static_cast<int>(Kind::Count)> kWeights = {20, 26, 10, 12, 4, 3, 13, 8, 4, 3};
// A back-out: Escape two or three times, each press this far apart (screens ignore a back
// key in their first moments, as they ignore early taps), as a player leaves nested screens.
constexpr double kBackOutGap = 1.0;

// Every key a player may press, less the console's (backquote) and the window's (F11).
constexpr std::array<Key, 26> kTapKeys = {Key::W,      Key::A,         Key::S,     Key::D,      Key::Up,
                                          Key::Down,   Key::Left,      Key::Right, Key::Space,  Key::Escape,
                                          Key::Enter,  Key::LeftShift, Key::E,     Key::Q,      Key::Backspace,
                                          Key::PageUp, Key::PageDown,  Key::R,     Key::Delete, Key::B,
                                          Key::Num1,   Key::Num2,      Key::Num3,  Key::Num4,   Key::Num5,
                                          Key::Num6};
constexpr std::array<Key, 10> kHoldKeys = {Key::W,    Key::A,     Key::S,     Key::D,     Key::Up,
                                           Key::Down, Key::Left,  Key::Right, Key::Space, Key::MouseRight};

// Alternates between one action and a random pause, advanced once per frame by the preFrame hook.
// Input is thus injected before the world updates in that frame. Choose sets up the action fields,
// Step plays them until it returns false, and every random number passes through Pick or PickBelow
// so that the hash covers the run's choices.
class Player {
public:
    Player(Application& app, std::uint64_t seed) : mApp(app), mSeed(seed), mRng(seed) {}

    void Start() {
        // The hook holds this, so the Player must stay at one address and Stop must run before it
        // is destroyed; Detach does so.
        mToken = mApp.preFrame.Add([this](float dt) { Frame(dt); });
        Sample();
    }
    void Stop() {
        if (mToken) mApp.preFrame.Remove(mToken);
        mToken = 0;
    }

    nlohmann::json Dump() const {
        nlohmann::json actions = nlohmann::json::object();
        for (int k = 0; k < static_cast<int>(Kind::Count); ++k) actions[kKindNames[k]] = mCounts[k];
        // Room for 16 hex digits and the terminator. The hash goes out as text because many JSON
        // readers hold numbers as doubles, which cannot keep all 64 bits.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(mHash));
        return {{"seed", mSeed}, {"seconds", mSeconds}, {"actions", actions}, {"hash", hash}, {"samples", mSamples}};
    }

    std::string Summary() const {
        const nlohmann::json d = Dump();
        char head[96];
        std::snprintf(head, sizeof head, "monkey: seed %llu, %.1f s played,", static_cast<unsigned long long>(mSeed),
                      mSeconds);
        std::string s = head;
        for (int k = 0; k < static_cast<int>(Kind::Count); ++k)
            s += std::string(" ") + kKindNames[k] + " " + std::to_string(mCounts[k]);
        return s + ", choices " + d["hash"].get<std::string>();
    }

private:
    // Mixes one choice into the hash (FNV-1a over its bits).
    void Note(double v) {
        // Choices are hashed in thousandths, cut toward zero: 1.2345 gives 1234 and the index 7
        // gives 7000.
        const auto q = static_cast<long long>(v * 1000.0);
        for (int i = 0; i < 8; ++i) {
            mHash ^= static_cast<std::uint64_t>((q >> (i * 8)) & 0xff);
            mHash *= 0x100000001B3ull;
        }
    }
    double Pick(double lo, double hi) {
        const double v = mRng.Range(lo, hi);
        Note(v);
        return v;
    }
    int PickBelow(int n) {
        const int v = mRng.Below(n);
        Note(v);
        return v;
    }
    glm::vec2 RandomPoint() {
        const glm::vec2 size = Input::ReferenceSize();
        // Braces evaluate left to right, so x is drawn before y with every compiler; the one-unit
        // margin keeps points off the screen edge.
        return {static_cast<float>(Pick(1.0, size.x - 1.0)), static_cast<float>(Pick(1.0, size.y - 1.0))};
    }
    // The centre of a random visible widget that takes touches (an enabled one, for buttons);
    // a random point when there is none.
    glm::vec2 RandomWidgetPoint() {
        UIRoot::LayoutAll();
        std::vector<UIDrawItem> items;
        UIRoot::CollectAll(items);
        std::vector<glm::vec2> centres;
        const UIRect screen{0, 0, Input::ReferenceSize().x, Input::ReferenceSize().y};
        for (const UIDrawItem& it : items) {
            UIWidget* w = it.widget;
            if (!w->raycastTarget()) continue;
            // Only the part left after clipping counts, and its own centre is used: a widget from
            // x = 0 to 200 clipped at 100 gives x = 50.
            const UIRect r = w->ScreenRect().Intersect(it.clip).Intersect(screen);
            if (r.empty()) continue;
            if (UIButton* b = w->gameObject().GetComponent<UIButton>(); b && !b->isEnabled()) continue;
            centres.push_back(r.center());
        }
        if (centres.empty()) return RandomPoint();
        // The hash takes the index, not the point, so a widget that moves slightly does not change
        // it.
        return centres[static_cast<std::size_t>(PickBelow(static_cast<int>(centres.size())))];
    }

    void Finger(int id, Touch::phase phase, glm::vec2 p) { Input::InjectTouch(id, phase, p.x, p.y); }

    void Choose() {
        int total = 0;
        for (int w : kWeights) total += w;
        // The roll is in 0..102 and is reduced by each weight it reaches past: 50 loses 20 and 26,
        // leaving 4, which is below 10, so k = 2, Hold.
        int roll = PickBelow(total), k = 0;
        while (roll >= kWeights[k]) roll -= kWeights[k++];
        mKind = static_cast<Kind>(k);
        ++mCounts[k];
        // Step relies on both being 0 at an action's first call.
        mElapsed = 0;
        mPhase = 0;
        switch (mKind) {
        case Kind::Tap: mFrom = RandomPoint(); break;
        case Kind::WidgetTap: mFrom = RandomWidgetPoint(); break;
        case Kind::Hold:
            mFrom = PickBelow(2) ? RandomWidgetPoint() : RandomPoint();
            mLength = Pick(0.15, 3.0);
            break;
        case Kind::Drag:
        case Kind::RightDrag:
            mFrom = PickBelow(3) == 0 ? RandomWidgetPoint() : RandomPoint();
            mTo = RandomPoint();
            mLength = Pick(0.05, 1.5);
            break;
        case Kind::Pinch:
            mFrom = RandomPoint();
            mTo = {static_cast<float>(Pick(20.0, 200.0)), static_cast<float>(Pick(-1.0, 1.0))}; // spread, in or out
            mLength = Pick(0.2, 1.0);
            break;
        case Kind::Key: mKey = kTapKeys[static_cast<std::size_t>(PickBelow(static_cast<int>(kTapKeys.size())))]; break;
        case Kind::KeyHold:
            mKey = kHoldKeys[static_cast<std::size_t>(PickBelow(static_cast<int>(kHoldKeys.size())))];
            mLength = Pick(0.2, 3.0);
            break;
        case Kind::Wheel: mNotches = (PickBelow(2) ? 1.0f : -1.0f) * static_cast<float>(1 + PickBelow(3)); break;
        // Here mLength is the number of Escape presses, 2 or 3, not a duration.
        case Kind::BackOut: mLength = 2 + PickBelow(2); break;
        case Kind::Count: break;
        }
    }

    // Plays the current action on; false once it is over.
    bool Step(float dt) {
        mElapsed += dt;
        switch (mKind) {
        case Kind::Tap:
        case Kind::WidgetTap:
            // Down this frame, up the next: a tap as short as a player's.
            Finger(0, mPhase == 0 ? Touch::phase::began : Touch::phase::ended, mFrom);
            return ++mPhase < 2;
        case Kind::Hold:
            if (mPhase == 0) {
                Finger(0, Touch::phase::began, mFrom);
                mPhase = 1;
                return true;
            }
            if (mElapsed < mLength) return true;
            Finger(0, Touch::phase::ended, mFrom);
            return false;
        case Kind::Drag: {
            if (mPhase == 0) {
                Finger(0, Touch::phase::began, mFrom);
                mPhase = 1;
                return true;
            }
            // mLength is at least 0.05 here, so the division has no zero case; the cap makes the
            // last point mTo even when a frame overshoots.
            const float k = static_cast<float>(std::min(1.0, mElapsed / mLength));
            const glm::vec2 p = mFrom + (mTo - mFrom) * k;
            Finger(0, k < 1.0f ? Touch::phase::moved : Touch::phase::ended, p);
            return k < 1.0f;
        }
        case Kind::RightDrag: {
            if (mPhase == 0) {
                // Mouse events take window coordinates while touches take reference ones, hence
                // the conversion here and below.
                Input::PushMouseButton(MouseButton::Right, true, Input::ReferenceToWindow(mFrom));
                mPhase = 1;
                return true;
            }
            const float k = static_cast<float>(std::min(1.0, mElapsed / mLength));
            const glm::vec2 p = Input::ReferenceToWindow(mFrom + (mTo - mFrom) * k);
            // The move goes first, so that the button is released at a position already reported.
            Input::PushMouseMove(p);
            if (k >= 1.0f) Input::PushMouseButton(MouseButton::Right, false, p);
            return k < 1.0f;
        }
        case Kind::Pinch: {
            // Two fingers (ids past the mouse's) about a centre, spreading or closing.
            const float k = static_cast<float>(std::min(1.0, mElapsed / mLength));
            // mTo is not a point here: x is the size and only the sign of y counts. With x = 100,
            // y > 0 opens from 30 to 130 on each side of the centre; otherwise it closes from 130
            // to 30.
            const float spread = mTo.y > 0 ? mTo.x * (0.3f + k) : mTo.x * (1.3f - k);
            const glm::vec2 a = mFrom - glm::vec2(spread, 0), b = mFrom + glm::vec2(spread, 0);
            const Touch::phase ph = mPhase == 0 ? Touch::phase::began : k < 1.0f ? Touch::phase::moved
                                                                              : Touch::phase::ended;
            mPhase = 1;
            Finger(1, ph, a);
            Finger(2, ph, b);
            return ph != Touch::phase::ended;
        }
        case Kind::Key:
            Input::InjectKey(mKey, mPhase == 0);
            return ++mPhase < 2;
        case Kind::KeyHold:
            if (mPhase == 0) {
                Input::InjectKey(mKey, true);
                mPhase = 1;
                return true;
            }
            if (mElapsed < mLength) return true;
            Input::InjectKey(mKey, false);
            return false;
        case Kind::Wheel: Input::PushWheel(mNotches); return false;
        case Kind::BackOut: {
            // Even phases press, odd ones release; press n waits until n gaps have passed.
            const int press = mPhase / 2;
            // This check ends the action on the call after the last release. With mLength = 2,
            // Escape goes down at 0 s and at the first frame from 1 s on, each release following
            // one frame later.
            if (press >= static_cast<int>(mLength)) return false;
            if (mPhase % 2 == 0 && mElapsed < press * kBackOutGap) return true;
            Input::InjectKey(Key::Escape, mPhase % 2 == 0);
            ++mPhase;
            return true;
        }
        case Kind::Count: return false;
        }
        return false;
    }

    void Frame(float dt) {
        mSeconds += dt;
        if (mSeconds >= mNextSample) Sample();
        if (mBusy) {
            mBusy = Step(dt);
            if (!mBusy) mIdle = Pick(0.0, 1.2);
            return;
        }
        if (mIdle > 0) {
            mIdle -= dt;
            return;
        }
        Choose();
        // The zero step starts the action in the frame that chose it; a wheel turn is over at
        // once, which is why the pause is also drawn below.
        mBusy = Step(0.0f);
        if (!mBusy) mIdle = Pick(0.0, 1.2);
    }

    void Sample() {
        mSamples.push_back({{"t", mSeconds}, {"rssKB", Monkey::ResidentKB()},
                            {"objects", mApp.world().objectCount()}});
        // Counted from now rather than from the last due time, so a late sample is not followed by
        // a catch-up burst.
        mNextSample = mSeconds + Monkey::kSampleSeconds;
    }

    Application& mApp;
    std::uint64_t mSeed;
    Rng mRng;
    int mToken = 0;
    double mSeconds = 0;
    double mNextSample = 0;
    nlohmann::json mSamples = nlohmann::json::array();
    std::array<int, static_cast<int>(Kind::Count)> mCounts{};
    std::uint64_t mHash = 0xcbf29ce484222325ull;

    bool mBusy = false;
    double mIdle = 0;
    Kind mKind = Kind::Tap;
    int mPhase = 0;
    double mElapsed = 0, mLength = 0;
    glm::vec2 mFrom{0, 0}, mTo{0, 0};
    Key mKey = Key::W;
    float mNotches = 0;
};

std::unique_ptr<Player>& Current() {
    static std::unique_ptr<Player> p;
    return p;
}
} // namespace

void Monkey::Attach(Application& app, std::uint64_t seed) {
    // The old player goes first so that its hook is removed before a second one is added.
    Detach();
    Current() = std::make_unique<Player>(app, seed);
    Current()->Start();
    // The section stays registered after Detach, so it looks up the player at dump time instead of
    // capturing it; with none it gives an empty object.
    Application::AddDumpSection("monkey", [] { return Current() ? Current()->Dump() : nlohmann::json::object(); });
    Log::Info("monkey: playing with seed " + std::to_string(seed));
}

void Monkey::Detach() {
    if (Current()) Current()->Stop();
    Current().reset();
}

bool Monkey::Attached() { return Current() != nullptr; }

nlohmann::json Monkey::Dump() { return Current() ? Current()->Dump() : nlohmann::json::object(); }

std::string Monkey::Summary() { return Current() ? Current()->Summary() : std::string("monkey: not playing"); }

long Monkey::ResidentKB() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    // An unreadable file, as on systems without /proc, gives 0.
    if (!(in >> size >> resident)) return 0;
    // The second field counts pages: 1000 pages of 4096 bytes give 1000 * 4 = 4000 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace eng
