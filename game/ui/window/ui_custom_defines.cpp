// The window id to template table.
#include "game/ui/window/ui_custom_defines.h"

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "game/ui/window/window_core_data.h"

#include <utility>

namespace Quill {

namespace {
// Turns a window id into a template name by a linear search of a small table, then builds that
// template in the given world. Loading by id ends in loading by path, so both share the check that
// the template exists, and both return null on failure.
constexpr std::pair<int, const char*> kNames[] = {
    {WindowID_MainMenu, "UIMainMenu"},       {WindowID_Shop, "UITopBar"},     {WindowID_Gaming, "UIGaming"},
    {WindowID_GameOver, "UIGameOver"},       {Dialog_Settings, "DialogSettings"}, {Dialog_Pause, "DialogPause"},
    {Dialog_DailyBonus, "dialogDailyBonus"}, {Dialog_Rating, "dialogRate"},   {Dialog_Exit, "dialogExit"},
};
} // namespace

std::string UICustomDefines::TemplateName(int id) {
    for (const auto& [k, name] : kNames)
        if (k == id) return name;
    return {};
}

eng::GameObject* UICustomDefines::LoadById(eng::World& world, int id) {
    const std::string name = TemplateName(id);
    if (name.empty()) {
        eng::Log::Warning("window id " + std::to_string(id) + " has no template");
        return nullptr;
    }
    // Dialog_Pause, for example, gives "uiprefabs/DialogPause".
    return LoadByPath(world, kFolder + name);
}

eng::GameObject* UICustomDefines::LoadByPath(eng::World& world, const std::string& path) {
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("window template " + path + " loads nothing");
        return nullptr;
    }
    return eng::Templates::Build(world, path);
}

} // namespace Quill
