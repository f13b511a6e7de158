// The build camera's move-in: for one second of game time it slides from the player
// camera's place and view to the build view above and behind it, then switches the sea
// off and tells build mode it has arrived.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

class BuildCamCtrl : public eng::Component {
public:
    static constexpr float DURATION = 1.0f; // seconds of game time

    // The start direction and position are the camera's own when it is created (or when
    // it gets its target, if it was moved into place after being created).
    void Awake() override;
    void Update() override;

    // The target direction desDir, the target position start - desDir, and the layer to
    // report when the move is done.
    void SetTransferArgs(const glm::vec3& desDir, int layer);
    bool done() const { return mDone; }

private:
    glm::vec3 mDir{0.0f, 0.0f, 1.0f};
    glm::vec3 mPos{0.0f};
    glm::vec3 mDesDir{0.0f, 0.0f, 1.0f};
    glm::vec3 mDesPos{0.0f};
    double mStartTime = 0.0;
    float mDuration = 0.0f; // seconds since creation
    int mLayer = 0;
    bool mHasTarget = false;
    bool mDone = false;
};
