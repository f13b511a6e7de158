// The game's reading of the player's devices, one place for the HUD, build mode and the
// screens: walking from the bound keys or the pad's left stick, looking from the pad's
// right stick (look speed and inversion from the settings), the pad's fixed layout
// (A jump, B back, X use, Y bag, view crafting, start pause, bumpers the quick bar,
// triggers main and secondary action) and its triggers' presses and releases.
#pragma once

#include "engine/input/pad.h"

#include <glm/glm.hpp>

class GameInput {
public:
    // Degrees a second the view turns at full tilt of the right stick and look speed 1.
    static constexpr float kPadTurnSpeed = 180.0f;
    // A trigger past this is held.
    static constexpr float kTriggerPressed = 0.5f;

    // x right, y forward, length at most 1: the larger of the walk keys and the left stick.
    static glm::vec2 MoveVector();
    // The walk keys alone (build mode pans with them; its left stick moves the piece).
    static glm::vec2 MoveKeys();
    // The right stick's turn this frame as the view surface's drag (reference pixels, x
    // right, y up), over `dt` seconds of real time; zero with the stick at rest.
    static glm::vec2 PadLook(float dt);
    // A trigger went past its press point this frame / came back below it.
    static bool TriggerPressed(bool right);
    static bool TriggerReleased(bool right);
    // The back key: the bound pause key, the pad's B (or its start while paused).
    static bool BackPressed();

    // Called once a frame before the reads above (the raft controller's Update).
    static void NewFrame();
};
