// Flow console commands: each goes through the operations the game itself uses.
#include "game/core/flow/flow_console.h"

#include "engine/core/console.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/ui/hub/ui_hub.h"

// Registers commands that drive the game's flow from the console by calling GameManager,
// GlobalDefine, GameFlow and UIHub directly. Only clock and quality check their input and report a
// resulting value; the others take no arguments, make one call and answer Ok.
void FlowConsole::Register() {
    eng::Console::Register("clock", "clock SECONDS", "runs that many raft ticks at once (stops at death)", "i",
                           [](const eng::ConsoleArgs& a) {
                               GameManager* gm = GameManager::Instance();
                               // Ticks need both a raft scene and a started game, because
                               // GameStart is what schedules UpdateTime.
                               if (!gm || !gm->started())
                                   return eng::ConsoleResult::Fail("the raft game is not running (continue first)");
                               const int n = a.Int(0);
                               if (n < 0) return eng::ConsoleResult::Fail("SECONDS must be 0 or more");
                               int ran = 0;
                               // The ticks run back to back inside this call, without waiting for
                               // real seconds. IsInvoking is asked before each one, so the loop
                               // ends early once the schedule is cancelled, and ran may be less
                               // than n. The string must match the name GameStart schedules under.
                               // With 0 no tick runs and the reply just gives the time.
                               for (; ran < n && gm->IsInvoking("UpdateTime"); ++ran) gm->UpdateTime();
                               return eng::ConsoleResult::Ok("ran " + std::to_string(ran) + " ticks; time " +
                                                             std::to_string(GameStore::PresentTime()));
                           });
    eng::Console::Register("quality", "quality 0|1|2|auto", "limits the render quality grade (auto: the device's own)", "s",
                           [](const eng::ConsoleArgs& a) {
                               const std::string& v = a.Str(0);
                               if (v == "auto") {
                                   // An empty optional stands for no limit.
                                   GlobalDefine::SetQualityLimit(std::nullopt);
                               } else if (v == "0" || v == "1" || v == "2") {
                                   // The branch admits only these one-character words, so the
                                   // subtraction gives the digit itself: '2' - '0' is 2.
                                   GlobalDefine::SetQualityLimit(v[0] - '0');
                               } else {
                                   return eng::ConsoleResult::Fail("say 0, 1, 2 or auto");
                               }
                               // The grade is read back after the change, so the reply shows the
                               // one in effect and not the word typed.
                               return eng::ConsoleResult::Ok("quality grade " + std::to_string(GlobalDefine::QualityGrade()));
                           });
    eng::Console::Register("continue", "continue", "the start screen's continue button", "",
                           [](const eng::ConsoleArgs&) {
                               // Counts as a play too, since Continue raises the "play"
                               // preference.
                               GameFlow::Continue();
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("new-game", "new-game", "the start screen's new-game button (after confirming)", "",
                           [](const eng::ConsoleArgs&) {
                               // Asks for no confirmation: the save is wiped during this call, and
                               // Ok is returned before the delayed trip home.
                               GameFlow::NewGame();
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("pause", "pause", "the pause screen (as the pad's start button)", "",
                           [](const eng::ConsoleArgs&) {
                               UIHub::Current().ShowPause();
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("resume", "resume", "the pause screen's resume button", "",
                           [](const eng::ConsoleArgs&) {
                               UIHub::Current().ClosePause();
                               return eng::ConsoleResult::Ok();
                           });
    eng::Console::Register("restart", "restart", "the death screen's restart button", "",
                           [](const eng::ConsoleArgs&) {
                               // Doesn't look at whether the survivor has died; the bag and vitals
                               // are reset at once.
                               GameFlow::Restart();
                               return eng::ConsoleResult::Ok();
                           });
}
