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
// Window-local layout in UI units (y down, origin at the window's centre).
constexpr float kWindowHeight = 220.0f;
constexpr float kMargin = 10.0f;        // text inset from the panel's left and right edges
constexpr float kOutputHeight = 180.0f; // the output box, above the input line
constexpr float kOutputBottom = 75.0f;  // its bottom edge
constexpr float kInputY = 95.0f;        // centre of the input line
constexpr int kInputFontSize = 18;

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
    win->AddComponent<UIAnchor>()->Set(UIAnchor::side::top, {0, kWindowHeight * 0.5f});
    Font* font = Font::Default();
    auto* bg = win->AddComponent<UISprite>();
    if (font) bg->SetSprite(&font->atlas(), "");
    bg->SetColor({0, 0, 0, 0.75f});
    bg->SetRaycastTarget(true);
    // The output box cuts its lines to itself; it draws over the window's background.
    GameObject* clip = w.CreateObject("ConsoleOutputBox", win);
    clip->transform().SetLocalPosition({0, kOutputBottom - kOutputHeight * 0.5f, 0});
    auto* clipPanel = clip->AddComponent<UIPanel>();
    clipPanel->SetDepth(100001);
    GameObject* out = w.CreateObject("ConsoleOutput", clip);
    auto* outLabel = out->AddComponent<UILabel>();
    outLabel->SetFollowsTextScale(false); // the console counts its lines at its own size
    outLabel->SetFontSize(kOutputFontSize);
    outLabel->SetAlign(TextAlign::left);
    outLabel->SetWrap(false); // wrapped by the console, line by line
    GameObject* in = w.CreateObject("ConsoleInput", win);
    in->transform().SetLocalPosition({0, kInputY, 0});
    auto* inLabel = in->AddComponent<UILabel>();
    inLabel->SetFollowsTextScale(false); // the console counts its lines at its own size
    inLabel->SetFontSize(kInputFontSize);
    inLabel->SetAlign(TextAlign::left);
    inLabel->SetColor({1, 1, 0.6f, 1});
    GameObject* more = w.CreateObject("ConsoleMore", win);
    more->transform().SetLocalPosition({0, kInputY, 0});
    auto* moreLabel = more->AddComponent<UILabel>();
    moreLabel->SetFollowsTextScale(false); // the console counts its lines at its own size
    moreLabel->SetFontSize(14);
    moreLabel->SetAlign(TextAlign::right);
    moreLabel->SetColor({0.7f, 0.8f, 1, 1});
    UIConsole* c = root->AddComponent<UIConsole>();
    c->mBackground = bg;
    c->mOutputClip = clipPanel;
    c->mInputLabel = inLabel;
    c->mOutputLabel = outLabel;
    c->mMoreLabel = moreLabel;
    c->SetOpen(false);
}

void UIConsole::Awake() {
    Instance() = this;
    mKeyToken = UICamera::keyEvent().Add([this](const std::string& n, bool d) { OnKey(n, d); });
    mTextToken = UICamera::textEvent().Add([this](const std::string& t) { TypeText(t); });
}

void UIConsole::Update() {
    // The window changed width: the panel follows and the lines wrap anew.
    if (mOpen && textWidth() != mWrapWidth) Refresh();
}

void UIConsole::OnDestroy() {
    if (mOpen) Input::SetKeyboardCaptured(false);
    UICamera::keyEvent().Remove(mKeyToken);
    UICamera::textEvent().Remove(mTextToken);
    if (Instance() == this) Instance() = nullptr;
}

float UIConsole::textWidth() const { return std::max(UIRoot::screenSize().x - 2.0f * kMargin, 1.0f); }

int UIConsole::pageLines() const {
    const Font* font = Font::Default();
    const float lh = font ? font->LineHeight(kOutputFontSize) : static_cast<float>(kOutputFontSize);
    return std::max(1, static_cast<int>(std::floor(kOutputHeight / std::max(lh, 1.0f))));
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
    } else if (name == "pageup" || name == "pagedown") {
        // A page less one line, so the line at the edge stays in view for reading on.
        const int step = std::max(1, pageLines() - 1);
        ScrollBy(name == "pageup" ? step : -step);
        return;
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
    AddOutput("> " + line);
    if (!r.output.empty()) AddOutput(r.ok ? r.output : "error: " + r.output);
    mScroll = 0; // a reply is read at the end
    Refresh();
}

