// Framework window templates, their scene and console command.
#include "game/ui/window/framework_windows.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/window/framework_dialog.h"
#include "game/ui/window/framework_window.h"
#include "game/ui/window/ui_custom_defines.h"
#include "game/ui/window/ui_manager_base.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Quill {

namespace {

// Titles and button texts (English beside each).
struct WindowDef {
    int id;
    const char* title;
    // Fixed makes BuildWindow produce a top bar that leaves other windows alone; any other type
    // gives a full-screen window that hides them.
    UIWindowType type;
    std::vector<FrameworkWindow::Link> links;
    // WindowID_Invaild here means the back key does nothing once there is no way back.
    int backTo;
};

// The table is built on the first call and then kept, so the returned reference stays valid for
// later callers.
const std::vector<WindowDef>& Windows() {
    static const std::vector<WindowDef> defs = {
        {WindowID_MainMenu, "主菜单", UIWindowType::Normal, // "Main menu"
         {{WindowID_Gaming, true}, {Dialog_Settings, false}, {Dialog_DailyBonus, false}, {Dialog_Rating, false}},
         Dialog_Exit},
        {WindowID_Shop, "商店", UIWindowType::Fixed, {}, WindowID_Invaild},              // "Shop"
        {WindowID_Gaming, "游戏中", UIWindowType::Normal,                                 // "Playing"
         {{Dialog_Pause, false}, {WindowID_GameOver, true}}, WindowID_Invaild},
        {WindowID_GameOver, "游戏结束", UIWindowType::Normal, {{WindowID_MainMenu, true}}, // "Game over"
         WindowID_Invaild},
    };
    return defs;
}

struct DialogSpec {
    int id;
    const char* title;
};
constexpr DialogSpec kDialogs[] = {
    {Dialog_Settings, "设置"},     // "Settings"
    {Dialog_Pause, "暂停"},        // "Paused"
    {Dialog_DailyBonus, "每日奖励"}, // "Daily bonus"
    {Dialog_Rating, "评分"},       // "Rate the game"
    {Dialog_Exit, "退出游戏？"},     // "Quit the game?"
};

// Button captions by the window they open.
const char* Caption(int id) {
    // The default also serves a dialog's close button, which passes WindowID_Invaild. A new link
    // target needs its own case here, or its button will read "Close".
    switch (id) {
    case WindowID_MainMenu: return "主菜单";  // "Main menu"
    case WindowID_Gaming: return "开始游戏";  // "Play"
    case WindowID_GameOver: return "结束";    // "End"
    case Dialog_Settings: return "设置";      // "Settings"
    case Dialog_Pause: return "暂停";         // "Pause"
    case Dialog_DailyBonus: return "每日奖励"; // "Daily bonus"
    case Dialog_Rating: return "评分";        // "Rate"
    default: return "关闭";                  // "Close"
    }
}

// Adds a coloured rectangle to the object. The sprite is returned so that callers can make it a
// raycast target; the bar's plate is left as it is.
eng::UISprite* Plate(eng::GameObject* g, glm::vec2 size, eng::UIColor color, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    // Created on the first call and shared by all plates. It is never deleted, so the pointer the
    // sprites are given stays valid.
    static const eng::Atlas* atlas = new eng::Atlas("window-plates", 8, 8);
    s->SetSprite(atlas, "");
    s->SetSize(size);
    s->SetColor(color);
    s->SetDepth(depth);
    return s;
}

// Puts a label on a new child object, in a fixed 360 by 40 box whatever the font size. The label
// is returned for further changes, such as the darker title colour in BuildDialog.
eng::UILabel* Text(eng::World& w, eng::GameObject* parent, const char* name, const std::string& text, glm::vec2 pos,
                   int size, int depth) {
    eng::GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetText(text);
    l->SetFontSize(size);
    l->SetSize({360, 40});
    l->SetDepth(depth);
    l->SetEffect(eng::UILabel::effect::shadow);
    return l;
}

// A button named "Btn" + the id it opens, in a row under the title.
void Button(eng::World& w, eng::GameObject* parent, IButtonListener* listener, int id, glm::vec2 pos) {
    eng::GameObject* g = w.CreateObject("Btn" + std::to_string(id), parent);
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    // Depth 2 puts the button above the background at 0 and the title at 1; its caption goes on
    // top at 3.
    Plate(g, {150, 44}, {0.2f, 0.45f, 0.6f, 1.0f}, 2)->SetRaycastTarget(true);
    Text(w, g, "Caption", Caption(id), {0, 0}, 20, 3);
    // Added before the click listener, whose Awake looks for an existing button and would
    // otherwise add its own.
    g->AddComponent<eng::UIButton>();
    auto* b = g->AddComponent<ButtonClickListener>();
    b->buttonId = id;
    // A bare pointer that the button does not own. Both callers pass a component of the root this
    // button is parented to.
    b->listener = listener;
}

// Builds one window from its table row: root with panel and anchor, background, title, the window
// component, then the buttons, which need that component as their listener.
eng::GameObject* BuildWindow(eng::World& w, const WindowDef& def) {
    const std::string name = UICustomDefines::TemplateName(def.id);
    eng::GameObject* root = w.CreateObject(name);
    root->AddComponent<eng::UIPanel>();
    const bool bar = def.type == UIWindowType::Fixed;
    root->AddComponent<eng::UIAnchor>()->Set(bar ? eng::UIAnchor::side::top : eng::UIAnchor::side::center,
                                             bar ? glm::vec2{0, 30} : glm::vec2{0, 0});
    if (bar) {
        Plate(w.CreateObject("Bar", root), {800, 60}, {0.1f, 0.2f, 0.3f, 0.9f}, 0);
        Text(w, root, "Title", def.title, {0, 0}, 24, 1);
    } else {
        // Being a raycast target, this plate takes hits over its whole area, not just where the
        // buttons are.
        Plate(w.CreateObject("Back", root), {4000, 4000}, {0.08f, 0.22f, 0.32f, 1.0f}, 0)->SetRaycastTarget(true);
        Text(w, root, "Title", def.title, {0, -150}, 36, 1);
    }
    auto* win = root->AddComponent<FrameworkWindow>();
    win->id = def.id;
    win->backTo = def.backTo;
    win->links = def.links;
    win->windowData.windowType = def.type;
    win->windowData.showMode = bar ? UIWindowShowMode::DoNothing : UIWindowShowMode::HideOtherWindow;
    // Centres the row on x = 0. Four links give left = -170 * 3 / 2 = -255, so the buttons sit at
    // -255, -85, 85 and 255, with gaps of 20 between their widths of 150. A single link lands on
    // 0. The cast comes before the subtraction because an unsigned size of 0 would wrap around.
    const float step = 170.0f, left = -step * (static_cast<float>(def.links.size()) - 1) / 2;
    for (std::size_t i = 0; i < def.links.size(); ++i)
        Button(w, root, win, def.links[i].buttonId, {left + step * static_cast<float>(i), 20});
    return root;
}

eng::GameObject* BuildDialog(eng::World& w, const DialogSpec& def) {
    eng::GameObject* root = w.CreateObject(UICustomDefines::TemplateName(def.id));
    root->AddComponent<eng::UIPanel>();
    root->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {0, 0});
    Plate(w.CreateObject("Frame", root), {420, 240}, {0.93f, 0.88f, 0.76f, 1.0f}, 0)->SetRaycastTarget(true);
    Text(w, root, "Title", def.title, {0, -70}, 28, 1)->SetColor({0.25f, 0.15f, 0.05f, 1.0f});
    // No windowData is set here, unlike in BuildWindow, because Dialog::Awake forces those values
    // itself.
    auto* d = root->AddComponent<FrameworkDialog>();
    d->id = def.id;
    // The close button opens nothing, so it carries the invalid id; FrameworkDialog::OnButtonClick
    // ignores the id and dismisses the dialog.
    Button(w, root, d, WindowID_Invaild, {0, 60});
    return root;
}

