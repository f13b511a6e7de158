// The pad's focus: it shows only while wanted and the pad spoke last, starts on the first
// button, the d-pad moves it to the nearest button that way (never to one under a
// dialog's cover), a held direction repeats, and A taps the focused button through the
// input service without making the mouse or a finger the last device.
#include "tests/engine/ui/ui_test_scene.h"

#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_panel.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
struct FocusScene : UITestScene {
    FocusScene() {
        Input::Reset();
        focus = UIFocus::Install();
    }
    ~FocusScene() {
        UIFocus::SetWanted(false);
        Input::Reset();
    }
    GameObject* Button(const std::string& name, glm::vec2 pos, GameObject* parent = nullptr) {
        GameObject* g = Box(name, parent, pos, {60, 40});
        g->AddComponent<UIButton>()->onTap.Add([this, name](int id) {
            taps.push_back(name);
            tapIds.push_back(id);
        });
        return g;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
    }
    void Pad(PadButton b) {
        Input::PushPadButton(b, true);
        Frames();
        Input::PushPadButton(b, false);
        Frames();
    }
    std::string Focused() const {
        GameObject* g = focus ? focus->focused() : nullptr;
        return g ? g->name() : "";
    }
    UIFocus* focus = nullptr;
    std::vector<std::string> taps;
    std::vector<int> tapIds;
};
} // namespace

TEST(UIFocusTest, DpadWalksTheButtonsAndAPressesTheFocusedOne) {
    FocusScene s;
    ASSERT_NE(s.focus, nullptr);
    s.Button("topLeft", {100, 100});
    s.Button("topRight", {300, 100});
    s.Button("bottomLeft", {100, 250});
    s.Button("farRight", {600, 260});
    s.Frames();
    EXPECT_EQ(s.Focused(), "") << "not wanted: no frame";
    UIFocus::SetWanted(true);
    s.Frames();
    EXPECT_EQ(s.Focused(), "") << "the mouse spoke last: no frame";
    s.Pad(PadButton::X);
    EXPECT_EQ(s.Focused(), "topLeft");
    s.Pad(PadButton::DpadRight);
    EXPECT_EQ(s.Focused(), "topRight");
    s.Pad(PadButton::DpadDown); // bottomLeft is down and to the left, farRight further right
    EXPECT_EQ(s.Focused(), "bottomLeft");
    s.Pad(PadButton::DpadDown); // nothing below: stays
    EXPECT_EQ(s.Focused(), "bottomLeft");
    s.Pad(PadButton::A);
    s.Frames(2);
    EXPECT_EQ(s.taps, std::vector<std::string>{"bottomLeft"});
    EXPECT_EQ(s.tapIds, std::vector<int>{UIFocus::kPadTouch});
    EXPECT_EQ(Input::LastDevice(), InputDevice::pad) << "the press is the pad's";
    // A held direction repeats after its delay.
    s.Pad(PadButton::DpadUp);
    EXPECT_EQ(s.Focused(), "topLeft");
    Input::PushPadButton(PadButton::DpadRight, true);
    s.Frames(static_cast<int>((UIFocus::kRepeatDelay + 0.05f) * 60));
    Input::PushPadButton(PadButton::DpadRight, false);
    s.Frames();
    EXPECT_EQ(s.Focused(), "farRight") << "right twice: topRight, then farRight";
}

TEST(UIFocusTest, ButtonsUnderADialogsCoverAreOutOfReach) {
    FocusScene s;
    UIFocus::SetWanted(true);
    s.Button("under", {100, 100});
    GameObject* dialog = s.world.CreateObject("dialog", s.root);
    dialog->AddComponent<UIPanel>()->SetDepth(10);
    s.Box("cover", dialog, {400, 240}, {800, 480}); // takes every touch
    s.Button("ok", {400, 300}, dialog);
    s.Button("cancel", {550, 300}, dialog);
    s.Frames();
    std::vector<std::string> names;
    for (GameObject* g : UIFocus::Candidates()) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"ok", "cancel"}));
    s.Pad(PadButton::DpadLeft);
    EXPECT_EQ(s.Focused(), "ok");
    s.Pad(PadButton::DpadLeft);
    EXPECT_EQ(s.Focused(), "ok") << "the button under the cover is not reached";
    // Closing the dialog takes the focus back to what is left.
    s.world.Destroy(dialog);
    s.Frames(2);
    EXPECT_EQ(s.Focused(), "under");
}
