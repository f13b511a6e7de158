// The in-window console's output: a scroll-back of lines (not of commands), long lines
// wrapped to the panel, every line shown inside the output box, PageUp and PageDown, and
// a panel as wide as the window at every aspect ratio.
#include "tests/engine/ui/ui_test_scene.h"

#include "engine/core/console.h"
#include "engine/input/input.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_console.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Commands typed into a real console produce output of a known length, and the tests then read
// back the kept lines, the page on show and the rectangles on screen. ConsoleScene opens the
// console at a given window size and advances it: Run and Key feed it directly and then run a
// frame, so results can be read straight after. Input and UIRoot hold the window size outside the
// scene, which is why the destructor restores 800x480 for later tests.
void RegisterTestCommands() {
    // Each ConsoleScene calls this, so a command that is already registered must not be registered
    // again.
    if (Console::Exists("count-lines")) return;
    Console::Register("count-lines", "count-lines N", "prints N numbered lines", "i", [](const ConsoleArgs& a) {
        std::string out;
        for (int i = 1; i <= a.Int(0); ++i) out += (i > 1 ? "\n" : "") + ("line " + std::to_string(i));
        return ConsoleResult::Ok(out);
    });
    Console::Register("long-line", "long-line N", "prints one line of N words", "i", [](const ConsoleArgs& a) {
        std::string out;
        for (int i = 1; i <= a.Int(0); ++i) out += (i > 1 ? " word" : "word") + std::to_string(i);
        return ConsoleResult::Ok(out);
    });
}

// The world in s is built before the constructor body and destroyed after the destructor body, so
// the console can still be closed there. The console pointer is borrowed and never deleted here.
struct ConsoleScene {
    UITestScene s;
    UIConsole* console = nullptr;

