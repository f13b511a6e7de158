// Toggle values and radio groups.
#include "engine/ui/ui_toggle.h"

#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
// Lists toggles from Awake to OnDestroy so that SetValue can switch off the others in a group.
// Taps and direct calls share that path, which updates the checkmark and raises onChange on a real
// change.
std::vector<UIToggle*>& All() {
    static std::vector<UIToggle*> all;
    return all;
}
} // namespace

void UIToggle::Awake() { All().push_back(this); }
void UIToggle::OnDestroy() { std::erase(All(), this); }

void UIToggle::SetCheckmark(UIWidget* w) {
    mCheck = w;
    if (mCheck) mCheck->SetAlpha(mValue ? 1.0f : 0.0f);
}

void UIToggle::SetValue(bool on) {
    // The others go off first, so their onChange runs before this value changes.
    if (on && group != 0)
        for (UIToggle* t : All())
            if (t != this && t->group == group && t->mValue) t->SetValue(false);
    if (mCheck) mCheck->SetAlpha(on ? 1.0f : 0.0f);
    if (on == mValue) return;
    mValue = on;
    onChange.Invoke(on);
}

void UIToggle::OnTap(const UITouch&) {
    if (group != 0 && mValue) return;
    SetValue(!mValue);
}

} // namespace eng
