// The window framework driven through its manager: showing, the back key, the dialog
// stack, delayed shows, the real-time hide, navigation and the depth bands.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "game/ui/window/button_click_listener.h"
#include "game/ui/window/framework_dialog.h"
#include "game/ui/window/framework_window.h"
#include "game/ui/window/framework_windows.h"
#include "game/ui/window/ui_manager_base.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Quill;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Builds a real world with the framework's windows and drives it frame by frame. Tests call the
// manager or inject keys, then step the world to let the effects happen.
struct WindowScene : ::testing::Test {
    eng::World world;
    UIManagerBase* m = nullptr;

    // Screen, camera and input are static and may hold state from an earlier test, so they are
    // reset before anything is built. The windows are registered before the manager that shows
    // them is made, and one frame then runs before the test starts.
    void SetUp() override {
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::UICamera::Reset();
        eng::Input::Reset();
        FrameworkWindows::Register();
        m = FrameworkWindows::BuildManager(world);
        world.Step(kFrame);
    }
    void TearDown() override {
        // Some tests stop scaled time, and an early return from a failed ASSERT would leave it
        // stopped.
        eng::Time::SetTimeScale(1.0f);
        eng::Input::Reset();
        eng::UICamera::Reset();
    }
    // Runs whole frames, rounding up, so 0.2 s is 12 frames. The margin keeps float rounding from
    // adding one.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
    }
    // Takes two frames, one with the key down and one with it up. The release is needed for the
    // next call to count as a new press.
    void BackKey() {
        eng::Input::InjectKey(eng::Key::Escape, true);
        world.Step(kFrame);
        eng::Input::InjectKey(eng::Key::Escape, false);
        world.Step(kFrame);
    }
    // Null when the id has no window yet or its window is of another type.
    template <class T>
    T* Win(int id) {
        return dynamic_cast<T*>(m->GetGameWindow(id));
    }
    // Gives 0 before the dialog has been made, so tests can ask without showing it first.
    int GetFirstExitDialogShows() {
        auto* d = Win<FrameworkDialog>(Dialog_Exit);
        return d ? d->shows : 0;
    }
    // The depth of the window's bottom panel, or INT_MAX if it has no panel.
    static int LowestDepth(UIWindowBase* w) {
        int d = INT_MAX;
        for (auto* p : w->gameObject().GetComponentsInChildren<eng::UIPanel>(true)) d = std::min(d, p->depth());
        return d;
    }
};

TEST_F(WindowScene, ShowingAShownWindowResendsItsShowDataAndReturnsTheSameWindow) {
    UIWindowBase* first = m->ShowWindow(WindowID_MainMenu);
    ASSERT_NE(first, nullptr);
    LogCapture log;
    EXPECT_EQ(m->ShowWindow(WindowID_MainMenu), first);
    // The second call reaches the window, so its count goes to 2, but the list of shown windows
    // gains no second entry.
    EXPECT_EQ(static_cast<FrameworkWindow*>(first)->shows, 2);
    EXPECT_TRUE(log.Contains("window is already showing. call function show again:"));
    EXPECT_EQ(m->ShownWindows().size(), 1u);
}

TEST_F(WindowScene, AnUnknownIdOrPathShowsNothingAndSaysWhy) {
    LogCapture log;
    // One call has an unregistered id, the other a path with no window behind it. Both must return
    // null and log the reason, hence the count of 2.
    EXPECT_EQ(m->ShowWindow(42), nullptr);
    EXPECT_EQ(m->ShowWindow(0, nullptr, "uiprefabs/NoSuchWindow"), nullptr);
    EXPECT_EQ(log.Count("neither the window id"), 2);
    EXPECT_TRUE(log.Contains("[window instance is null.]42"));
    EXPECT_EQ(m->ShownWindows().size(), 0u);
}

TEST_F(WindowScene, TheBackKeyReachesTheNewestLiveDialogNeverTheWindowBeneath) {
    m->ShowWindow(WindowID_MainMenu);
    auto* settings = static_cast<FrameworkDialog*>(m->ShowWindow(Dialog_Settings));
    auto* rating = static_cast<FrameworkDialog*>(m->ShowWindow(Dialog_Rating));
    auto* pause = static_cast<FrameworkDialog*>(m->ShowWindow(Dialog_Pause));
    ASSERT_TRUE(settings && rating && pause);
    // Lets the zoom-in of all three dialogs finish.
    Run(0.4f);
    // The newest dialog is destroyed behind the manager's back: it is skipped.
    world.Destroy(&pause->gameObject());
    world.Step(kFrame);
    rating->isCancellable = false; // takes the key but stays
    // The key is spent on the rating dialog although it stays open. Being refused must not pass
    // the key down to the settings dialog or the main menu.
    BackKey();
    EXPECT_EQ(rating->backKeys, 1);
    EXPECT_EQ(settings->backKeys, 0);
    EXPECT_EQ(GetFirstExitDialogShows(), 0) << "the main menu got the key under a dialog";
    // Settings and rating: the destroyed pause dialog no longer counts.
    EXPECT_EQ(m->Dialogs().size(), 2u);

    rating->isCancellable = true;
    BackKey(); // closes the rating dialog
    // Closing takes 0.22 s of zoom-out, so the dialog is inactive only after this wait.
    Run(0.3f);
    EXPECT_FALSE(rating->gameObject().activeSelf());
    BackKey(); // now the settings dialog, the newest live one
    EXPECT_EQ(settings->backKeys, 1);
    Run(0.3f);
    EXPECT_TRUE(m->Dialogs().empty());
    BackKey(); // no dialog left: the main menu takes it and asks to quit
    EXPECT_EQ(GetFirstExitDialogShows(), 1);
}

