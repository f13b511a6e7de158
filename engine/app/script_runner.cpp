// Script parsing and the per-frame command player.
#include "engine/app/script_runner.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/pad.h"
#include "engine/input/scancode.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace eng {
namespace {
// Turns a text script into checked commands and plays them one after another from the
// application's preFrame event. Attach reads the file, Parse rejects it whole at the first bad
// line, and a Player then runs as a small state machine: Frame first finishes whatever the last
// command left pending (screenshot, touch release, drag, wait) and only then runs further
// commands. Run answers whether a command holds the script for a frame. Three process-wide hooks
// decide where touches, keys and screenshots go, and the event owns the Player while Current
// merely observes it.
ScriptRunner::TouchSink& TouchSinkRef() {
    static ScriptRunner::TouchSink sink;
    return sink;
}
ScriptRunner::KeySink& KeySinkRef() {
    static ScriptRunner::KeySink sink;
    return sink;
}
ScriptRunner::ScreenshotHook& ShotRef() {
    static ScriptRunner::ScreenshotHook hook;
    return hook;
}

// Sends one phase of touch 0 to the sink when one is set, otherwise to the input service. `phase`
// indexes kPhases directly, so it must be 0, 1 or 2.
void SendTouch(int phase, glm::vec2 pos) {
    if (TouchSinkRef()) {
        TouchSinkRef()(0, phase, pos);
        return;
    }
    static const Touch::phase kPhases[] = {Touch::phase::began, Touch::phase::moved, Touch::phase::ended};
    Input::InjectTouch(0, kPhases[phase], pos.x, pos.y);
}

// `name` was checked by Parse.
void SendKey(const std::string& name, bool down) {
    // Named keys are tried before key positions, so a name known to both goes in as a Key. Parse
    // accepts a name that either lookup knows, which is why there is no final else.
    if (KeySinkRef()) KeySinkRef()(name, down);
    else if (std::optional<Key> k = Input::KeyFromName(name)) Input::InjectKey(*k, down);
    else if (std::optional<int> sc = Scancode::FromName(name)) Input::PushScancode(*sc, down);
}

// Parse stores an index into this table and Run casts it to WindowEvent, so the order must follow
// that enum; the loop in Parse also counts on four entries.
const char* kWindowEvents[] = {"focus-lost", "focus-gained", "minimise", "restore"};

// Accepts a word only if strtof consumes all of it: "12" passes, "12px" and an empty word do not.
// The finiteness test also turns away "inf", "nan" and values too large for a float, such as 1e50.
bool ParseNumber(const std::string& w, float& out) {
    char* end = nullptr;
    out = std::strtof(w.c_str(), &end);
    return end && *end == '\0' && !w.empty() && std::isfinite(out);
}

// A visible widget that takes touches, by object name; buttons must be enabled.
UIWidget* FindTouchable(const std::string& name, std::string* why) {
    // Layout runs first so that the rectangles and clips collected below match the current state
    // of the widgets.
    UIRoot::LayoutAll();
    std::vector<UIDrawItem> items;
    UIRoot::CollectAll(items);
    bool disabled = false;
    // Searched from the back, so among several matching widgets the one collected last wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        UIWidget* w = it->widget;
        if (w->gameObject().name() != name || !w->raycastTarget()) continue;
        // A widget that lies wholly outside its clip rectangle counts as not visible.
        if (w->ScreenRect().Intersect(it->clip).empty()) continue;
        if (UIButton* b = w->gameObject().GetComponent<UIButton>(); b && !b->isEnabled()) {
            // Only remembered, not returned at once: another enabled widget may carry the same
            // name. The flag just selects the message when none is found.
            disabled = true;
            continue;
        }
        return w;
    }
    *why = disabled ? "widget " + name + " is disabled" : "no visible widget named " + name;
    return nullptr;
}

