// How the axe fells a tree it hits: the tree behaviour installs this (giving the tree its
// TreeCtrl when it has none, with the wood it drops going to the hub's add-item, and
// felling it away from the castaway). Until it is installed a chop only swings, sounds,
// wears the axe and counts its experience.
#pragma once

#include <glm/glm.hpp>

#include <functional>

namespace eng {
class GameObject;
}

class TreeChop {
public:
    using Logging = std::function<void(eng::GameObject& tree, const glm::vec3& forward)>;
    static inline Logging Chop;
};
