// A three-minute countdown badge: "3:00" down to "0:01", then it hides itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class UILabel;
}

class SpecialOffer : public eng::Component {
public:
    static constexpr int SECONDS = 180;

    eng::WeakRef<eng::UILabel> Text; // set by the template

    // minutes ":" two-digit seconds.
    static std::string Format(int seconds);

    void Init();
    void Update() override;
    int secondsLeft() const { return mLeft; }

private:
    void Step();
    int mLeft = 0;
    float mTime = 0.0f;
    bool mTicking = false;
};