// Plays one parsed script. The pending-state fields are tested in a fixed order by Frame, and
// mDone ends the play for good, whether through Finish, Fail or Stop.
class Player {
public:
    // The screenshot path is copied out of the options because the destructor reports it at a time
    // when the application must not be asked.
    Player(Application& app, std::string file, std::vector<ScriptRunner::Command> cmds)
        : mApp(app), mFile(std::move(file)), mCmds(std::move(cmds)), mFinalShot(app.options().screenshotPath) {}
    // Goes with the application's preFrame event, after the rest of the application:
    // only the player's own fields are read here.
    ~Player() {
        if (mDone) return;
        const int line = mNext > 0 && mNext <= mCmds.size() ? mCmds[mNext - 1].line : 0;
        Log::Warning("the run ended before the script " + mFile + " did (at line " + std::to_string(line) + ")" +
                     (mFinalShot.empty() ? std::string() : "; no screenshot was written to " + mFinalShot));
    }

    // The application's event owns the player, so it goes with the application.
    static void Start(const std::shared_ptr<Player>& p) {
        p->mToken = p->mApp.preFrame.Add([p](float dt) { p->Frame(dt); });
    }
    // Ends the play quietly: no quit is requested, and setting mDone keeps the destructor from
    // warning about an unfinished script.
    void Stop() {
        mDone = true;
        mApp.preFrame.Remove(mToken);
    }

private:
    // Reports the line and asks for exit code 2. Since mDone is set here, Frame never reaches
    // Finish, so a failed script does not take the final screenshot.
    void Fail(const ScriptRunner::Command& c, const std::string& why) {
        std::fprintf(stderr, "%s:%d: %s\n", mFile.c_str(), c.line, why.c_str());
        Log::Error(mFile + ":" + std::to_string(c.line) + ": " + why);
        mDone = true;
        mApp.RequestQuit(2);
    }

    void Frame(float dt) {
        if (mDone) return;
        // While a picture is awaited nothing else advances. The hook's callback clears mShot, and
        // the script goes on with the next frame after that.
        if (mShot) {
            // The picture asked for is written after the frame is drawn.
            if (++mShotFrames <= ScriptRunner::kScreenshotFrames) return;
            mShot.reset();
            Fail(mShotCmd, "no frame was drawn for the screenshot " + mShotCmd.text);
            return;
        }
        // The second half of a tap. Began goes out in frame F, ended in F+1, and the next command
        // runs in F+2 at the earliest, so press and release are never merged into one frame.
        if (mReleaseNext) {
            mReleaseNext = false;
            SendTouch(2, mTouchPos);
            return; // the release is applied in this frame; the next command waits for it
        }
        if (mFingerReleaseNext) {
            mFingerReleaseNext = false;
            Input::InjectTouch(kFinger, Touch::phase::ended, mFingerPos.x, mFingerPos.y);
            return;
        }
        if (mDragLeft >= 0) {
            mDragElapsed += dt;
            // A drag of 0.1 s at 0.04 s a frame passes k = 0.4, 0.8 and then 1, capped so that it
            // stops exactly on the end point. With zero seconds the first frame jumps straight to
            // the end, which also avoids dividing by zero.
            const float k = mDragTotal > 0 ? std::min(1.0f, mDragElapsed / mDragTotal) : 1.0f;
            mTouchPos = mDragFrom + (mDragTo - mDragFrom) * k;
            if (mRightDrag) {
                Input::PushMouseMove(Input::ReferenceToWindow(mTouchPos));
                if (k >= 1.0f) Input::PushMouseButton(MouseButton::Right, false, Input::ReferenceToWindow(mTouchPos));
            } else {
                SendTouch(1, mTouchPos);
                // The last move is sent before the release, so the end point is reported while the
                // touch is still down.
                if (k >= 1.0f) SendTouch(2, mTouchPos);
            }
            if (k >= 1.0f) mDragLeft = -1;
            return;
        }
        if (mWaitLeft > 0) {
            mWaitLeft -= dt;
            // The small tolerance absorbs rounding in the summed frame times, which could
            // otherwise cost one more frame. Time left over is dropped, not carried on: a wait of
            // 0.05 s at 0.02 s a frame ends in the third frame.
            if (mWaitLeft > 1e-6) return;
            mWaitLeft = 0;
        }
        // With `wait-frames 3` run in frame F, the count falls to 2 and 1 in the next two frames
        // and reaches 0 in F+3, where the following command runs.
        if (mFramesLeft > 0 && --mFramesLeft > 0) return;
        // Commands that do not hold the script run back to back within one frame. mDone is tested
        // again because a command can fail and still return false.
        while (mNext < mCmds.size() && !mDone) {
            const ScriptRunner::Command& c = mCmds[mNext++];
            if (Run(c)) return; // the command spans frames
        }
        // Not reached in the frame of a command that holds the script, so a tap on the last line
        // still gets its release before the script finishes.
        if (mNext >= mCmds.size() && !mDone) Finish();
    }

