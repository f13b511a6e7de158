// The physics service as game code sees it: ray casts in the current world, a ray from a
// camera through a screen point, and the once-a-frame step.
//
// Drive it once per frame with Physics::Step() after the world's frame (after LateUpdate,
// before rendering): it picks up moved transforms and delivers trigger enter/exit
// call-backs. Ray casts during a frame see colliders where the last Step (or an explicit
// SyncTransforms) left them, and every enabled/size/layer change at once; a collider
// added during the frame is found where its object is at the first query after.
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/physics/ray.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class Physics {
public:
    // The physics world of World::Current().
    static PhysicsWorld& Get();

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t mask,
                        RaycastHit& hit, TriggerQuery triggers = TriggerQuery::collide);
    static bool Raycast(const Ray& ray, float maxDistance, std::uint32_t mask, RaycastHit& hit,
                        TriggerQuery triggers = TriggerQuery::collide);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t mask,
                                              TriggerQuery triggers = TriggerQuery::collide);

    // The ray from a camera (world-to-view `view`, left-handed like the game's frame, so
    // the camera looks along view +z; view-to-clip `projection`, OpenGL clip conventions)
    // through `screenPoint` in pixels from the viewport's bottom-left corner; `viewport`
    // is (x, y, width, height) in pixels. The ray starts on the near plane. A degenerate
    // camera or viewport gives a ray along the camera's forward (+z in view).
    static Ray ScreenPointToRay(const glm::mat4& view, const glm::mat4& projection, const glm::vec4& viewport,
                                const glm::vec2& screenPoint);

    static void SyncTransforms();
    static void UpdateTriggers();
    // SyncTransforms, then UpdateTriggers.
    static void Step();
};

} // namespace eng
