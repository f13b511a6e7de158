// A spot that shows the game's own card where an advertiser's icon would be: each time it
// is enabled, `ads` shows exactly when the advertiser's state for `adsId` is off ("0").
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
}

class AdsIconMgrBase : public eng::Component {
public:
    eng::WeakRef<eng::GameObject> ads; // set by the template
    std::string adsId;

    // Runs each time the spot comes on: at its start, and on the first frame after its
    // object was switched off and on again.
    virtual void OnEnable();
    void Start() override;
    void Update() override;

protected:
    // Derived classes' frame work, after the enabling check.
    virtual void Frame() {}
    bool StateOff() const;
    void Show(bool on);

private:
    long mLastFrame = -2;
};
