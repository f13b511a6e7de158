// One day's cell of the daily bonus: its day, reward picture and amount; ticked once
// collected, highlighted when it is today's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_types.h"

namespace eng {
class Atlas;
class UILabel;
class UISprite;
} // namespace eng

class DailyItem : public eng::Component {
public:
    static constexpr const char* TICK = "JM_wanCheng";
    static constexpr const char* SELECTED = "HC_anNiu";
    static constexpr eng::UIColor HIGHLIGHT{0.0f, 1.0f, 0.9176f, 1.0f};

    // Set by the template. Top: the cell's header band; Icon: the reward's picture; DayNum:
    // the big day number; Day:
    // the "第N天" caption; Num: the amount.
    eng::WeakRef<eng::UISprite> Bg, Top, Icon;
    eng::WeakRef<eng::UILabel> DayNum, Day, Num;
    eng::WeakRef<eng::UISprite> Tick; // the tick picture, hidden until collected
    const eng::Atlas* Sprites = nullptr;

    void SetTicked();
    void SetCurrent();

    bool ticked() const { return mTicked; }
    bool current() const { return mCurrent; }

private:
    bool mTicked = false;
    bool mCurrent = false;
};
