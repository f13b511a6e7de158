// The key-bindings screen: every rebindable keyboard and mouse action of play, build mode
// and the screens with its keys as the layout names them, red with a mark where another
// action live at the same time shares one; tapping a row (or A on it) waits for the new
// key or mouse button (Escape cancels), "reset" restores every default, back closes it.
// The settings screen opens it; the console's key-bindings does too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "game/core/controls/control_action.h"

#include <optional>
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

class UIKeyBindings : public eng::Component {
public:
    static constexpr const char* ROOT = "UIKeyBindings";

    // Opens the screen over everything (one at a time); returns it.
    static UIKeyBindings* Open(eng::World& world);
    static UIKeyBindings* Current();
    void Close();

    // The row of an action was tapped: the next key or mouse button binds it.
    void Capture(ControlAction::id action);
    std::optional<ControlAction::id> capturing() const { return mCapturing; }
    void ResetAll();
    // Row texts follow the bindings (after every change).
    void Refresh();

    void Update() override;
    void OnDestroy() override;

    // The console's key-bindings (opens the screen) and the dump's "keyBindings" section.
    static void Register();

private:
    struct Row {
        ControlAction::id action;
        eng::WeakRef<eng::GameObject> keys, name;
    };
    int mLangToken = 0;
    std::vector<Row> mRows;
    std::optional<ControlAction::id> mCapturing;
    bool mArmed = false; // the tap that started a capture has been let go
};
