// The small watch-for-coins button: white while a video is ready (checked every second),
// grey otherwise; a tap shows the video and its end pays 2 coins.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_types.h"

namespace eng {
class UILabel;
class UISprite;
} // namespace eng

class BtnAddCoin : public eng::Component {
public:
    static constexpr int REWARD = 2;
    static constexpr eng::UIColor GREY{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr eng::UIColor WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    eng::WeakRef<eng::UISprite> Face; // set by the template
    eng::WeakRef<eng::UILabel> Coins; // the coin label it updates

    void Start() override;
    void Update() override;
    void OnClick();
    void Reward();

    bool white() const { return mWhite; }

private:
    void Paint(bool white);
    bool mWhite = false;
    float mTime = 0.0f;
};