void UIConsole::AddOutput(const std::string& reply) {
    // A reply's closing line break would show as an empty line.
    const std::string text = reply.substr(0, reply.find_last_not_of('\n') + 1);
    std::size_t from = 0;
    while (true) {
        const std::size_t nl = text.find('\n', from);
        std::string line = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        mWrapped.push_back(Wrap(line));
        mOutput.push_back(std::move(line));
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    if (mOutput.size() > kScrollback) {
        const auto drop = static_cast<std::ptrdiff_t>(mOutput.size() - kScrollback);
        mOutput.erase(mOutput.begin(), mOutput.begin() + drop);
        mWrapped.erase(mWrapped.begin(), mWrapped.begin() + drop);
    }
}

std::vector<std::string> UIConsole::Wrap(const std::string& line) const {
    Font* font = Font::Default();
    if (!font || line.empty()) return {line};
    const TextBlock block = TextLayout::Layout(*font, line, kOutputFontSize, mWrapWidth);
    std::vector<std::string> parts;
    for (const TextLine& l : block.lines) parts.push_back(TextLayout::EncodeUtf8(l.text));
    if (parts.empty()) parts.emplace_back();
    return parts;
}

void UIConsole::Rewrap() {
    mWrapWidth = textWidth();
    for (std::size_t i = 0; i < mOutput.size(); ++i) mWrapped[i] = Wrap(mOutput[i]);
}

int UIConsole::WrappedCount() const {
    std::size_t n = 0;
    for (const auto& w : mWrapped) n += w.size();
    return static_cast<int>(n);
}

void UIConsole::ScrollBy(int lines) {
    mScroll += lines;
    Refresh();
}

void UIConsole::Refresh() {
    if (textWidth() != mWrapWidth) Rewrap();
    const float width = mWrapWidth;
    const int page = pageLines();
    const int total = WrappedCount();
    mScroll = std::clamp(mScroll, 0, std::max(0, total - page));

    // The page ending `mScroll` lines before the newest, oldest line first.
    mShown.clear();
    const int last = total - mScroll; // one past the newest line shown
    const int first = std::max(0, last - page);
    int at = 0;
    for (const auto& parts : mWrapped) {
        for (const std::string& p : parts) {
            if (at >= first && at < last) mShown.push_back(p);
            ++at;
        }
        if (at >= last) break;
    }

    const float screenW = UIRoot::screenSize().x;
    if (mBackground) mBackground->SetSize({screenW, kWindowHeight});
    if (mOutputClip) mOutputClip->SetClipping(true, {width, kOutputHeight});
    if (mOutputLabel) {
        std::string all;
        for (const std::string& l : mShown) all += (all.empty() ? "" : "\n") + l;
        mOutputLabel->SetText(all);
        // The newest line sits just above the input line: the label is as high as its
        // lines with its bottom edge on the box's.
        const float h = std::clamp(mOutputLabel->block().height, 1.0f, kOutputHeight);
        mOutputLabel->SetSize({width, h});
        mOutputLabel->transform().SetLocalPosition({0, (kOutputHeight - h) * 0.5f, 0});
    }
    float inputWidth = width;
    if (mMoreLabel) {
        mMoreLabel->SetSize({width, 24});
        mMoreLabel->SetText(mScroll > 0 ? std::to_string(mScroll) + " newer lines below (PageDown)" : std::string());
        if (mScroll > 0) inputWidth = std::max(width - mMoreLabel->block().width - kMargin, 1.0f);
    }
    if (mInputLabel) {
        // A long input shows its end, where the typing is.
        mInputLabel->SetSize({inputWidth, 24});
        mInputLabel->transform().SetLocalPosition({(inputWidth - width) * 0.5f, kInputY, 0});
        std::u32string tail = TextLayout::DecodeUtf8(mInput);
        bool cut = false;
        Font* font = Font::Default();
        auto text = [&] { return std::string(cut ? "> \u2026" : "> ") + TextLayout::EncodeUtf8(tail) + "_"; };
        while (font && !tail.empty() &&
               TextLayout::Layout(*font, text(), kInputFontSize, 0.0f).width > inputWidth) {
            tail.erase(0, 1);
            cut = true;
        }
        mInputLabel->SetText(text());
    }
}

} // namespace eng
