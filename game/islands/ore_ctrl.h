// A rock that breaks to the pickaxe: three strokes count, the fourth breaks it and 0.25 s
// later it gives two or three of its yield and is gone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class OreCtrl : public eng::Component {
public:
    int Iid = 1004; // the yield (stone)
    eng::Event<int, int> OnAddItem;

    void Mining();
    int count() const { return mCount; }
    bool broken() const { return mBroken; }

private:
    int mMaxCount = 3;
    int mCount = 0;
    bool mBroken = false;
};
