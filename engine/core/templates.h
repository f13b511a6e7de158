// Templates: named builders that make an object tree, the stand-in for editor-made
// prefabs ("uiprefabs/UIBag", "Stct/Wall"...). Content registers them at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class World;

class Templates {
public:
    // The builder makes the tree's root (a root object of the world) and returns it.
    using Builder = std::function<GameObject*(World&)>;

    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();
    // A new copy as a root object, or none (logged) for an unknown name.
    static GameObject* Build(World& world, const std::string& name);
};

} // namespace eng
