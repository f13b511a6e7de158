// A window that hides at once, taking every shown window with it (the fixed ones too
// when it hides the top bar).
#pragma once

#include "game/ui/window/ui_window_base.h"

namespace Quill {

class UINormalWindow : public UIWindowBase {
public:
    void InternalHide(std::function<void()> onFinish) override;
};

} // namespace Quill
