// A window that hides over several frames: it waits out its hide animation in real time
// (so it also hides while the game is paused), then leaves the manager's shown set.
#pragma once

#include "game/ui/window/ui_window_base.h"

namespace Quill {

class UICoroutineWindow : public UIWindowBase {
public:
    void InternalHide(std::function<void()> onFinish) override;
};

} // namespace Quill
