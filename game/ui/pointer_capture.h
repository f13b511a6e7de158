// Mouse-look for the desktop player: the pointer is captured (hidden, held in the window,
// reporting relative motion) from a click into the game while the castaway is in play, and
// released whenever a screen, a dialog, the bag or the console is open, on Escape and on
// the first finger; the next click into the game captures it again. Captured motion turns
// the view (sensitivity and inverted up-and-down from the settings; moving right turns
// right). The touch controls step aside once the player plays with a captured mouse and
// come back on the first finger. Main thread only; the raft's and the island's control
// HUDs drive it once a frame.
#pragma once

#include <glm/glm.hpp>

class PointerCapture {
public:
    // Degrees the view turns per pixel of mouse motion at sensitivity 1.
    static constexpr float kDegreesPerPixel = 0.15f;

    // Once a frame: `hudInPlay` says the control HUD is up with the castaway in play; the
    // capture also waits for the hub's and the small screens' covers, the bag and the
    // console to be gone. Asks the platform for the pointer accordingly.
    static void Update(bool hudInPlay);
    // A left click landed on the view surface: captures the pointer while in play.
    static void ClickedIn();
    // The left button went down on the view surface (before ClickedIn). A press that began
    // with the pointer free is the player's look-around drag as much as a click: once it is
    // captured, its motion moves no pointer, so what it moves while held is counted here
    // and PressDragged() tells when that passed the toolkit's drag distance. The flag lasts
    // until the next press, so the tap that follows the release can read it.
    static void PressBegan();
    static void PressEnded();
    static bool PressDragged() { return sPressDragged; }
    // Whether the game holds the pointer (the platform's answer included).
    static bool Captured();
    // Whether nothing but the game itself is on the screen (no screen, dialog, bag, console).
    static bool InPlay();

    // This frame's captured motion as degrees to turn the view (x to the right, y up);
    // zero while the pointer is free.
    static glm::vec2 LookDegrees();
    // The pixel motion (x right, y down) as that turn, for `sensitivity` and `invertY`.
    static glm::vec2 DegreesFor(glm::vec2 motionPx, float sensitivity, bool invertY);

    // Whether the touch controls (stick, jump, action buttons) are on the screen.
    static bool TouchMode() { return sTouchMode; }
    // Forgets the capture (a scene change, tests).
    static void Reset();

private:
    static inline bool sHeld = false;      // clicked in and not released since
    static inline bool sInPlay = false;    // last frame's verdict
    static inline bool sTouchMode = true;
    static inline bool sFreePress = false;  // a press that began with the pointer free is held
    static inline bool sPressDragged = false;
    static inline glm::vec2 sPressMotion{0.0f}; // its captured motion, UI units
};