// Starts with settings, rating, pause and bonus, oldest first. Bonus is destroyed, and settings is
// dismissed from the bottom of the stack, so the manager must find its entry by window and not
// assume it is the top one.
TEST_F(WindowScene, DismissingWhileTheQueueChangesUnderneathIsSafe) {
    m->ShowWindow(WindowID_MainMenu);
    auto* settings = m->ShowWindow(Dialog_Settings);
    auto* rating = m->ShowWindow(Dialog_Rating);
    auto* pause = m->ShowWindow(Dialog_Pause);
    auto* bonus = m->ShowWindow(Dialog_DailyBonus);
    // A destroyed entry above the target, and a hide callback that dismisses another
    // dialog and shows a new one while the first dismissal is still settling.
    world.Destroy(&bonus->gameObject());
    world.Step(kFrame);
    // Runs when settings is finally hidden, not when it is dismissed, so it changes the stack in
    // the middle of the manager's own hide.
    settings->SetOnHideAction([this] {
        m->DismissDialog(Dialog_Rating);
        m->ShowWindow(Dialog_Exit);
    });
    m->DismissDialog(Dialog_Settings);
    // The dismissed dialog leaves the stack at once, though it stays on the screen while it zooms
    // out.
    ASSERT_EQ(m->Dialogs().size(), 2u); // rating, pause
    // The first run ends the settings zoom-out and fires the callback. That starts the zoom-out of
    // rating, which needs the second run.
    Run(0.3f);
    Run(0.3f);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_FALSE(rating->gameObject().activeSelf());
    EXPECT_TRUE(pause->gameObject().activeSelf());
    std::vector<int> keys;
    for (UIWindowBase* d : m->Dialogs()) keys.push_back(d->Key());
    // The stack lists the oldest first, so the exit dialog shown by the callback comes last.
    EXPECT_EQ(keys, (std::vector<int>{Dialog_Pause, Dialog_Exit}));
    m->DismissDialog(Dialog_Settings); // no longer showing: nothing happens
    EXPECT_EQ(m->Dialogs().size(), 2u);
}

TEST_F(WindowScene, ADelayedShowCalledTwiceShowsOnlyTheSecondInRealTime) {
    m->ShowWindow(WindowID_MainMenu);
    // Scaled time stands still, so a delay counted on it would never end.
    eng::Time::SetTimeScale(0.0f);
    m->ShowWindowDelay(0.5f, Dialog_Settings);
    Run(0.2f);
    m->ShowWindowDelay(0.5f, Dialog_Rating);
    // Now at 0.65 s: past the 0.5 s at which the first show was due, but before the second's 0.2 +
    // 0.5 = 0.7 s. An empty stack shows that the second call cancelled the first.
    Run(0.45f);
    EXPECT_TRUE(m->Dialogs().empty()) << "shown before its delay";
    // At 0.75 s the second show has come due.
    Run(0.1f);
    ASSERT_EQ(m->Dialogs().size(), 1u);
    EXPECT_EQ(m->Dialogs()[0]->Key(), Dialog_Rating);
    // Leaves time for a late first show to appear, which must not happen.
    Run(1.0f);
    EXPECT_EQ(m->Dialogs().size(), 1u);
    EXPECT_EQ(m->GetGameWindow(Dialog_Settings), nullptr) << "the cancelled show still made its window";
}