    // The script's end: its last line ran, or `quit`. Offscreen runs write --screenshot's
    // picture of the next frame first.
    void Finish() {
        mDone = true;
        Log::Info("script " + mFile + " finished");
        // The quit waits for the picture here, and its result becomes the exit code. The callback
        // captures the application instead of the player, so it still works if the player has been
        // detached by then.
        if (!mApp.options().headless && !mFinalShot.empty() && ShotRef()) {
            Application* app = &mApp;
            ShotRef()(mFinalShot, [app](bool ok) { app->RequestQuit(ok ? 0 : 1); });
            return;
        }
        // A windowed script that simply runs out of lines, with no `quit` and no screenshot path,
        // leaves the game running.
        if (mQuitAsked || mApp.options().headless || !mFinalShot.empty()) mApp.RequestQuit(0);
    }

    // Asks for the next drawn frame; the script holds until it is written.
    void Shoot(const ScriptRunner::Command& c) {
        auto flag = std::make_shared<bool>(false);
        mShot = flag;
        mShotCmd = c;
        mShotFrames = 0;
        // The callback holds the flag weakly to learn whether the player still waits. The flag
        // expires when Frame gives up and also when the player is destroyed, so `this` is touched
        // only while it is valid.
        std::weak_ptr<bool> weak = flag;
        ShotRef()(c.text, [this, weak](bool ok) {
            if (weak.expired()) return; // the script gave up on it
            mShot.reset();
            if (!ok) Fail(mShotCmd, "cannot write the screenshot " + mShotCmd.text);
        });
    }

