// The UI camera: turns touches (UI units, one id per finger or the mouse) into widget
// events. A touch goes to the topmost widget under it that takes touches, by panel
// depth, widget depth and tree order, inside its panels' clips; a covering background
// takes the touch even when it does nothing with it. Drags go to the pressed widget and
// to the scroll view around it (unless the widget keeps the drag, like a dragged item).
//
// Window input arrives through the input service (ConnectInput, done by every UI root):
// its touches in reference units (which are UI units) come here as they are applied at
// the start of a frame, a touch that lands on a widget is claimed there (so the look
// drag and joysticks can leave it alone), and its keys and typed text become key and
// text events, which the in-window console and screens listen to.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_types.h"

#include <string>

namespace eng {

class GameObject;

struct UITouch {
    int id = 0;
    glm::vec2 pos{0, 0};   // UI units
    glm::vec2 start{0, 0}; // where it went down
    glm::vec2 delta{0, 0}; // since the last event
    bool dragged = false;  // moved past the drag threshold
};

// Implemented by components that take touches (buttons, toggles, dragged items, scroll views).
class UITouchHandler {
public:
    virtual ~UITouchHandler() = default;
    virtual void OnPress(const UITouch&) {}
    virtual void OnDrag(const UITouch&) {}
    // `surface`: the topmost touchable object under the finger, this object excluded.
    virtual void OnRelease(const UITouch&, GameObject* /*surface*/) {}
    virtual void OnTap(const UITouch&) {}
    // True while this handler keeps drags from the scroll view around it.
    virtual bool keepsDrag() const { return false; }
};

class UICamera {
public:
    enum class phase { began, moved, ended, cancelled };

    // Returns whether a widget has the touch: for began, a touchable widget was under
    // it; later, the touch is one that began on a widget.
    static bool Touch(int id, phase ph, glm::vec2 pos);
    static void Key(const std::string& name, bool down);
    static void Text(const std::string& utf8);
    // Screen pixels to UI units (window input).
    static bool TouchPixels(int id, phase ph, glm::vec2 pixels);
    // Whether a touchable widget is at `pos` (UI units): a finger put down there goes to the UI.
    static bool IsOverWidget(glm::vec2 pos) { return HitTest(pos) != nullptr; }
    // Makes the input service's applied touches, keys and text come here (idempotent).
    static void ConnectInput();

    // Topmost touchable object at `pos`, skipping `ignore` and its children.
    static GameObject* HitTest(glm::vec2 pos, const GameObject* ignore = nullptr);
    static bool IsPressed(int id);
    // Drops every touch in progress (scene changes, tests).
    static void Reset();

    static constexpr float kDragThreshold = 8.0f;
    // Key events for the in-window console and screens: key name, down.
    static Event<const std::string&, bool>& keyEvent();
    // Text typed on the keyboard (UTF-8).
    static Event<const std::string&>& textEvent();
};

} // namespace eng
