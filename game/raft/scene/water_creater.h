// Puts down the sea surface the device's quality grade affords (the finest one with the
// sea floor shown under it on the best devices) when the scene starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
}

class WaterCreater : public eng::Component {
public:
    std::string PfbWaterPerfect;
    std::string PfbWaterMedium;
    std::string PfbWaterLow;
    eng::WeakRef<eng::GameObject> Seabed; // the sea floor, shown on the best grade only

    void Start() override;
    eng::GameObject* Water() const { return mWater.get(); }

private:
    eng::WeakRef<eng::GameObject> mWater;
};
