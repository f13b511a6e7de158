// The raft's minimal control HUD: the joystick in the lower left, the jump button in the
// lower right with the main action button and the second button beside it (their icons
// follow the hub's action buttons, the throw-power bar above them), the build button in the
// upper right, the use button over the jump button while a usable structure is in front of
// the castaway, the crosshair, and the view surface under the whole screen, shown while the
// castaway is in play. Desktop keys drive the same controls: WASD or the arrows the
// joystick, space the jump, B build mode, E use, Tab the bag, C crafting, F eat or drink the
// selected item (these three with the hub's HUD), the mouse's left button the main action,
// its right button the second, 1-6 and the wheel the quick bar; the mouse presses the
// widgets like a finger. When the raft's hub (UIManager) shows its own HUD, that HUD has the
// main, second and build buttons, the power bar and the use offer; this one keeps the stick,
// the jump button, the crosshair, the view surface and the keys.
// The keys are the player's bindings; a pad's sticks walk and look, its A jumps, X uses, Y
// opens the bag, the view button crafting, the triggers act, the bumpers step the quick
// bar and start pauses. Under each button a prompt names its control on the device used
// last (none on touch). A click on the view surface captures the pointer for mouse-look
// (PointerCapture); while the player plays with the captured mouse the stick, the jump and
// use buttons and the hub's action buttons step aside, back on the first finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/input/pad.h"
#include "game/core/controls/control_action.h"

#include <utility>
#include <vector>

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
    static constexpr const char* BUILD = "BtnBuild";
    static constexpr const char* USE = "BtnUse";
    static constexpr const char* MAIN = "BtnMain";
    static constexpr const char* VICE = "BtnVice";
    static constexpr const char* POWER = "PowerBar";
    static constexpr const char* CROSSHAIR = "Crosshair";
    static constexpr const char* PROMPT = "Prompt"; // a button's control, under it
    static constexpr const char* DROWNING = "DrowningCue";
    // The drowning cue's words, over the air left. English: "Drowning! Get out of the water"
    static constexpr const char* DROWNING_TEXT = "hud.drowning_cue"; // a text-table id

    // Builds the HUD under a new UI root; `player` and `camera` are what the view surface
    // turns and tilts (none: the raft controller's, taken when it starts).
    static RaftControlsHud* Build(eng::World& world, eng::GameObject* player = nullptr, eng::GameObject* camera = nullptr);
    static eng::Atlas& Icons();

    void Update() override;

    // The jump button and the space key: GameManager::Jump.
    static void OnJump();
    // The build button and B: the hub starts build mode.
    static void OnBuild();
    // The use button and E, while the main button offers "use": the structure in front.
    static void OnUse();

    bool shown() const { return mShown; }
    // Whether the drowning cue is on the screen (the state dump's hub section).
    static bool DrowningCueShown() { return sDrowningShown; }
    ViewCtrl* view() const;
    // The hub hides the controls with the HUD (panels, build mode, the death screen).
    static void SetHubShown(bool on) { sHubShown = on; }

private:
    void Show(bool on);
    void Follow(); // icons and visibility from the hub's action buttons

    eng::WeakRef<eng::GameObject> mJoystickObj;
    eng::WeakRef<eng::GameObject> mJumpObj;
    eng::WeakRef<eng::GameObject> mViewObj;
    eng::WeakRef<eng::GameObject> mBuildObj;
    eng::WeakRef<eng::GameObject> mUseObj;
    eng::WeakRef<eng::GameObject> mMainObj, mMainIcon, mMainLit;
    eng::WeakRef<eng::GameObject> mViceObj, mViceIcon;
    eng::WeakRef<eng::GameObject> mPowerObj, mPowerFill;
    eng::WeakRef<eng::GameObject> mCrossObj;
    std::vector<std::pair<eng::WeakRef<eng::GameObject>, ControlAction::id>> mPrompts;
    eng::InputDevice mPromptDevice = eng::InputDevice::keyboardMouse;
    unsigned mPromptVersion = ~0u; // none shown yet
    // In the sea: pulsing red words over the top of the view and the air left, so
    // drowning shows without its sound (clear of the view below, where the quick bar is).
    eng::WeakRef<eng::GameObject> mDrownObj, mDrownFill;
    void ShowDrowning();
    void UpdatePrompts();
    static inline bool sDrowningShown = false;
    bool mShown = true;
    static inline bool sHubShown = true;
};
