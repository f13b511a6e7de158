// The island's deep sea floor, shown only while the view is at or under the water: from
// above, the opaque sea hides it, and drawing it would only be shaded over again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

class SeaFloorCtrl : public eng::Component {
public:
    eng::WeakRef<eng::GameObject> Floor;  // the sea floor's renderer object
    eng::WeakRef<eng::GameObject> View;   // the camera whose height decides
    // The view counts as near the water below this height: well over the waves' crests,
    // so that a view sinking fast never sees the floor one frame late.
    float ShowBelow = 0.5f;

    void Start() override;
    // After the castaway and the camera moved this frame.
    void LateUpdate() override;

private:
    void Apply();
};
