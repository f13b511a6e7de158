// The slow orbit behind the start screen: every frame the camera turns RotateSpeed degrees
// about the vertical through the world origin and looks at the origin.
#pragma once

#include "engine/core/component.h"

class StartCamCtrl : public eng::Component {
public:
    float RotateSpeed = 0.1f; // degrees per frame (editor-set)

    void Update() override;
};
