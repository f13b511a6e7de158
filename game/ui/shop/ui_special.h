// The special-offer panel inside the shop: offer 1 ("4.99$") or offer 2 ("9.99$") with
// what it holds, the time left of the offer period and the buy button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
class UILabel;
} // namespace eng

class UISpecial : public eng::Component {
public:
    static constexpr const char* PRICE_01 = "4.99$";
    static constexpr const char* PRICE_02 = "9.99$";

    // Set by the template: the two offers' contents, the price and time labels.
    eng::WeakRef<eng::GameObject> Offer01, Offer02;
    eng::WeakRef<eng::UILabel> LabelPrice, LabelTime;

    void Init(bool isShow02);
    void OnBtnBuyClick();
    void SetTime(const std::string& text);

    bool isShow02() const { return mIsShow02; }

private:
    bool mIsShow02 = false;
};
