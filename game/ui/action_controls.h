// Drives the action buttons from the player's hands: the on-screen main and second
// buttons, the mouse on the free screen (left button held to charge, released to throw;
// a click to reel in, land a fish or swing; a drag looks around and throws nothing), the
// right mouse button for the second button, the number keys 1-6 and the wheel for the
// quick bar. What the buttons answer is carried out on the raft controller. Lives on the
// raft's control HUD; the console's tool, throw and swing commands come here too.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_camera.h"
#include "game/ui/hub/action_buttons.h"

class ActionControls : public eng::Component {
public:
    void Update() override;

    // The main button pressed, released, tapped; the second button tapped.
    static void MainPress();
    static void MainRelease();
    static void MainTap();
    static void ViceTap();
    // The press became a look drag.
    static void CancelPress();
    // Quick-bar slot 0..5 as if tapped; false for an empty slot or one outside the bar.
    static bool SelectSlot(int index);
    // The slot the keys and the wheel last picked (-1 before any).
    static int selectedSlot() { return sSlot; }
    // Carries out what a button answered.
    static void Execute(const ActionButtons::Action& a);

private:
    static inline int sSlot = -1;
};

// The mouse on the view surface: the main button for the left button (the mouse is
// touch 0; fingers there only look around).
class MouseMainAction : public eng::Component, public eng::UITouchHandler {
public:
    static constexpr int MOUSE = 0;

    void Update() override;
    void OnPress(const eng::UITouch& t) override;
    void OnDrag(const eng::UITouch& t) override;
    void OnRelease(const eng::UITouch& t, eng::GameObject* surface) override;
    void OnTap(const eng::UITouch& t) override;
    bool keepsDrag() const override { return true; }

private:
    bool mHeld = false;
};
