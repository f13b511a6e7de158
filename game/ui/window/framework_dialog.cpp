// Framework dialog back key and close button.
#include "game/ui/window/framework_dialog.h"

#include "game/ui/window/ui_manager_base.h"

namespace Quill {

void FrameworkDialog::HandleKeyUp(int keyCode) {
    if (keyCode != UIManagerBase::kBackKey) return;
    ++backKeys;
    if (isCancellable) Dismiss();
}

void FrameworkDialog::OnButtonClick(const std::string& /*buttonName*/, int /*buttonId*/) { Dismiss(); }

} // namespace Quill
