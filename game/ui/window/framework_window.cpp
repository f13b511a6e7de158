// Framework window buttons and back key.
#include "game/ui/window/framework_window.h"

#include "game/ui/window/ui_manager_base.h"

namespace Quill {

// Turns the back key and button taps into window changes. Kept navigation data wins over backTo,
// so the main menu offers its exit dialog only when there is no way back.
void FrameworkWindow::HandleKeyUp(int keyCode) {
    if (keyCode != UIManagerBase::kBackKey) return;
    UIManagerBase* m = UIManagerBase::GetInstance();
    if (!m) return;
    if (NavigationData()) m->GoPreWindow();
    else if (backTo != WindowID_Invaild) m->ShowWindow(backTo);
}

void FrameworkWindow::OnButtonClick(const std::string& /*buttonName*/, int buttonId) {
    // An id without a link does nothing; the loop runs on after a match.
    for (const Link& l : links) {
        if (l.buttonId != buttonId) continue;
        if (l.navigate) GoNextWindow(buttonId);
        else if (UIManagerBase* m = UIManagerBase::GetInstance()) m->ShowWindow(buttonId);
    }
}

} // namespace Quill
