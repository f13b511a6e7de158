// The raft's minimal control HUD: the joystick in the lower left, the jump button in the
// lower right and the view surface under the whole screen, shown while the castaway is in
// play. Desktop keys drive the same controls: WASD or the arrows the joystick, space the
// jump; the mouse presses the widgets like a finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace eng {
class Atlas;
class GameObject;
class World;
} // namespace eng

class Joystick;
class ViewCtrl;

class RaftControlsHud : public eng::Component {
public:
    static constexpr const char* ROOT = "RaftControlsHud";
    static constexpr const char* JOYSTICK = "Joystick";
    static constexpr const char* JUMP = "JumpButton";
    static constexpr const char* VIEW = "ViewSurface";

    // Builds the HUD under a new UI root; `player` and `camera` are what the view surface
    // turns and tilts (none: the raft controller's, taken when it starts).
    static RaftControlsHud* Build(eng::World& world, eng::GameObject* player = nullptr, eng::GameObject* camera = nullptr);
    static eng::Atlas& Icons();

    void Update() override;

    // The jump button and the space key: GameManager::Jump.
    static void OnJump();

    bool shown() const { return mShown; }
    // The hub hides the controls with the HUD (panels, build mode, the death screen).
    static void SetHubShown(bool on) { sHubShown = on; }
    // Touch controls step aside while the player uses mouse and keyboard.
    static void SetTouchMode(bool on) { sTouchMode = on; }

private:
    void Show(bool on);

    eng::WeakRef<eng::GameObject> mJoystickObj;
    eng::WeakRef<eng::GameObject> mJumpObj;
    eng::WeakRef<eng::GameObject> mViewObj;
    bool mShown = true;
    static inline bool sHubShown = true;
    static inline bool sTouchMode = true;
};
