// A panel groups the widgets below it (up to the next panel): they draw and take
// touches in the order of the panel's depth, then their own depth. A clipping panel cuts
// its children to its rectangle (centred on the object, `clipSize` UI units); nested
// clips intersect. The panel's alpha multiplies its widgets' (dialog fades).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace eng {

class UIPanel : public Component {
public:
    int depth() const { return mDepth; }
    void SetDepth(int d) { mDepth = d; }
    float alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = a; }
    bool clipping() const { return mClip; }
    void SetClipping(bool on, glm::vec2 size = {0, 0}) {
        mClip = on;
        mClipSize = size;
    }
    glm::vec2 clipSize() const { return mClipSize; }
    // The clip rectangle on the screen (scale applied).
    UIRect ClipRect() const;

private:
    int mDepth = 0;
    float mAlpha = 1.0f;
    bool mClip = false;
    glm::vec2 mClipSize{0, 0};
};

} // namespace eng
