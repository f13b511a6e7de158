// The special-offer screen (from the start screen, after the daily bonus, or when the
// second offer is announced): the current period's offer with its countdown; it closes
// itself once the offers have ended.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
class UILabel;
class UIWidget;
} // namespace eng

class UISpecialOffer : public eng::Component {
public:
    // Set by the template.
    eng::WeakRef<eng::GameObject> Offer01, Offer02;
    eng::WeakRef<eng::UILabel> LabelPrice, LabelTime;
    eng::WeakRef<eng::UIWidget> Bg; // stretched over the parent, 2 in from the sides, 16 from top and bottom

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Raised when the screen goes, however it closed (back, or the offers ended).
    eng::Event<> OnClosed;

    void OnBtnBuyClick();
    void OnBtnGobackClick();
    void Tick();

    int specialType() const { return mSpecialType; }
    bool ticking() const { return mTicking; }

private:
    int mSpecialType = -1;
    float mTime = 0.0f;
    bool mTicking = true;
    int mListener = -1;
};
