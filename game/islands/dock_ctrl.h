// The shipway's sailing raft: once the raft level is 1 or more, the vessel of that level
// stands on the shipway (shown when the raft is crafted and again whenever the raft
// scene rebuilds the shipway from its record).
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

class DockCtrl : public eng::Component {
public:
    static constexpr const char* MODEL = "SailingRaft";
    std::vector<std::string> PfbRaft; // by raft level, index = level - 1

    // The model of the current raft level under the shipway at local (0, 0, 0.8),
    // replacing an older one. Nothing at raft level 0.
    void OnCraftRaft();

    // The sailing-raft models every shipway gets (the content sets them at start-up).
    static inline std::vector<std::string> Models;
    // The shipway's DockCtrl, added (with the models) when it has none.
    static DockCtrl& On(eng::GameObject& shipway);
    // The first shipway of the scene, or none.
    static eng::GameObject* FindShipway();
};
