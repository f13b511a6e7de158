// The framework's event host, made on first use in the current scene: it carries the
// windows' hide routines (so they run while the window itself is inactive) and passes
// button events to its listeners.
#pragma once

#include "engine/core/event.h"
#include "engine/core/singleton_auto_create.h"

#include <string>

namespace Quill {

class UIEventManager : public eng::SingletonAutoCreate<UIEventManager> {
public:
    eng::Event<const std::string&, int> listeners; // event name, button id

    void HandleEvent(const std::string& eventName, int id) { listeners.Invoke(eventName, id); }
};

} // namespace Quill
