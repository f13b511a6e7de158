// Player input as the game reads it: touches (the mouse is touch 0) with id, phase and
// position in window pixels and in reference units, keys by position (a small engine
// key set, and every key by scancode), typed text, a movement vector from WASD/arrows,
// look deltas from drags on the free screen area, the back key, gamepads (buttons,
// sticks and triggers of every connected pad together), which device spoke last, and
// the captured pointer (the platform's relative mouse mode) with its relative motion. Platform backends and the script runner feed
// it; a null backend leaves it empty. Events queue up and are applied at the first read
// of each world frame (edges last exactly one frame); the listener (the widget toolkit)
// sees each applied event first and claims the touches it takes. Main thread only.
//
// Reference units are the UI's units: the window scaled uniformly so that 800 x 480
// fits, origin top-left, y down. A wide window is 480 units high and wider than 800; a
// window narrower than 5:3 is 800 wide and taller than 480. A reference point is the
// same spot on the screen as the UI point of the same value at every window size.
#pragma once

#include "engine/input/pad.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The mouse's right button reads as a key, for the secondary action.
enum class Key {
    W, A, S, D, Up, Down, Left, Right, Space, Escape, Enter, F11, Backquote, LeftShift, E, Q, Backspace, PageUp,
    PageDown, Tab, C, F, H, R, Delete, B, Num1, Num2, Num3, Num4, Num5, Num6, MouseRight, Count
};

// The mouse buttons. The left one is also touch 0 (the pointer the UI follows).
enum class MouseButton { Right, Middle, Left, Count };

struct Touch {
    enum class phase { began, moved, stationary, ended, canceled };
    int id = 0;
    phase touchPhase = phase::began;
    glm::vec2 position{0.0f};    // window pixels, origin top-left
    glm::vec2 refPosition{0.0f}; // reference units (the UI's), origin top-left
    glm::vec2 deltaPosition{0.0f}; // window pixels moved this frame
    glm::vec2 refDelta{0.0f};
    // A widget took it when it began (or ClaimTouch was called): it feeds no look delta,
    // and a joystick or look surface leaves it alone. Kept until the touch ends.
    bool claimed = false;
};

class Input {
public:
    static constexpr float kRefWidth = 800.0f;
    static constexpr float kRefHeight = 480.0f;

    // Window (drawable) size in pixels.
    static void SetWindowSize(int width, int height);
    static glm::ivec2 WindowSize();
    // Window pixels per reference unit: min(width / 800, height / 480).
    static float PixelsPerUnit();
    // The whole window in reference units (800 x 480 or more along one side).
    static glm::vec2 ReferenceSize();
    static glm::vec2 WindowToReference(const glm::vec2& px);
    static glm::vec2 ReferenceToWindow(const glm::vec2& ref);

    // Feeding: touches in window pixels (platforms) or reference units (scripts).
    static void PushTouch(int id, Touch::phase phase, const glm::vec2& windowPx);
    static void InjectTouch(int id, Touch::phase phase, float refX, float refY);
    static void InjectKey(Key key, bool down);
    static void PushKey(Key key, bool down) { InjectKey(key, down); }
    // Text typed on the keyboard (UTF-8, from the platform's text events or a script).
    static void PushText(const std::string& utf8);
    // The mouse besides touch 0: the wheel in notches (positive turned away from the
    // user), the right and middle buttons, and the pointer's position in window pixels
    // whether or not a button is held. Wheel notches add up within a frame.
    static void PushWheel(float notches);
    static void PushMouseButton(MouseButton button, bool down, const glm::vec2& windowPx);
    static void PushMouseMove(const glm::vec2& windowPx);
    // Relative pointer motion in window pixels (x right, y down), as a captured pointer
    // reports it; motions add up within a frame.
    static void PushMouseMotion(const glm::vec2& deltaPx);
    // Any key by its position (engine/input/scancode.h). A named key's position also moves
    // its Key; a Key injected by name also moves its position.
    static void PushScancode(int code, bool down);
    // Pads: a button, or an axis (sticks -1..1 with y down, triggers 0..1). All connected
    // pads feed one state; the backend releases what a pad held when it goes away.
    static void PushPadButton(PadButton button, bool down);
    static void PushPadAxis(PadAxis axis, float value);
    // How many game controllers are open (the platform's count; prompts and tests read it).
    static void SetPadsConnected(int count);
    static int PadsConnected();
    // Forgets every touch and key (focus lost, scene reset, tests); keeps the listener.
    static void Reset();

