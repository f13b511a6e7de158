// Console window, its key handling and the time-scale and scene commands.
#include "engine/ui/ui_console.h"

#include "engine/input/input.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
UIConsole*& Instance() {
    static UIConsole* c = nullptr;
    return c;
}
constexpr std::size_t kOutputLines = 8;
constexpr float kOutputHeight = 180.0f; // the output box, above the input line
constexpr float kOutputBottom = 75.0f;  // its bottom edge, window-local

void RegisterCommands() {
    if (Console::Exists("timescale")) return;
    Console::Register("timescale", "timescale X", "sets the game's time scale (0 pauses game time)", "f",
                      [](const ConsoleArgs& a) {
                          const float x = a.Float(0);
                          if (!(x >= 0.0f) || !std::isfinite(x)) return ConsoleResult::Fail("the time scale must be 0 or more");
                          Time::SetTimeScale(x);
                          return ConsoleResult::Ok("time scale " + a.Str(0));
                      });
    Console::Register("scene", "scene NAME", "loads a scene by name at the end of the frame", "s",
                      [](const ConsoleArgs& a) {
                          const std::string& name = a.Str(0);
                          if (!SceneManager::Exists(name)) return ConsoleResult::Fail("unknown scene " + name);
                          if (!World::HasCurrent()) return ConsoleResult::Fail("no world");
                          World::Current().scenes().Load(name);
                          return ConsoleResult::Ok("loading " + name);
                      });
}
} // namespace

UIConsole* UIConsole::instance() { return Instance(); }

void UIConsole::Install() {
    RegisterCommands();
    if (Instance() || !World::HasCurrent()) return;
    World& w = World::Current();
    GameObject* root = w.CreateObject("DevConsole");
    w.DontDestroyOnLoad(root);
    root->AddComponent<UIRoot>();
    GameObject* win = w.CreateObject("ConsoleWindow", root);
    win->AddComponent<UIPanel>()->SetDepth(100000);
    win->AddComponent<UIAnchor>()->Set(UIAnchor::side::top, {0, 110});
    Font* font = Font::Default();
    auto* bg = win->AddComponent<UISprite>();
    if (font) bg->SetSprite(&font->atlas(), "");
    bg->SetSize({800, 220});
    bg->SetColor({0, 0, 0, 0.75f});
    bg->SetRaycastTarget(true);
    GameObject* out = w.CreateObject("ConsoleOutput", win);
    out->transform().SetLocalPosition({0, -15, 0});
    auto* outLabel = out->AddComponent<UILabel>();
    outLabel->SetSize({780, 180});
    outLabel->SetFontSize(16);
    outLabel->SetAlign(TextAlign::left);
    outLabel->SetWrap(true);
    GameObject* in = w.CreateObject("ConsoleInput", win);
    in->transform().SetLocalPosition({0, 95, 0});
    auto* inLabel = in->AddComponent<UILabel>();
    inLabel->SetSize({780, 24});
    inLabel->SetFontSize(18);
    inLabel->SetAlign(TextAlign::left);
    inLabel->SetColor({1, 1, 0.6f, 1});
    UIConsole* c = root->AddComponent<UIConsole>();
    c->mInputLabel = inLabel;
    c->mOutputLabel = outLabel;
    c->SetOpen(false);
}

void UIConsole::Awake() {
    Instance() = this;
    mKeyToken = UICamera::keyEvent().Add([this](const std::string& n, bool d) { OnKey(n, d); });
    mTextToken = UICamera::textEvent().Add([this](const std::string& t) { TypeText(t); });
}

void UIConsole::OnDestroy() {
    if (mOpen) Input::SetKeyboardCaptured(false);
    UICamera::keyEvent().Remove(mKeyToken);
    UICamera::textEvent().Remove(mTextToken);
    if (Instance() == this) Instance() = nullptr;
}

void UIConsole::SetOpen(bool on) {
    mOpen = on;
    // Typing into the console must not also walk the castaway.
    Input::SetKeyboardCaptured(on);
    // Hidden by scale so the console keeps its state while closed.
    if (Transform* win = transform().Find("ConsoleWindow")) win->SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
    Refresh();
}

void UIConsole::TypeText(const std::string& utf8) {
    if (!mOpen) return;
    for (char ch : utf8)
        if (ch != '`') mInput += ch;
    Refresh();
}

void UIConsole::OnKey(const std::string& name, bool down) {
    if (!down) return;
    if (name == "backquote" || name == "`") {
        SetOpen(!mOpen);
        return;
    }
    if (!mOpen) return;
    if (name == "return" || name == "enter") {
        Submit();
    } else if (name == "backspace") {
        std::u32string s = TextLayout::DecodeUtf8(mInput);
        if (!s.empty()) s.pop_back();
        mInput = TextLayout::EncodeUtf8(s);
    } else if (name == "escape") {
        SetOpen(false);
    } else if (name == "up" || name == "down") {
        if (mHistory.empty()) return;
        if (name == "up") mHistoryAt = mHistoryAt < 0 ? static_cast<int>(mHistory.size()) - 1 : std::max(0, mHistoryAt - 1);
        else mHistoryAt = mHistoryAt < 0 ? -1 : mHistoryAt + 1;
        if (mHistoryAt >= static_cast<int>(mHistory.size())) mHistoryAt = -1;
        mInput = mHistoryAt < 0 ? std::string() : mHistory[static_cast<std::size_t>(mHistoryAt)];
    }
    // Letters and spaces come as typed text, not as keys (the keyboard sends both).
    Refresh();
}

void UIConsole::Submit() {
    if (mInput.empty()) return;
    const std::string line = mInput;
    mInput.clear();
    mHistory.push_back(line);
    mHistoryAt = -1;
    ConsoleResult r = Console::Execute(line);
    mOutput.push_back("> " + line);
    if (!r.output.empty()) mOutput.push_back(r.ok ? r.output : "error: " + r.output);
    while (mOutput.size() > kOutputLines) mOutput.erase(mOutput.begin());
    Refresh();
}

void UIConsole::Refresh() {
    if (mInputLabel) mInputLabel->SetText("> " + mInput + "_");
    if (mOutputLabel) {
        std::string all;
        for (const std::string& l : mOutput) all += (all.empty() ? "" : "\n") + l;
        mOutputLabel->SetText(all);
        // The newest line sits just above the input line: the box is as high as its text
        // (at most the 180 units above the input) with its bottom edge fixed.
        const float h = std::clamp(mOutputLabel->block().height, 1.0f, kOutputHeight);
        mOutputLabel->SetSize({780, h});
        mOutputLabel->transform().SetLocalPosition({0, kOutputBottom - h * 0.5f, 0});
    }
}

} // namespace eng
