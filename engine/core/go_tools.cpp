// Object helpers.
#include "engine/core/go_tools.h"

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"

namespace eng {

// Builds objects from named templates and places, removes or hides them. An unknown template is
// logged and gives nullptr. AddChild parents the new object before setting its local values, so
// they are relative to the parent and replace the template's own; the parent's layer goes to the
// new object only, not to its children.
GameObject* GOTools::AddChild(GameObject* parent, const std::string& templ, const glm::vec3& localPosition,
                              const glm::quat& localRotation) {
    if (!parent || !Templates::Exists(templ)) {
        Log::Warning("Prefab dosen't exist !");
        return nullptr;
    }
    GameObject* go = Templates::Build(parent->world(), templ);
    if (!go) return nullptr;
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalPosition(localPosition);
    go->transform().SetLocalRotation(localRotation);
    go->transform().SetLocalScale(glm::vec3(1.0f));
    go->SetLayer(parent->layer());
    return go;
}

GameObject* GOTools::Instantiate(const std::string& templ, const glm::vec3& position) {
    if (!Templates::Exists(templ)) {
        Log::Warning("Prefab dosen't exist !");
        return nullptr;
    }
    GameObject* go = Templates::Build(World::Current(), templ);
    if (go) go->transform().SetPosition(position);
    return go;
}

GameObject* GOTools::Destroy(GameObject* obj) {
    if (!obj) return nullptr;
    // Detached at once, since destruction waits for the end of the frame and the parent would list
    // the object until then.
    obj->transform().SetParent(nullptr, true);
    obj->world().Destroy(obj);
    return nullptr;
}

void GOTools::SetGOActive(GameObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

void GOTools::SetGOVisible(GameObject* obj, bool visible) {
    // Hides by scale alone: the object stays active, and showing it sets scale 1 whatever it was
    // before.
    if (obj) obj->transform().SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
}

} // namespace eng