// Looked up afresh on each use and null in a scene without a manager, so callers must check it.
UIManagerBase* Manager() { return UIManagerBase::GetInstance(); }

std::string Describe(const UIWindowBase* w) {
    return w ? UICustomDefines::TemplateName(w->Key()) + " (" + std::to_string(w->Key()) + ")" : "none";
}

eng::ConsoleResult WindowCommand(const eng::ConsoleArgs& a) {
    UIManagerBase* m = Manager();
    if (!m) return eng::ConsoleResult::Fail("no window manager in this scene (try --scene ui-windows)");
    const std::string& verb = a.Str(0);
    const bool hasId = a.size() > 1;
    // atoi turns text that is not a number into 0, which the check below rejects together with
    // negative ids.
    const int id = hasId ? std::atoi(a.Str(1).c_str()) : 0;
    // Only the verbs that act on a given window need an id; back and list run without one.
    if ((verb == "show" || verb == "delay" || verb == "dismiss") && (!hasId || id < 1))
        return eng::ConsoleResult::Fail("window " + verb + " needs a window id (1..9)");
    if (verb == "show") {
        UIWindowBase* w = m->ShowWindow(id);
        return w ? eng::ConsoleResult::Ok("shown " + Describe(w)) : eng::ConsoleResult::Fail("no window " + std::to_string(id));
    }
    if (verb == "delay") {
        // Without a third argument the delay is one second.
        const float seconds = a.size() > 2 ? std::strtof(a.Str(2).c_str(), nullptr) : 1.0f;
        // Success here means the request was passed on, not that the window has appeared.
        m->ShowWindowDelay(seconds, id);
        return eng::ConsoleResult::Ok();
    }
    if (verb == "dismiss") {
        m->DismissDialog(id);
        return eng::ConsoleResult::Ok();
    }
    if (verb == "back") {
        m->GoPreWindow();
        return eng::ConsoleResult::Ok();
    }
    if (verb == "list") {
        std::string out = "current: " + Describe(m->currentState()) + "\nshown:";
        for (UIWindowBase* w : m->ShownWindows()) out += " " + Describe(w);
        out += "\ndialogs:";
        for (UIWindowBase* w : m->Dialogs()) out += " " + Describe(w);
        return eng::ConsoleResult::Ok(out);
    }
    return eng::ConsoleResult::Fail("window: unknown action " + verb + " (show, delay, dismiss, back, list)");
}

} // namespace

