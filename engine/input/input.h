// Player input as the game reads it: touches (the mouse is touch 0) with id, phase and
// position in window pixels and in the 800x480 reference frame, keys by position (a
// small engine key set), a movement vector from WASD/arrows, look deltas from drags on
// the free screen area, and the back key. Platform backends and the script runner feed
// it; a null backend leaves it empty. Events queue up and are applied at the first read
// of each world frame (edges last exactly one frame). Main thread only.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace eng {

enum class Key {
    W, A, S, D, Up, Down, Left, Right, Space, Escape, Enter, F11, Backquote, LeftShift, E, Q, Count
};

struct Touch {
    enum class phase { began, moved, stationary, ended, canceled };
    int id = 0;
    phase touchPhase = phase::began;
    glm::vec2 position{0.0f};    // window pixels, origin top-left
    glm::vec2 refPosition{0.0f}; // reference frame (800x480, origin top-left)
    glm::vec2 deltaPosition{0.0f}; // window pixels moved this frame
    glm::vec2 refDelta{0.0f};
    bool claimed = false; // a widget took it; it feeds no look delta
};

class Input {
public:
    static constexpr float kRefWidth = 800.0f;
    static constexpr float kRefHeight = 480.0f;

    // Window size in pixels; the reference frame is scaled to fit it, centred.
    static void SetWindowSize(int width, int height);
    static glm::ivec2 WindowSize();
    static glm::vec2 WindowToReference(const glm::vec2& px);
    static glm::vec2 ReferenceToWindow(const glm::vec2& ref);

    // Feeding: touches in window pixels (platforms) or reference coordinates (scripts).
    static void PushTouch(int id, Touch::phase phase, const glm::vec2& windowPx);
    static void InjectTouch(int id, Touch::phase phase, float refX, float refY);
    static void InjectKey(Key key, bool down);
    static void PushKey(Key key, bool down) { InjectKey(key, down); }
    // Forgets every touch and key (focus lost, scene reset, tests).
    static void Reset();

    // Reading (the frame's state).
    static const std::vector<Touch>& Touches();
    static int touchCount() { return static_cast<int>(Touches().size()); }
    static const Touch* FindTouch(int id);
    static void ClaimTouch(int id);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetBackKeyDown() { return GetKeyDown(Key::Escape); }
    // x right, y forward, each -1..1, length at most 1.
    static glm::vec2 GetMoveVector();
    // Reference-frame units dragged this frame by unclaimed touches (mouse drag included).
    static glm::vec2 GetLookDelta();

    // Applies queued events now as a new frame (the first read of a frame does this).
    static void NewFrame();
};

} // namespace eng
