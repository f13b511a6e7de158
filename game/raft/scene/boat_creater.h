// Shows the vessel of the current raft level (raft, boat or ship) at a place of the
// scene when the scene starts; before the first raft is built there is none.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

class BoatCreater : public eng::Component {
public:
    std::vector<std::string> PfbBoat; // vessel templates by raft level - 1
    glm::vec3 BoatPos{0.0f};

    void Start() override;
    eng::GameObject* Boat() const { return mBoat.get(); }

private:
    eng::WeakRef<eng::GameObject> mBoat;
};
