// What the hub asks of the first-play guide's pieces in the world that have no home in the
// raft controller yet: the arrow to the sea and the arrow to the water purifier. The guide
// fills them when it places those arrows; an empty one does nothing. Every other action of
// the HUD goes through ActionControls and UIHub::Controller to the raft controller.
#pragma once

#include <functional>

struct HudActions {
    static inline std::function<void()> showWaterArrow; // the guide's arrow to the sea
    static inline std::function<void()> removeComArrow; // the guide's arrow to the purifier

    static void Reset() {
        showWaterArrow = {};
        removeComArrow = {};
    }
};
