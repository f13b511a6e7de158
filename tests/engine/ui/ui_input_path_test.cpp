// Window input through the input service into the UI: touches in window pixels tap an
// anchored button at every window size and are claimed, free-screen drags stay the
// look's, and keys and typed text drive the in-window console.
#include "tests/engine/ui/ui_test_scene.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_console.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {
struct InputScope {
    InputScope(int w, int h) {
        Input::Reset();
        Input::SetWindowSize(w, h);
        UIRoot::SetScreenPixels(w, h);
    }
    ~InputScope() {
        Input::Reset();
        Input::SetWindowSize(800, 480);
        UIRoot::SetScreenPixels(800, 480);
    }
};
} // namespace

TEST(UIInputPath, WindowTouchesTapAnAnchoredButtonAtEveryWindowSizeAndAreClaimed) {
    const glm::ivec2 sizes[] = {{800, 480}, {1280, 720}, {2400, 1080}};
    for (glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        UITestScene s;
        InputScope in(size.x, size.y);
        GameObject* b = s.Box("button", nullptr, {0, 0}, {80, 40});
        b->AddComponent<UIAnchor>()->Set(UIAnchor::side::topRight, {-60, 40});
        auto* button = b->AddComponent<UIButton>();
        int taps = 0;
        button->onTap.Add([&](int) { ++taps; });
        UIRoot::LayoutAll();
        // The button's centre in window pixels: the right edge minus 60 units, 40 down.
        const float ppu = Input::PixelsPerUnit();
        const glm::vec2 px(size.x - 60 * ppu, 40 * ppu);
        Input::PushTouch(0, Touch::phase::began, px);
        s.world.Step(1.0f / 60.0f);
        ASSERT_NE(Input::FindTouch(0), nullptr);
        EXPECT_TRUE(Input::FindTouch(0)->claimed);
        EXPECT_TRUE(UICamera::IsPressed(0));
        EXPECT_TRUE(UICamera::IsOverWidget(Input::FindTouch(0)->refPosition));
        Input::PushTouch(0, Touch::phase::ended, px);
        s.world.Step(1.0f / 60.0f);
        EXPECT_EQ(taps, 1);

        // A finger on the free screen is the look's: unclaimed, and its drag turns the view.
        const glm::vec2 free(size.x * 0.3f, size.y * 0.6f);
        EXPECT_FALSE(UICamera::IsOverWidget(Input::WindowToReference(free)));
        Input::PushTouch(2, Touch::phase::began, free);
        s.world.Step(1.0f / 60.0f);
        Input::PushTouch(2, Touch::phase::moved, free + glm::vec2(40 * ppu, 0));
        s.world.Step(1.0f / 60.0f);
        ASSERT_NE(Input::FindTouch(2), nullptr);
        EXPECT_FALSE(Input::FindTouch(2)->claimed);
        EXPECT_NEAR(Input::GetLookDelta().x, 40, 1e-3);
        Input::PushTouch(2, Touch::phase::ended, free + glm::vec2(40 * ppu, 0));
        s.world.Step(1.0f / 60.0f);
        EXPECT_EQ(taps, 1);
    }
}

TEST(UIInputPath, KeysAndTypedTextDriveTheConsole) {
    UITestScene s;
    InputScope in(1280, 720);
    UIConsole::Install();
    UIConsole* console = UIConsole::instance();
    ASSERT_NE(console, nullptr);
    auto frame = [&] { s.world.Step(1.0f / 60.0f); };
    Input::PushText("x"); // typed while closed: ignored
    Input::InjectKey(Key::Backquote, true);
    Input::PushText("`"); // the keyboard's text for the same key press
    frame();
    EXPECT_TRUE(console->open());
    EXPECT_EQ(console->input(), "");
    // A letter key sends both a key and its text; the console types it once.
    Input::InjectKey(Key::Backquote, false);
    Input::InjectKey(Key::Q, true);
    Input::PushText("q");
    frame();
    EXPECT_EQ(console->input(), "q");
    Input::InjectKey(Key::Q, false);
    Input::InjectKey(Key::Backspace, true);
    Input::PushText("timescale 0.25");
    frame();
    EXPECT_EQ(console->input(), "timescale 0.25");
    Input::InjectKey(Key::Backspace, false);
    Input::InjectKey(Key::Enter, true);
    frame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    EXPECT_EQ(console->input(), "");
    ASSERT_FALSE(console->output().empty());
    EXPECT_EQ(console->output().front(), "> timescale 0.25");
    Input::InjectKey(Key::Enter, false);
    Input::InjectKey(Key::Escape, true);
    frame();
    EXPECT_FALSE(console->open());
    Time::SetTimeScale(1.0f);
}
