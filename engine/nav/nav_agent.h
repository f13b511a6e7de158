// A ground agent that walks its object over a navigation mesh towards a destination:
// speed, stop and the distance still to go, turning to face the way it walks.
#pragma once

#include "engine/core/component.h"
#include "engine/nav/nav_mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace eng {

class NavAgent : public Component {
public:
    float speed = 1.0f;          // units per second of game time
    float angularSpeed = 360.0f; // degrees per second it turns towards its way
    bool updateRotation = true;

    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    const NavMesh* mesh() const { return mMesh.get(); }

    // Plans the way from where the object stands; an unreachable point is walked towards
    // as far as the mesh allows. False when there is no mesh or the agent is off it.
    bool SetDestination(const glm::vec3& target);
    // Stops where it is; the destination is forgotten until the next SetDestination.
    void Stop();
    bool isStopped() const { return mStopped; }
    // Along the way still to walk; 0 when stopped or arrived.
    float remainingDistance() const;
    const glm::vec3& destination() const { return mDestination; }
    const std::vector<glm::vec3>& corners() const { return mCorners; }
    // Puts the object on the mesh point nearest to `pos` and forgets the way.
    bool Warp(const glm::vec3& pos);

    // One step of `dt` seconds (called every frame with the game's delta).
    void Advance(float dt);
    void Update() override;

private:
    std::shared_ptr<const NavMesh> mMesh;
    std::vector<glm::vec3> mCorners; // still ahead, the next first
    glm::vec3 mDestination{0.0f};
    bool mStopped = true;
};

} // namespace eng