TEST_F(WindowScene, ADialogHidesOnlyAfterItsZoomOutInRealTimeWhilePaused) {
    m->ShowWindow(WindowID_MainMenu);
    auto* d = static_cast<FrameworkDialog*>(m->ShowWindow(Dialog_Pause));
    // The zoom-in starts from 0.9 as soon as the window is shown, before a frame has run.
    EXPECT_FLOAT_EQ(d->transform().localScale().x, 0.9f);
    eng::Time::SetTimeScale(0.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(d->transform().localScale().x, 1.0f) << "the zoom-in is on real time";
    EXPECT_FLOAT_EQ(d->uiPanel->alpha(), 1.0f);
    d->Dismiss();
    // Dismiss disables the dialog at once, while the object stays active until the zoom-out ends.
    EXPECT_FALSE(d->Enable());
    // 0.2 s is still inside the 0.22 s of the hide; the further 0.05 s takes it past the end.
    Run(0.2f);
    EXPECT_TRUE(d->gameObject().activeSelf()) << "hidden before 0.22 s";
    EXPECT_LT(d->transform().localScale().x, 1.0f);
    Run(0.05f);
    EXPECT_FALSE(d->gameObject().activeSelf());
    d->Dismiss(); // disabled: nothing
    // Without the zoom the hide takes a frame.
    auto* s = static_cast<FrameworkDialog*>(m->ShowWindow(Dialog_Settings));
    s->isZoomInZoomOut = false;
    s->Dismiss();
    // Two frames leave room for the one the hide waits.
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(s->gameObject().activeSelf());
}

TEST_F(WindowScene, NavigationGoesForwardByButtonAndBackByTheBackKey) {
    m->ShowWindow(WindowID_Shop); // the fixed top bar stays through it all
    auto* menu = static_cast<FrameworkWindow*>(m->ShowWindow(WindowID_MainMenu));
    int changes = 0;
    UIWindowBase* seenPre = nullptr;
    // Registered after the first two shows, so `changes` counts only the navigation.
    m->RegisterStateChangeListener([&](UIWindowBase* pre, UIWindowBase*) {
        ++changes;
        seenPre = pre;
    });
    ASSERT_EQ(m->currentState(), menu);
    // The main menu's "play" button.
    eng::GameObject* play = world.Find("Btn3");
    ASSERT_NE(play, nullptr);
    // Clicks the listener directly, without going through input or the camera.
    play->GetComponent<ButtonClickListener>()->Click();
    auto* gaming = Win<FrameworkWindow>(WindowID_Gaming);
    ASSERT_NE(gaming, nullptr);
    EXPECT_EQ(m->currentState(), gaming);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seenPre, menu);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    // The window moved to keeps the way back: the id to return to and the windows to show again.
    // The top bar is not listed because it was never hidden.
    ASSERT_TRUE(gaming->NavigationData());
    EXPECT_EQ(gaming->NavigationData()->id, WindowID_MainMenu);
    EXPECT_EQ(gaming->NavigationData()->oldShowTargets, std::vector<int>{WindowID_MainMenu});
    EXPECT_TRUE(m->IsShown(WindowID_Shop));

    // Taken just before the key, so the rise of one comes from the return alone.
    const int menuShows = menu->shows;
    // No dialog is open and the current window has navigation data, so the key goes back to the
    // menu.
    BackKey();
    EXPECT_EQ(m->currentState(), menu);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FALSE(gaming->gameObject().activeSelf());
    EXPECT_EQ(menu->shows, menuShows + 1); // the re-show hook
    EXPECT_TRUE(m->IsShown(WindowID_Shop));

    // With false the fixed top bar is spared; with true it is hidden as well.
    m->HideAllShowingWindow(false);
    EXPECT_TRUE(m->IsShown(WindowID_Shop));
    EXPECT_FALSE(m->IsShown(WindowID_MainMenu));
    EXPECT_EQ(m->currentState(), menu) << "hiding never clears the current window";
    m->HideAllShowingWindow(true);
    EXPECT_TRUE(m->ShownWindows().empty());
}

TEST_F(WindowScene, EachKindOfWindowTakesItsDepthBandAndNewerDialogsGoOnTop) {
    // The menu is shown before the bar and both before the dialogs, yet depths follow the kind of
    // window: each band starts at its own base, and only the second dialog goes one above it.
    auto* menu = m->ShowWindow(WindowID_MainMenu);
    auto* bar = m->ShowWindow(WindowID_Shop);
    auto* a = m->ShowWindow(Dialog_Settings);
    auto* b = m->ShowWindow(Dialog_Rating);
    EXPECT_EQ(LowestDepth(menu), UIManagerBase::normalWindowDepth);
    EXPECT_EQ(LowestDepth(bar), UIManagerBase::fixedWindowDepth);
    EXPECT_EQ(LowestDepth(a), UIManagerBase::popUpWindowDepth);
    EXPECT_EQ(LowestDepth(b), UIManagerBase::popUpWindowDepth + 1);
    // minDepth must agree with the depths really set on the panels.
    EXPECT_EQ(b->minDepth, LowestDepth(b));
    // A dialog shown again moves to the top of the stack, once.
    m->ShowWindow(Dialog_Settings);
    ASSERT_EQ(m->Dialogs().size(), 2u);
    EXPECT_EQ(m->Dialogs().back(), a);
    // The re-shown dialog had the base depth of the band and rating one more, so it has to be
    // given a new depth, not just a new place in the stack.
    EXPECT_GT(LowestDepth(a), LowestDepth(b));
}

} // namespace
