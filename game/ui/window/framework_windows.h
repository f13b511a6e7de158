// The framework's own windows as templates ("uiprefabs/UIMainMenu" ... "uiprefabs/dialogExit"),
// the look-and-try scene "ui-windows" that holds a manager with them, and the `window`
// console command that drives that manager.
#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace Quill {

class UIManagerBase;

class FrameworkWindows {
public:
    static constexpr const char* SCENE = "ui-windows";

    // Templates, the scene and the console command; once per run.
    static void Register();
    // A UI root with a manager and the main menu registered under it (the other windows
    // come from their templates when first shown).
    static UIManagerBase* BuildManager(eng::World& world);
};

} // namespace Quill
