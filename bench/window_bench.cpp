// Window framework speed: a dialog's whole show and hide with its zoom and fade tweens
// and the real-time hide wait, and a navigation to another window and back.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "game/ui/window/framework_windows.h"
#include "game/ui/window/ui_manager_base.h"
#include "game/ui/window/ui_window_base.h"
#include "game/ui/window/window_core_data.h"

#include <benchmark/benchmark.h>

using namespace Quill;

namespace {

struct Scene {
    eng::World world;
    UIManagerBase* m;
    Scene() {
        eng::Log::SetQuiet(true);
        eng::UIRoot::SetScreenPixels(800, 480);
        FrameworkWindows::Register();
        m = FrameworkWindows::BuildManager(world);
        m->ShowWindow(WindowID_Shop);
        m->ShowWindow(WindowID_MainMenu);
        world.Step(1.0f / 60.0f);
    }
};

// One iteration: show (zoom-in and fade-in start), three frames that finish both tweens,
// dismiss (zoom-out and fade-out start, the hide waits 0.22 s of real time) and the
// frames that end it. The dialog is hidden again at the end of each iteration.
void BM_DialogShowHideCycle(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        UIWindowBase* d = s.m->ShowWindow(Dialog_Pause);
        s.world.Step(0.35f);
        s.m->DismissDialog(Dialog_Pause);
        s.world.Step(0.25f);
        s.world.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(d);
    }
    if (!s.m->Dialogs().empty()) state.SkipWithError("the dialog did not hide");
}
BENCHMARK(BM_DialogShowHideCycle)->Unit(benchmark::kMicrosecond);

// The framework's own calls alone: show and dismiss with their tween and routine set-up,
// one frame each; the pending hide finishes outside the timing.
void BM_DialogShowDismissCalls(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.m->ShowWindow(Dialog_Pause);
        s.m->DismissDialog(Dialog_Pause);
        state.PauseTiming();
        s.world.Step(0.25f);
        s.world.Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DialogShowDismissCalls)->Unit(benchmark::kMicrosecond);

// Main menu -> gaming by navigation, then back to the main menu.
void BM_NavigateForwardAndBack(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        WindowCoreData next;
        s.m->ShowWindow(WindowID_Gaming, &next);
        s.m->GoPreWindow();
        s.world.Step(1.0f / 60.0f);
    }
    if (!s.m->currentState() || s.m->currentState()->Key() != WindowID_MainMenu)
        state.SkipWithError("navigation did not come back");
}
BENCHMARK(BM_NavigateForwardAndBack)->Unit(benchmark::kMicrosecond);

} // namespace
