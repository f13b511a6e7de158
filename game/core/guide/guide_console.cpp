// Developer console command for the first-play guide.
#include "game/core/guide/guide_console.h"

#include "engine/core/console.h"
#include "game/core/guide/novice_guide.h"

namespace {
eng::ConsoleResult GuideDone(const eng::ConsoleArgs&) {
    // The opening (move lesson) ends as the guide itself ends it, so play starts at once.
    NoviceGuide::NotFirst();
    if (!NoviceGuide::Steps()) return eng::ConsoleResult::Ok("the guide is already over");
    for (int step = 0; step < NoviceGuide::STEP_COUNT; ++step) NoviceGuide::AddStep(step);
    return eng::ConsoleResult::Ok("the opening is over and every guide step is recorded");
}
} // namespace

void GuideConsole::Register() {
    eng::Console::Register("guide-done", "guide-done", "ends the opening and records every first-play guide step as done", "", GuideDone);
}
