// The landing: the boat of the raft level moored off the island's beach, and where the
// castaway steps ashore (the second island of a shared scene lands elsewhere).
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class IslandCtrl : public eng::Component {
public:
    std::vector<std::string> PfbBoat; // by raft level, index = level - 1
    eng::WeakRef<eng::GameObject> PlayerTrans;
    glm::vec3 PlayerPos{0.0f};
    glm::vec3 OriginBoatPos{0.0f};
    glm::vec3 BoatPos{0.0f};
    int IslandB = 0;
    eng::WeakRef<eng::GameObject> BoatTrans;

    static IslandCtrl* Current();
    void Start() override;
    void OnDestroy() override;
};