    ConsoleScene(int w, int h) {
        Input::Reset();
        // Input and UIRoot each keep a window size of their own. Both are set before the console
        // is installed, so its first layout already has the right width.
        Input::SetWindowSize(w, h);
        UIRoot::SetScreenPixels(w, h);
        RegisterTestCommands();
        UIConsole::Install();
        console = UIConsole::instance();
        console->SetOpen(true);
        Frame();
    }
    ~ConsoleScene() {
        if (console) console->SetOpen(false);
        Input::Reset();
        Input::SetWindowSize(800, 480);
        UIRoot::SetScreenPixels(800, 480);
    }
    // Layout comes after the step, so rectangles read afterwards match the text that the step
    // produced.
    void Frame() {
        s.world.Step(1.0f / 60.0f);
        UIRoot::LayoutAll();
    }
    void Run(const std::string& line) {
        console->TypeText(line);
        console->OnKey("return", true);
        Frame();
    }
    // Press and release fall in the same frame, so one call is one key press.
    void Key(const std::string& name) {
        console->OnKey(name, true);
        console->OnKey(name, false);
        Frame();
    }
    // Maps a bare name to its place below the console: "ConsoleOutput" sits inside
    // ConsoleOutputBox, other names directly under ConsoleWindow. A name that is not there gives
    // null.
    GameObject* Find(const std::string& name) {
        const std::string path = name == "ConsoleWindow"      ? name
                                 : name == "ConsoleOutput"    ? "ConsoleWindow/ConsoleOutputBox/" + name
                                                              : "ConsoleWindow/" + name;
        Transform* t = console->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Takes the label's rectangle if the object has a label, else the sprite's, so the object must
    // have one of the two. A missing object fails the test and gives an empty rectangle instead of
    // a crash.
    UIRect Rect(const std::string& name) {
        GameObject* g = Find(name);
        EXPECT_NE(g, nullptr) << name;
        if (!g) return {};
        auto* w = g->GetComponent<UILabel>();
        return w ? w->ScreenRect() : g->GetComponent<UISprite>()->ScreenRect();
    }
    UIRect Clip() { return Find("ConsoleOutputBox")->GetComponent<UIPanel>()->ClipRect(); }
};

bool Inside(const UIRect& inner, const UIRect& outer) {
    // Slack for float rounding; edges that touch count as inside.
    const float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

TEST(UIConsoleOutput, ThePanelSpansTheWindowAndItsLinesStayInsideTheOutputBox) {
    ASSERT_NE(Font::Default(), nullptr);
    const glm::ivec2 sizes[] = {{800, 480}, {1280, 720}, {2400, 1080}, {800, 600}, {600, 1000}};
    for (glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        ConsoleScene c(size.x, size.y);
        // Layout units, not pixels, as are the rectangles compared with it.
        const glm::vec2 screen = UIRoot::screenSize();
        const UIRect bg = c.Rect("ConsoleWindow");
        EXPECT_NEAR(bg.x, 0.0f, 0.01f);
        EXPECT_NEAR(bg.w, screen.x, 0.01f);
        EXPECT_NEAR(bg.y, 0.0f, 0.01f);

        // Far more lines than the box holds: the newest page is shown, inside the box,
        // above the input line.
        c.Run("count-lines 40");
        const auto& shown = c.console->shownLines();
        ASSERT_EQ(static_cast<int>(shown.size()), c.console->pageLines());
        EXPECT_GE(c.console->pageLines(), 5);
        EXPECT_EQ(shown.back(), "line 40");
        const UIRect clip = c.Clip();
        EXPECT_TRUE(Inside(clip, bg));
        const UIRect out = c.Rect("ConsoleOutput");
        EXPECT_TRUE(Inside(out, clip)) << out.y << " " << out.h << " in " << clip.y << " " << clip.h;
        // y grows downwards, so the bottom of the box must not pass the top of the input line.
        EXPECT_LE(clip.y + clip.h, c.Rect("ConsoleInput").y + 0.01f);
        EXPECT_TRUE(Inside(c.Rect("ConsoleInput"), bg));
    }
}

TEST(UIConsoleOutput, EveryLineIsKeptAndPageUpAndPageDownScrollThroughThem) {
    ConsoleScene c(1280, 720);
    // Each run adds two lines: the echoed command and a reply of one line.
    for (int i = 0; i < 12; ++i) c.Run("timescale 1");
    c.Run("count-lines 30");
    // Lines, not commands: 12 commands with a reply each, the command and its 30 lines.
    const auto& all = c.console->output();
    ASSERT_EQ(all.size(), 12u * 2 + 1 + 30);
    EXPECT_EQ(all.front(), "> timescale 1");
    EXPECT_EQ(all.back(), "line 30");

    const int page = c.console->pageLines();
    // With at least 3 lines a page key moves 2 or more, so the 40 presses below cover 80 lines,
    // enough to pass all 55.
    ASSERT_GE(page, 3);
    c.Key("pageup");
    EXPECT_EQ(c.console->scroll(), page - 1);
    EXPECT_EQ(c.console->shownLines().back(), "line " + std::to_string(30 - (page - 1)));
    // One line of the page before stays in view.
    c.Key("pagedown");
    EXPECT_EQ(c.console->scroll(), 0);
    EXPECT_EQ(c.console->shownLines().back(), "line 30");

    // Paging back stops at the oldest line, paging on stops at the newest.
    for (int i = 0; i < 40; ++i) c.Key("pageup");
    EXPECT_EQ(c.console->shownLines().front(), "> timescale 1");
    // The oldest view is still a full page: scrolling stops once the first line reaches the top.
    EXPECT_EQ(static_cast<int>(c.console->shownLines().size()), page);
    // The marker has text while newer lines lie below the view and is empty at the end.
    EXPECT_NE(c.Find("ConsoleMore")->GetComponent<UILabel>()->textValue(), "");
    for (int i = 0; i < 40; ++i) c.Key("pagedown");
    EXPECT_EQ(c.console->scroll(), 0);
    EXPECT_EQ(c.console->shownLines().back(), "line 30");
    EXPECT_EQ(c.Find("ConsoleMore")->GetComponent<UILabel>()->textValue(), "");

    // A new reply brings the view back to the end.
    c.Key("pageup");
    c.Run("count-lines 2");
    EXPECT_EQ(c.console->scroll(), 0);
    EXPECT_EQ(c.console->shownLines().back(), "line 2");
}

TEST(UIConsoleOutput, ALongLineWrapsToThePanelWidthAndRewrapsWhenTheWindowChanges) {
    ConsoleScene c(800, 480);
    // The wrapped reply must fit on one page at this width, because the check rebuilds it from the
    // lines on show.
    c.Run("long-line 60");
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto& shown = c.console->shownLines();
        // The command line, then the reply over several lines, none wider than the panel.
        std::string joined;
        int parts = 0;
        for (const std::string& l : shown) {
            EXPECT_LE(TextLayout::Layout(*font, l, UIConsole::kOutputFontSize, 0.0f).width, c.console->textWidth() + 0.01f)
                << l;
            if (l.rfind("> ", 0) == 0) continue;
            // A break swallows the space between two words, so putting one back restores the
            // original text.
            joined += (joined.empty() ? "" : " ") + l;
            ++parts;
        }
        EXPECT_GE(parts, 2);
        // The kept output holds the reply as a single line; wrapping affects only what is shown.
        EXPECT_EQ(joined, c.console->output().back());
        EXPECT_TRUE(Inside(c.Rect("ConsoleOutput"), c.Clip()));
    };
    check("800 wide");
    const int narrowParts = static_cast<int>(c.console->shownLines().size());
    Input::SetWindowSize(2400, 1080);
    UIRoot::SetScreenPixels(2400, 1080);
    c.Frame();
    // A frame steps before it lays out, so this second step is the first to see the layout for the
    // new width.
    c.Frame();
    check("1778 units wide");
    EXPECT_LT(static_cast<int>(c.console->shownLines().size()), narrowParts);
    EXPECT_NEAR(c.Rect("ConsoleWindow").w, UIRoot::screenSize().x, 0.01f);
}

TEST(UIConsoleOutput, TheScrollBackKeepsTheNewestLines) {
    ConsoleScene c(800, 480);
    c.Run("count-lines " + std::to_string(UIConsole::kScrollback + 50));
    const auto& all = c.console->output();
    ASSERT_EQ(all.size(), UIConsole::kScrollback);
    EXPECT_EQ(all.front(), "line 51");
    EXPECT_EQ(all.back(), "line " + std::to_string(UIConsole::kScrollback + 50));
}

TEST(UIConsoleOutput, ALongInputShowsItsEndInsideThePanel) {
    ConsoleScene c(800, 480);
    std::string typed;
    // 40 * 7 + 3 = 283 characters, far more than the panel can show.
    for (int i = 0; i < 40; ++i) typed += "abcdef ";
    typed += "END";
    c.console->TypeText(typed);
    c.Frame();
    auto* label = c.Find("ConsoleInput")->GetComponent<UILabel>();
    const std::string& text = label->textValue();
    // The underscore is the cursor, added by the label and absent from input().
    EXPECT_EQ(text.substr(text.size() - 4), "END_");
    EXPECT_LE(TextLayout::Layout(*Font::Default(), text, label->fontSize(), 0.0f).width, c.console->textWidth() + 0.01f);
    EXPECT_EQ(c.console->input(), typed); // only the view is cut
}

} // namespace
