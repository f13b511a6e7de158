// A framework button: a tap on it, while it is enabled, goes to its listener's
// OnButtonClick with the button object's name and id, or without a listener to the
// event manager as an event of that name.
#pragma once

#include "engine/core/component.h"

#include <string>

namespace Quill {

class IButtonListener {
public:
    virtual ~IButtonListener() = default;
    virtual void OnButtonClick(const std::string& buttonName, int buttonId) = 0;
};

class ButtonClickListener : public eng::Component {
public:
    int buttonId = -1;
    IButtonListener* listener = nullptr; // not owned; the window the button sits in

    void Awake() override;
    void Click();
};

} // namespace Quill