// Creates the root, hangs the main menu under it and adds the manager last, so the manager joins a
// root that already holds the menu. If the template yields nothing, the manager is still returned,
// without that child.
UIManagerBase* FrameworkWindows::BuildManager(eng::World& w) {
    eng::GameObject* root = w.CreateObject("UIWindowRoot");
    root->AddComponent<eng::UIRoot>();
    eng::GameObject* menu = eng::Templates::Build(w, std::string(UICustomDefines::kFolder) + "UIMainMenu");
    if (menu) menu->transform().SetParent(&root->transform(), false);
    return root->AddComponent<UIManagerBase>();
}

void FrameworkWindows::Register() {
    // Each builder captures its own copy of the row, so it does not depend on the loop variable
    // when a template is built later. Since windows are built through these names, the registered
    // name must match TemplateName for the id.
    for (const WindowDef& s : Windows())
        eng::Templates::Register(std::string(UICustomDefines::kFolder) + UICustomDefines::TemplateName(s.id),
                                 [s](eng::World& w) { return BuildWindow(w, s); });
    for (const DialogSpec& d : kDialogs)
        eng::Templates::Register(std::string(UICustomDefines::kFolder) + UICustomDefines::TemplateName(d.id),
                                 [d](eng::World& w) { return BuildDialog(w, d); });
    eng::SceneManager::Register(SCENE, [](eng::SceneBuild& b) {
        b.Step([] {
            // The scene starts with the bar and then the main menu. The bar's show mode is
            // DoNothing, while the menu's is HideOtherWindow.
            UIManagerBase* m = BuildManager(eng::World::Current());
            m->ShowWindow(WindowID_Shop);
            m->ShowWindow(WindowID_MainMenu);
        });
    });
    eng::Console::Register("window", "window show|delay|dismiss|back|list [ID] [SECONDS]",
                           "drives the window framework of the scene ui-windows: show or dismiss a window by id, "
                           "show one after SECONDS of real time, go back, list what is shown",
                           "s?ir", WindowCommand);
    // "windows": the scene's manager, when it has one: the current window, the shown
    // windows, the dialog stack (oldest first) and every framework window whose object is on.
    eng::Application::AddDumpSection("windows", [] {
        UIManagerBase* m = Manager();
        // Without a manager the section is a null value rather than an object with empty lists.
        if (!m) return nlohmann::json();
        nlohmann::json j;
        // 0 stands for no current window; the console command likewise accepts ids only from 1.
        j["current"] = m->currentState() ? m->currentState()->Key() : 0;
        j["shown"] = nlohmann::json::array();
        for (UIWindowBase* w : m->ShownWindows()) j["shown"].push_back(w->Key());
        j["dialogs"] = nlohmann::json::array();
        for (UIWindowBase* w : m->Dialogs()) j["dialogs"].push_back(w->Key());
        j["active"] = nlohmann::json::array();
        // Asks each window's own object instead of the manager's lists, so "active" can differ
        // from "shown". The walk relies on the framework ids lying between the main menu and the
        // exit dialog: an id added outside that range would not be reported. Ids for which the
        // manager returns no window are skipped.
        for (int id = WindowID_MainMenu; id <= Dialog_Exit; ++id)
            if (UIWindowBase* w = m->GetGameWindow(id); w && w->gameObject().activeSelf()) j["active"].push_back(id);
        return j;
    });
}

} // namespace Quill
