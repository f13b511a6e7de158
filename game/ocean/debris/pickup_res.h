// The castaway's reach: a trigger volume around the eyes that keeps the drifting pieces
// (and the pieces in nets) within reach, tints the ones in view green every half second,
// offers the hand button while any is in view, and takes one per press of that button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <vector>

class PickupRes : public eng::Component {
public:
    static constexpr float REACH_SQR = 5.0f; // squared distance from the camera
    static constexpr float CHECK_PERIOD = 0.5f;

    // Editor-set; none: the raft controller's main camera and spawner, taken at Start.
    eng::WeakRef<eng::GameObject> mMainCamTrans;
    eng::WeakRef<eng::GameObject> mSpawnerTrans;

    void Start() override;
    void OnTriggerEnter(eng::GameObject& other) override;
    void OnTriggerExit(eng::GameObject& other) override;

    // In front of the main camera, in the middle 60 % of the view across, inside it top to
    // bottom, and closer than √5 units.
    bool IsInView(const eng::GameObject& obj) const;
    void ChangeResColor();
    // One piece per press: the last one in view that entered the reach; special boxes in
    // view on the way are opened as well.
    void PickUp();

    const std::vector<eng::WeakRef<eng::GameObject>>& candidates() const { return mResList; }
    bool haveRes() const { return mHaveRes; }

    // Where a world point lies in a camera's view: x, y in 0..1 from the bottom left,
    // z the distance along the view (negative behind it). Reads the camera's field of view
    // and the window's aspect.
    static glm::vec3 ViewportPoint(const eng::GameObject& camera, const glm::vec3& world);

private:
    bool Tracked(const eng::GameObject& obj) const; // drifting, or in a net

    std::vector<eng::WeakRef<eng::GameObject>> mResList;
    bool mHaveRes = false;
};
