// A visible focus for the pad: while the game lets it (a screen is up) and the last input
// came from a pad, a frame sits round one of the visible buttons, toggles or drag items
// that a touch at its centre would reach (nothing covered by a dialog; it starts on the
// one nearest the top-left corner), the d-pad or a
// flick of the left stick moves it to the nearest one that way, and A presses it as a tap
// at its centre would, through the input service. (B backs out where the screens read
// the back key.) The keyboard walks the same focus with the arrow keys and presses with
// Enter while the game lets it (a menu whose keys mean nothing else is up): the frame
// shows from the first arrow key and goes when the mouse is used. One per program, drawn
// over every screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_types.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class GameObject;

class UIFocus : public Component {
public:
    // The touch id of the pad's presses: neither the mouse (0) nor a finger (1 on), so a
    // press does not count as the mouse or touch for the last-device tracker.
    static constexpr int kPadTouch = -2;
    // Seconds before a held direction repeats, then between repeats.
    static constexpr float kRepeatDelay = 0.35f;
    static constexpr float kRepeatInterval = 0.15f;

    // Creates the program's focus once (a root over every screen); returns it.
    static UIFocus* Install();
    static UIFocus* instance();
    // Whether the game has a screen up that the focus should walk (the HUD in play does not).
    static void SetWanted(bool wanted);
    // Whether the arrow keys and Enter may walk and press the focus now.
    static void SetKeysWanted(bool wanted);

    // The widget with the focus (nullptr when none is shown).
    GameObject* focused() const { return mShown ? mFocus.get() : nullptr; }
    // What the focus can reach now, in draw order (tests and the dump).
    static std::vector<GameObject*> Candidates();
    // Moves the focus one step toward `dir` (x right, y down in UI units).
    void Move(glm::vec2 dir);
    void Press();

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place();
    bool Active() const;
    void ShowFrame(bool on);

    WeakRef<GameObject> mFocus;
    std::vector<WeakRef<GameObject>> mBars; // the frame's four sides
    bool mShown = false;
    bool mReleaseNext = false;
    bool mKeys = false; // the keyboard is walking the focus
    glm::vec2 mPressAt{0.0f};
    glm::vec2 mHeldDir{0.0f};
    float mHeldFor = 0.0f;
    float mNextRepeat = 0.0f;
};

} // namespace eng
