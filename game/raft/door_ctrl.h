// The door's leaf: it swings open away from whoever uses the door and shut again into
// its frame, about a second of game time per swing. Its state is not saved: a door
// rebuilt from the save starts shut.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

namespace eng {
class GameObject;
}

class DoorCtrl : public eng::Component {
public:
    static constexpr float SWING_TIME = 1.0f; // seconds of game time

    // The swinging leaf, a child of the door (set by the template).
    eng::WeakRef<eng::GameObject> Door;

    // Used by someone facing `forward`: a shut door swings to its right or left side,
    // away from them; an open one swings shut. Ignored (false) while a swing runs or
    // when the door has no leaf.
    bool Open(const glm::vec3& forward);

    bool IsOpen() const { return mIsOpen; }
    bool IsRotating() const { return mIsRotating; }

private:
    eng::Routine Swing();
    void FaceLeaf(const glm::vec3& dir);

    glm::vec3 mOriginForward{0.0f, 0.0f, 1.0f};
    glm::vec3 mDesForward{0.0f, 0.0f, 1.0f};
    bool mIsOpen = false;
    bool mIsRotating = false;
};
