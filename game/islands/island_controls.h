// The island's control widgets: the joystick, the view surface (a tap on it, or the left
// mouse button, is the main button), the jump button, the main action button (the tool
// in hand, or the sea chart at the boat), the pick-up button and the crosshair. The desktop
// keys are the raft's: WASD or the arrows walk, space jumps, the right mouse button picks
// up, E opens the sea chart at the boat, 1-6 and the wheel take a tool from the quick bar.
// A click on the view surface captures the pointer for mouse-look, as on the raft; the
// stick and the buttons step aside while the player plays with the mouse and keys.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

class PlayerMotor;

class IslandControls : public eng::Component {
public:
    static constexpr const char* ROOT = "IslandControls";

    static IslandControls* Build(eng::World& world, PlayerMotor* motor);

    void Update() override;

    // The main button: the sea chart at the boat, else the tool's stroke.
    static void OnMain();
    static void OnPickup();
    // The quick bar's slot (0-5): a tool there goes into the hand; the others are
    // refused on an island with the message.
    static void SelectSlot(int slot);

private:
    eng::WeakRef<eng::GameObject> mStick, mJump, mMain, mMainIcon, mMainLit, mPickup, mCross;
    bool mRightWasDown = false;
    bool mKeyMoving = false;
    int mSlot = -1;
};