    // True when the command holds the script for at least one frame.
    bool Run(const ScriptRunner::Command& c) {
        const auto& n = c.numbers;
        if (c.verb == "tap" || c.verb == "tap-widget") {
            glm::vec2 p{0, 0};
            if (c.verb == "tap") {
                p = {n[0], n[1]};
            } else {
                std::string why;
                UIWidget* w = FindTouchable(c.text, &why);
                if (!w) {
                    Fail(c, why);
                    return true;
                }
                // Cutting the rectangle at the left and top screen edges keeps the tap on the
                // visible part: a widget from x = -40 to 60 is tapped at 30, not at 10.
                p = w->ScreenRect().Intersect(UIRect{0, 0, 1e9f, 1e9f}).center();
            }
            mTouchPos = p;
            SendTouch(0, p);
            mReleaseNext = true;
            return true;
        }
        // Uses its own touch id, position and release flag, so a press of touch 0 can stay down
        // during a finger tap. It goes straight to the input service, past the touch sink.
        if (c.verb == "finger-tap") {
            mFingerPos = {n[0], n[1]};
            Input::InjectTouch(kFinger, Touch::phase::began, mFingerPos.x, mFingerPos.y);
            mFingerReleaseNext = true;
            return true;
        }
        if (c.verb == "press") {
            // Nothing lifts this touch by itself. The position is kept because `release` takes no
            // coordinates and ends the touch where the last command left it.
            mTouchPos = {n[0], n[1]};
            SendTouch(0, mTouchPos);
            return true;
        }
        if (c.verb == "release") {
            SendTouch(2, mTouchPos);
            return true;
        }
        if (c.verb == "drag" || c.verb == "rdrag") {
            mDragFrom = {n[0], n[1]};
            mDragTo = {n[2], n[3]};
            mDragTotal = n[4];
            mDragElapsed = 0;
            // Only marks the drag as running; progress is kept in mDragElapsed. The button or
            // touch goes down at the start point now, and the first move follows in the next
            // frame.
            mDragLeft = 1;
            mTouchPos = mDragFrom;
            mRightDrag = c.verb == "rdrag";
            // The mouse calls take window coordinates, so the script's reference units are
            // converted; the touch path takes them as they are.
            if (mRightDrag) Input::PushMouseButton(MouseButton::Right, true, Input::ReferenceToWindow(mTouchPos));
            else SendTouch(0, mTouchPos);
            return true;
        }
        if (c.verb == "wheel") {
            Input::PushWheel(n[0]);
            return true;
        }
        if (c.verb == "mouse-motion") {
            Input::PushMouseMotion(Input::ReferenceToWindow({n[0], n[1]}));
            return true;
        }
        if (c.verb == "key") {
            // A key stays down until the script sends its `up`, which makes holds across waits and
            // drags possible.
            SendKey(c.text, c.down);
            return true;
        }
        if (c.verb == "type") {
            Input::PushText(c.text);
            return true;
        }
        if (c.verb == "pad") {
            std::string why;
            // For a button n[0] is 1 or 0, for an axis its value, so one call serves both.
            if (!mApp.backend().SetVirtualPad(c.text, n[0], why)) Fail(c, "pad " + c.text + ": " + why);
            return true;
        }
        if (c.verb == "window") {
            std::string why;
            // Here `frames` carries the index into kWindowEvents that Parse found, not a frame
            // count.
            if (!mApp.backend().InjectWindowEvent(static_cast<WindowEvent>(c.frames), why))
                Fail(c, "window " + c.text + ": " + why);
            return true;
        }
        if (c.verb == "wheel") {
            Input::PushWheel(n[0]);
            return true;
        }
        if (c.verb == "wait") {
            mWaitLeft = n[0];
            // `wait 0` does not hold the script; the next command runs in the same frame.
            return mWaitLeft > 0;
        }
        if (c.verb == "wait-frames") {
            mFramesLeft = c.frames;
            return mFramesLeft > 0;
        }
        if (c.verb == "screenshot") {
            // Skipping counts as success, so one script can serve both headless and drawn runs.
            if (mApp.options().headless || !ShotRef()) {
                Log::Info("screenshot " + c.text + ": no pictures headless");
                return false;
            }
            Shoot(c);
            return true;
        }
        if (c.verb == "dump-state") {
            if (!mApp.WriteDump(c.text)) Fail(c, "cannot write the state dump " + c.text);
            return false;
        }
        if (c.verb == "console") {
            ConsoleResult r = Console::Execute(c.text);
            if (!r.output.empty()) std::printf("%s\n", r.output.c_str());
            // Flushed before a possible failure message, so that the command's output comes ahead
            // of the text on stderr.
            std::fflush(stdout);
            if (!r.ok) Fail(c, "console \"" + c.text + "\" failed: " + r.output);
            return false;
        }
        if (c.verb == "quit") {
            // Tells Finish to quit even in a windowed run. Lines after `quit` never run, because
            // Finish sets mDone.
            mQuitAsked = true;
            Finish();
            return true;
        }
        return false;
    }

    Application& mApp;
    std::string mFile;
    std::vector<ScriptRunner::Command> mCmds;
    std::string mFinalShot; // --screenshot's file, written when the script ends
    int mToken = 0;
    // Index of the next command to run; it is advanced before the command runs.
    std::size_t mNext = 0;
    bool mDone = false;
    bool mReleaseNext = false;
    static constexpr int kFinger = 1; // a finger, not the mouse (touch 0)
    bool mFingerReleaseNext = false;
    glm::vec2 mFingerPos{0, 0};
    double mWaitLeft = 0;
    int mFramesLeft = 0;
    glm::vec2 mTouchPos{0, 0};
    glm::vec2 mDragFrom{0, 0}, mDragTo{0, 0};
    float mDragTotal = 0, mDragElapsed = 0;
    // 1 while a drag is running, -1 otherwise.
    int mDragLeft = -1;
    bool mRightDrag = false;
    bool mQuitAsked = false;
    std::shared_ptr<bool> mShot; // set while a screenshot is awaited
    ScriptRunner::Command mShotCmd;
    int mShotFrames = 0;
};

