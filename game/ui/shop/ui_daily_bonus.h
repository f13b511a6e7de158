// The daily bonus: seven day cells, the days already collected ticked and today's
// highlighted with its collect button. Collecting gives the day's reward (items to the
// store bag, coins to the wallet) and closes the screen 0.3 s later; a tap on the
// background closes it with its tweens played backwards. Without network it warns, has
// no collect button and closes itself after 5 s.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Tween;
} // namespace eng

class DailyItem;

class UIDailyBonus : public eng::Component {
public:
    static constexpr int DAYS = 7;
    static constexpr float DISMISS_TIME = 0.5f;
    static constexpr float AFTER_COLLECT = 0.3f;
    static constexpr float NO_NETWORK_CLOSE = 5.0f;

    struct Reward {
        int iid = 0; // 0 for coins
        int num = 0;
    };
    // The reward of a day index 0..6 (the 100-coin day has iid 0).
    static Reward RewardOf(int day);

    // Set by the template.
    std::vector<eng::WeakRef<DailyItem>> items;
    eng::WeakRef<eng::GameObject> btnGet;
    std::string pfbWarning;
    eng::WeakRef<eng::Tween> ts, ta;

    eng::Event<> OnDismiss;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBtnGetClick();
    void OnBgClick();

    int bonus() const { return mBonus; }
    bool dismissing() const { return mIsDismiss; }

private:
    void Later(float seconds, int what);
    int mBonus = -1;
    bool mIsDismiss = false;
    float mWait = -1.0f; // real seconds to the pending step
    int mPending = 0;    // 1 dismiss, 2 destroy
};