    // Key names of scripts and of the UI's key events: "w" "a" "s" "d" "e" "q" "r" "b"
    // "up" "down" "left" "right" "space" "escape" "return" "f11" "backquote" "leftshift"
    // "backspace" "pageup" "pagedown" "delete" "1".."6" "mouse-right"; "enter" and "`" are
    // read as "return" and "backquote".
    static const char* KeyName(Key key);
    static std::optional<Key> KeyFromName(const std::string& name);
    // The known names, space-separated (for error messages).
    static std::string KeyNames();

    // The first reader of the applied events, in the order they came. `touch` gets every
    // change of a touch (began, moved, ended, canceled) and returns whether it took the
    // touch; a taken touch is claimed from its began on. `key` gets presses and releases
    // (no repeats), `text` the typed text. Any part may be empty.
    struct Listener {
        std::function<bool(const Touch&)> touch;
        std::function<void(Key, bool)> key;
        std::function<void(const std::string&)> text;
    };
    static void SetListener(Listener listener);

    // Reading (the frame's state).
    static const std::vector<Touch>& Touches();
    static int touchCount() { return static_cast<int>(Touches().size()); }
    static const Touch* FindTouch(int id);
    static void ClaimTouch(int id);
    static bool IsClaimed(int id);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetBackKeyDown() { return GetKeyDown(Key::Escape); }
    // While a text field has the keyboard (the in-window console), the key reads above
    // answer as if no key were pressed; the listener still hears every key.
    static void SetKeyboardCaptured(bool captured);
    static bool keyboardCaptured();
    // Whether a mouse button is held; how far the pointer moved this frame in window pixels
    // (x right, y down) and where it is now. (The wheel: GetWheel below.)
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static glm::vec2 GetMouseDelta();
    static glm::vec2 MousePosition();
    // x right, y forward, each -1..1, length at most 1.
    static glm::vec2 GetMoveVector();
    // Reference units dragged this frame by unclaimed touches (mouse drag included).
    static glm::vec2 GetLookDelta();
    // Wheel notches turned this frame (0 while the keyboard is captured).
    static float GetWheel();

    // Pointer capture: the game asks for it while the player is in play (mouse-look); the
    // platform then hides the pointer, keeps it in the window and reports relative motion.
    // Captured means asked for, no text field holding the keyboard (the console) and the
    // platform not refusing it; without a window (headless runs) asking is enough.
    static void SetPointerCaptureWanted(bool wanted);
    static bool PointerCaptureWanted();
    static bool PointerCaptured();
    // The platform could not capture the pointer (it logs why); the game plays on uncaptured.
    static void SetPointerCaptureRefused(bool refused);
    // Relative motion this frame in window pixels (x right, y down); zero while the
    // pointer is not captured.
    static glm::vec2 GetMouseMotion();

    // Keys by position: held, pressed and released this frame (false while the keyboard
    // is captured, like the named keys).
    static bool GetScancode(int code);
    static bool GetScancodeDown(int code);
    static bool GetScancodeUp(int code);
    // The lowest key position pressed this frame, even while the keyboard is captured (a
    // "press the new key" prompt holds it); none when no key went down.
    static std::optional<int> ScancodePressed();
    // The position of a named key (0 for the mouse's right button, which has none).
    static int ScancodeOf(Key key);
    // What the player's keyboard layout prints on a key position: the platform's answer
    // when it set a labeller, the US label otherwise.
    static void SetScancodeLabeller(std::function<std::string(int)> labeller);
    static std::string ScancodeLabel(int code);

    // Pads as the frame holds them.
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    static float GetPadAxis(PadAxis axis); // raw
    // A stick with its dead zone, x right and y up (forward), length at most 1.
    static glm::vec2 GetPadStick(bool right);
    // A trigger with its dead zone, 0..1.
    static float GetPadTrigger(bool right);
    // The device of the last deliberate input: a key, a mouse button, the wheel, touch 0
    // (the mouse) or relative pointer motion -> keyboardMouse; a finger -> touch; a pad button or an axis pushed past
    // half way -> pad; touches with negative ids (stand-ins such as the pad's press of a
    // focused button) change nothing. Starts as keyboardMouse.
    static InputDevice LastDevice();

    // Applies the frame's queued events if nobody has read them yet this frame (the UI
    // root calls it every Update so the listener hears events on quiet frames too).
    static void Poll();
    // Applies queued events now as a new frame (the first read of a frame does this).
    static void NewFrame();
};

} // namespace eng
