// The physics facade over the current world's PhysicsWorld.
#include "engine/physics/physics.h"

#include "engine/core/world.h"

#include <cmath>

namespace eng {

// Casts and steps are forwarded to the physics world that Get looks up on each call, so no state
// is kept here and a change of current world counts from the next call. ScreenPointToRay touches
// no world: it only turns camera matrices into a ray, which can then be passed to Raycast.
PhysicsWorld& Physics::Get() { return PhysicsWorld::For(World::Current()); }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t mask,
                      RaycastHit& hit, TriggerQuery triggers) {
    return Get().Raycast(origin, direction, maxDistance, mask, hit, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t mask, RaycastHit& hit, TriggerQuery triggers) {
    return Get().Raycast(ray.origin, ray.direction, maxDistance, mask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t mask,
                                            TriggerQuery triggers) {
    return Get().RaycastAll(ray.origin, ray.direction, maxDistance, mask, triggers);
}

Ray Physics::ScreenPointToRay(const glm::mat4& view, const glm::mat4& projection, const glm::vec4& viewport,
                              const glm::vec2& screenPoint) {
    glm::mat4 camToWorld = glm::inverse(view);
    // The inverse view's last column is the camera's position, so the fallback starts there rather
    // than on the near plane.
    Ray fallback{glm::vec3(camToWorld[3]), glm::vec3(0.0f, 0.0f, 1.0f)};
    glm::vec3 fwd = glm::vec3(camToWorld[2]); // view space looks along +z
    if (glm::length(fwd) > 0.0f) fallback.direction = glm::normalize(fwd);
    // Written as negated comparisons so that a NaN size is refused too.
    if (!(viewport.z > 0.0f) || !(viewport.w > 0.0f)) return fallback;
    // Maps pixels to -1..1: x 600 in an 800 wide viewport starting at 0 gives 0.5.
    float nx = 2.0f * (screenPoint.x - viewport.x) / viewport.z - 1.0f;
    float ny = 2.0f * (screenPoint.y - viewport.y) / viewport.w - 1.0f;
    glm::mat4 inv = glm::inverse(projection * view);
    glm::vec4 n = inv * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 f = inv * glm::vec4(nx, ny, 1.0f, 1.0f);
    // Both points are divided by w next, so a w near zero has to leave here.
    if (std::abs(n.w) < 1e-12f || std::abs(f.w) < 1e-12f) return fallback;
    glm::vec3 nearP = glm::vec3(n) / n.w;
    glm::vec3 farP = glm::vec3(f) / f.w;
    glm::vec3 d = farP - nearP;
    float len = glm::length(d);
    // One infinite or NaN coordinate makes the sum non-finite, so a single test covers all three.
    if (!(len > 0.0f) || !std::isfinite(len) || !std::isfinite(nearP.x + nearP.y + nearP.z)) return fallback;
    return Ray{nearP, d / len};
}

void Physics::SyncTransforms() { Get().SyncTransforms(); }
void Physics::UpdateTriggers() { Get().UpdateTriggers(); }

void Physics::Step() {
    // Looked up once so both halves act on the same world. Transforms go first, so triggers are
    // judged at this frame's positions.
    PhysicsWorld& w = Get();
    w.SyncTransforms();
    w.UpdateTriggers();
}

} // namespace eng
