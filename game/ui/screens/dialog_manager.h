// The text pop-up: one short line in a box at the middle of the screen for two seconds
// (the advertisement bridge's "no advertisement" and the like). One for the whole run: it
// keeps itself across scene loads, on its own UI root above every screen.
#pragma once

#include "engine/core/singleton_dont_destroy.h"

#include <string>

namespace eng {
class GameObject;
class UILabel;
} // namespace eng

class DialogManager : public eng::SingletonDontDestroy<DialogManager> {
public:
    static constexpr float SHOW_SECONDS = 2.0f;

    // The pop-up, made on first use. A text-table id is shown in the player's language,
    // any other text as it is.
    static DialogManager* Get();
    void Show(const std::string& info);

    bool shown() const;
    const std::string& text() const { return mText; }

    void Update() override;

    eng::GameObject* dialog = nullptr;
    eng::UILabel* textInfo = nullptr;

protected:
    void Init() override;

private:
    std::string mText;
    float mLeft = 0.0f;
};