// Weak, so that this static does not keep a player, with its reference to the application, alive
// after the application's event has gone.
std::weak_ptr<Player>& Current() {
    static std::weak_ptr<Player> p;
    return p;
}
} // namespace

// An empty script or one of comments alone gives an empty list, not an error; its player finishes
// in its first frame.
std::optional<std::vector<ScriptRunner::Command>> ScriptRunner::Parse(const std::string& text, const std::string& file,
                                                                     std::string* error) {
    std::vector<Command> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = file + ":" + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Attach opens the file in binary mode, so lines with Windows endings arrive with their
        // carriage return.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t start = raw.find_first_not_of(" \t");
        // '#' starts a comment only as the first visible character of a line. After a command it
        // is an ordinary argument, so `tap 10 20 # here` fails on the argument count.
        if (start == std::string::npos || raw[start] == '#') continue;
        std::istringstream words(raw.substr(start));
        Command c;
        c.line = lineNo;
        words >> c.verb;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        // Demands exactly `count` arguments, all of them numbers. The numbers may be half filled
        // on failure, but the command is then thrown away.
        auto numbers = [&](std::size_t count, const char* usage) -> bool {
            if (args.size() != count) return false;
            for (const std::string& a : args) {
                float v = 0;
                if (!ParseNumber(a, v)) return false;
                c.numbers.push_back(v);
            }
            (void)usage;
            return true;
        };
        // Free text is cut from the raw line instead of being joined from words, so inner and
        // trailing spaces survive: `type a  b` keeps both spaces.
        std::string rest;
        if (c.verb == "console" || c.verb == "type") {
            const std::size_t at = start + c.verb.size();
            const std::size_t b = raw.find_first_not_of(" \t", at);
            rest = b == std::string::npos ? "" : raw.substr(b);
        }
        if (c.verb == "tap" || c.verb == "press" || c.verb == "finger-tap") {
            if (!numbers(2, "")) return fail(c.verb + " needs X Y (numbers)");
        } else if (c.verb == "release" || c.verb == "quit") {
            if (!args.empty()) return fail(c.verb + " takes no arguments");
        } else if (c.verb == "drag" || c.verb == "rdrag") {
            if (!numbers(5, "")) return fail(c.verb + " needs X1 Y1 X2 Y2 SECONDS (numbers)");
            if (c.numbers[4] < 0) return fail(c.verb + " SECONDS must not be negative");
        } else if (c.verb == "wheel") {
            if (!numbers(1, "") || c.numbers[0] == 0) return fail("wheel needs NOTCHES (a number, not 0)");
        } else if (c.verb == "mouse-motion") {
            if (!numbers(2, "")) return fail("mouse-motion needs DX DY (numbers)");
        } else if (c.verb == "key") {
            if (args.size() != 2 || (args[1] != "down" && args[1] != "up")) return fail("key needs NAME down|up");
            // Checks the same two name tables that SendKey uses, so an accepted key always has
            // somewhere to go.
            if (!Input::KeyFromName(args[0]) && !Scancode::FromName(args[0]))
                return fail("unknown key \"" + args[0] + "\" (keys: " + Input::KeyNames() +
                            ", or any key position: a..z, 0..9, f1..f12, tab, leftbracket...)");
            c.text = args[0];
            c.down = args[1] == "down";
        } else if (c.verb == "pad") {
            // pad BUTTON down|up, or pad AXIS VALUE
            if (args.size() != 2) return fail("pad needs BUTTON down|up or AXIS VALUE");
            c.text = args[0];
            if (Pad::ButtonFromName(args[0])) {
                if (args[1] != "down" && args[1] != "up") return fail("pad " + args[0] + " needs down|up");
                c.down = args[1] == "down";
                c.numbers.push_back(c.down ? 1.0f : 0.0f);
            } else if (std::optional<PadAxis> axis = Pad::AxisFromName(args[0])) {
                float v = 0;
                // Triggers rest at 0 and move one way: -0.5 is valid for "leftx" but refused for
                // "lefttrigger".
                const float lo = Pad::IsTrigger(*axis) ? 0.0f : -1.0f;
                if (!ParseNumber(args[1], v) || v < lo || v > 1.0f)
                    return fail("pad " + args[0] + " needs a VALUE from " + (lo < 0 ? "-1" : "0") + " to 1");
                c.numbers.push_back(v);
            } else {
                return fail("unknown pad control \"" + args[0] + "\" (" + Pad::Names() + ")");
            }
        } else if (c.verb == "window") {
            // -1 stands for no match, which also covers a missing or an extra argument.
            c.frames = -1;
            for (int i = 0; i < 4; ++i)
                if (args.size() == 1 && args[0] == kWindowEvents[i]) c.frames = i;
            if (c.frames < 0) return fail("window needs focus-lost, focus-gained, minimise or restore");
            c.text = args[0];
        } else if (c.verb == "tap-widget" || c.verb == "screenshot" || c.verb == "dump-state") {
            if (args.size() != 1) return fail(c.verb + " needs one " + (c.verb == "tap-widget" ? "NAME" : "FILE"));
            c.text = args[0];
        } else if (c.verb == "wait") {
            if (!numbers(1, "") || c.numbers[0] < 0) return fail("wait needs SECONDS (a number, not negative)");
        } else if (c.verb == "wheel") {
            if (!numbers(1, "") || c.numbers[0] == 0 || c.numbers[0] != std::floor(c.numbers[0]))
                return fail("wheel needs N (whole notches, not 0; positive turns it up)");
        } else if (c.verb == "wait-frames") {
            if (!numbers(1, "") || c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0]))
                return fail("wait-frames needs N (a whole number, not negative)");
            // The count is kept as an int: anything beyond would not survive the cast.
            if (c.numbers[0] >= 2147483648.0f) return fail("wait-frames N must be at most 2147483647");
            // The digits are read again as an integer because a float is exact only up to 24 bits:
            // 16777217 would become 16777216. Forms such as `1e3` or `3.0` are not plain integers
            // and take the float's value instead.
            long long exact = 0;
            const std::string& a = args[0];
            const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), exact);
            c.frames = ec == std::errc() && end == a.data() + a.size() ? static_cast<int>(exact)
                                                                       : static_cast<int>(c.numbers[0]);
        } else if (c.verb == "console") {
            if (rest.empty()) return fail("console needs a command line");
            c.text = rest;
        } else if (c.verb == "type") {
            if (rest.empty()) return fail("type needs the text to type");
            c.text = rest;
        } else {
            return fail("unknown command \"" + c.verb + "\"");
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::string ScriptRunner::Attach(Application& app, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the script " + path;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto cmds = Parse(ss.str(), path, &error);
    if (!cmds) return error;
    // The old script is stopped only after the new one has been read and parsed, so a bad file
    // leaves a running script untouched.
    Detach();
    auto player = std::make_shared<Player>(app, path, std::move(*cmds));
    Player::Start(player);
    Current() = player;
    return {};
}

void ScriptRunner::Detach() {
    // The locked pointer keeps the player alive through Stop, which removes the event handler that
    // owns it. With no live player this does nothing.
    if (auto p = Current().lock()) p->Stop();
    Current().reset();
}

void ScriptRunner::SetTouchSink(TouchSink sink) { TouchSinkRef() = std::move(sink); }
void ScriptRunner::SetKeySink(KeySink sink) { KeySinkRef() = std::move(sink); }
void ScriptRunner::SetScreenshotHook(ScreenshotHook hook) { ShotRef() = std::move(hook); }
// Returns a reference to the stored hook itself, so a caller that keeps it sees later changes.
const ScriptRunner::ScreenshotHook& ScriptRunner::GetScreenshotHook() { return ShotRef(); }

} // namespace eng
