// Object helpers the game uses everywhere: copying templates under a parent, destroying,
// switching on and off, and hiding by scale while the object keeps running.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace eng {

class GameObject;

class GOTools {
public:
    // A copy of the template under `parent` with scale 1 and the parent's layer; a missing
    // template (or parent) logs "Prefab dosen't exist !" and yields none.
    static GameObject* AddChild(GameObject* parent, const std::string& templ, const glm::vec3& localPosition = {},
                                const glm::quat& localRotation = glm::quat(1, 0, 0, 0));
    // A copy of the template as a root object at a world position.
    static GameObject* Instantiate(const std::string& templ, const glm::vec3& position = {});
    // Detaches and destroys; returns none, so callers can write `go = GOTools::Destroy(go)`.
    static GameObject* Destroy(GameObject* obj);
    static void SetGOActive(GameObject* obj, bool on);
    static void SetGOVisible(GameObject* obj, bool visible); // scale 1 or 0
};

} // namespace eng
