// Replays a widget's tween every `Cycle` seconds of real time, the first time after
// `Delay` (a pulsing hint, a badge that pops now and then); between plays, once the tween
// has finished, the widget is scaled to nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace eng {
class Tween;
}

class UITweenerCycle : public eng::Component {
public:
    float Delay = 0.0f;
    float Cycle = 1.0f;

    // The tween to replay (none: the first tween on this object).
    void SetTween(eng::Tween* tween);
    int plays() const { return mPlays; }

    void Start() override;
    void Update() override;

private:
    eng::WeakRef<eng::Tween> mTweener;
    float mTime = 0.0f;
    bool mIsFinished = false;
    bool mStarted = false;
    int mPlays = 0;
};
