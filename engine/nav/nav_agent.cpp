// Navigation agent: follows the corners of a Detour way at its speed.
#include "engine/nav/nav_agent.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace eng {

// Moves the object along corners planned by a NavMesh. SetDestination fills mCorners, Advance
// removes them from the front as they are reached, and an empty list means the agent is stopped. A
// mesh has to be set before SetDestination or Warp can succeed, and setting another drops the
// current way, which was planned on the old one.
void NavAgent::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    mMesh = std::move(mesh);
    mCorners.clear();
    mStopped = true;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    mDestination = target;
    mCorners.clear();
    if (!mMesh) return false;
    std::vector<glm::vec3> way;
    if (!mMesh->FindPath(transform().position(), target, way)) {
        mStopped = true;
        return false;
    }
    // The first corner is where the agent stands.
    if (!way.empty()) way.erase(way.begin());
    mCorners = std::move(way);
    // A way holding only the start leaves nothing to walk, so the call succeeds with the agent
    // stopped.
    mStopped = mCorners.empty();
    return true;
}

void NavAgent::Stop() {
    mCorners.clear();
    mStopped = true;
}

float NavAgent::remainingDistance() const {
    if (mStopped || mCorners.empty()) return 0.0f;
    float d = glm::distance(transform().position(), mCorners.front());
    for (std::size_t i = 1; i < mCorners.size(); ++i) d += glm::distance(mCorners[i - 1], mCorners[i]);
    return d;
}

bool NavAgent::Warp(const glm::vec3& pos) {
    // Stopping comes first, so the old way is gone even when the warp fails.
    Stop();
    if (!mMesh) return false;
    auto p = mMesh->NearestPoint(pos);
    if (!p) return false;
    transform().SetPosition(*p);
    return true;
}

void NavAgent::Advance(float dt) {
    if (mStopped || mCorners.empty() || dt <= 0.0f) return;
    Transform& t = transform();
    glm::vec3 pos = t.position();
    float step = speed * dt;
    glm::vec3 heading{0.0f};
    // Distance left after a corner is spent on the next leg: a step of 1.0 with the corner 0.3
    // away leaves 0.7, so corners cost no speed.
    while (step > 0.0f && !mCorners.empty()) {
        const glm::vec3 to = mCorners.front() - pos;
        const float len = glm::length(to);
        // A corner almost underfoot has no usable direction, so the previous heading is kept and
        // no division by zero occurs.
        if (len > 1e-5f) heading = to / len;
        if (len <= step) {
            pos = mCorners.front();
            step -= len;
            mCorners.erase(mCorners.begin());
        } else {
            pos += heading * step;
            step = 0.0f;
        }
    }
    if (mCorners.empty()) mStopped = true;
    if (updateRotation && (heading.x != 0.0f || heading.z != 0.0f)) {
        // Yaw only: a positive turn about +y turns right, +z forward.
        const float want = glm::degrees(std::atan2(heading.x, heading.z));
        const glm::vec3 f = t.forward();
        const float have = glm::degrees(std::atan2(f.x, f.z));
        // Wraps the turn to the short way round: want 170 and have -170 give 880, then 160 after
        // fmod, then -20.
        float diff = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
        const float maxTurn = angularSpeed * dt;
        if (diff > maxTurn) diff = maxTurn;
        if (diff < -maxTurn) diff = -maxTurn;
        t.SetRotation(glm::angleAxis(glm::radians(have + diff), glm::vec3(0, 1, 0)));
    }
    t.SetPosition(pos);
}

void NavAgent::Update() { Advance(Time::deltaTime()); }

} // namespace eng
