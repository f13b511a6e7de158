// Console commands for queues and plots: each goes through the game's own operations.
#include "game/crafting/crafting_console.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/game_store.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/crafting/queue/production.h"

#include <string>

namespace {
// Each command finds its queue or plot by structure number in the live lists that ComposeQueue and
// Plantation keep, runs the game's own operation on it and prints its line. A number with no match
// makes the command fail, while a refusal by the game comes back as a normal answer. The dump
// section walks the same lists. Only "away" acts on the whole scene: it stops the timers, moves
// the game clock forward and then returns home.
ComposeQueue* QueueOf(int no) {
    for (ComposeQueue* q : ComposeQueue::All())
        if (q->No() == no) return q;
    return nullptr;
}
Plantation* PlotOf(int no) {
    for (Plantation* p : Plantation::All())
        if (p->No() == no) return p;
    return nullptr;
}
// Serves the state enums of both queues and plots, so their numbering has to stay 0 idle, 1
// running, 2 done; any other value also reads as done.
const char* StateName(int s) { return s == 0 ? "idle" : s == 1 ? "running" : "done"; }

// The number and the word are joined without a space. Structure 3 making product 2004 with 12 s
// left prints "3queue 2004,0,0,0,0,12 running".
std::string QueueLine(const ComposeQueue& q) {
    return std::to_string(q.No()) + "queue " + q.RecordText() + " " + StateName(static_cast<int>(q.State()));
}
std::string PlotLine(const Plantation& p) {
    return std::to_string(p.No()) + "plantation seed " + std::to_string(p.Seed()) + " " +
           StateName(static_cast<int>(p.State())) + " stage " + std::to_string(p.Cid) + " left " +
           std::to_string(p.CurrentTime) + " of " + std::to_string(p.TotalTime);
}
// A refusal is the game's answer, not a failed command: scripts go on after it.
eng::ConsoleResult Answer(const std::string& refusal, const std::string& ok) {
    // The refusal text doubles as the flag: an empty string means the operation went through, and
    // then the second text is shown.
    return eng::ConsoleResult::Ok(refusal.empty() ? ok : "refused: " + refusal);
}
} // namespace

void CraftingConsole::Register() {
    // Every queue and plot of the scene in the state dump, by save number.
    eng::Application::AddDumpSection("crafting", [] {
        // Both sections start as empty objects, so a scene without queues or plots still dumps
        // them as {} and not null. Structures that share a number share a key, and the last one
        // listed is kept.
        nlohmann::json j = {{"queues", nlohmann::json::object()}, {"plots", nlohmann::json::object()}};
        for (const ComposeQueue* q : ComposeQueue::All())
            j["queues"][std::to_string(q->No())] = {{"record", q->RecordText()}, {"state", StateName(static_cast<int>(q->State()))}};
        for (const Plantation* p : Plantation::All())
            j["plots"][std::to_string(p->No())] = {{"seed", p->Seed()}, {"state", StateName(static_cast<int>(p->State()))},
                                                   {"cid", p->Cid}, {"left", p->CurrentTime}, {"total", p->TotalTime}};
        return j;
    });

    // The type string holds one "i" for each whole-number argument, so it must change together
    // with the a.Int calls in the handler.
    eng::Console::Register("queue", "queue NO", "prints the production queue of structure NO", "i",
                           [](const eng::ConsoleArgs& a) {
                               const ComposeQueue* q = QueueOf(a.Int(0));
                               if (!q) return eng::ConsoleResult::Fail("no queue on structure " + std::to_string(a.Int(0)));
                               return eng::ConsoleResult::Ok(QueueLine(*q));
                           });
    eng::Console::Register("make", "make NO IID", "orders product IID on structure NO, as its production screen does",
                           "ii", [](const eng::ConsoleArgs& a) {
                               ComposeQueue* q = QueueOf(a.Int(0));
                               if (!q) return eng::ConsoleResult::Fail("no queue on structure " + std::to_string(a.Int(0)));
                               // The order goes through Production, not straight to PollID, so the
                               // console gets the same refusals as the game.
                               return Answer(Production::Order(*q, a.Int(1)), QueueLine(*q));
                           });
    eng::Console::Register("take", "take NO SLOT", "takes a finished product out of structure NO into the bag", "ii",
                           [](const eng::ConsoleArgs& a) {
                               ComposeQueue* q = QueueOf(a.Int(0));
                               if (!q) return eng::ConsoleResult::Fail("no queue on structure " + std::to_string(a.Int(0)));
                               return Answer(Production::TakeOut(*q, a.Int(1)), QueueLine(*q));
                           });
    eng::Console::Register("plots", "plots", "lists the crop plots with their states", "",
                           [](const eng::ConsoleArgs&) {
                               std::string out;
                               // The line break goes before every plot but the first, so the
                               // output has no empty last line.
                               for (const Plantation* p : Plantation::All()) out += (out.empty() ? "" : "\n") + PlotLine(*p);
                               return eng::ConsoleResult::Ok(out.empty() ? "no crop plots" : out);
                           });
    eng::Console::Register("plant", "plant NO SEED", "drops a seed from the bag on crop plot NO", "ii",
                           [](const eng::ConsoleArgs& a) {
                               Plantation* p = PlotOf(a.Int(0));
                               if (!p) return eng::ConsoleResult::Fail("no crop plot " + std::to_string(a.Int(0)));
                               // Run as a statement of its own, before the arguments of Answer are
                               // built, so PlotLine shows the plot as planting left it.
                               const bool planted = p->DropSeed(a.Int(1));
                               return Answer(planted ? "" : "the plot is busy, the seed does not fit or the bag has none",
                                             PlotLine(*p));
                           });
    eng::Console::Register("reap", "reap NO", "taps the ripe crop of plot NO on its crop screen", "i",
                           [](const eng::ConsoleArgs& a) {
                               Plantation* p = PlotOf(a.Int(0));
                               if (!p) return eng::ConsoleResult::Fail("no crop plot " + std::to_string(a.Int(0)));
                               // The palm is refused here even when ripe, since TapRipe leaves it
                               // to the axe. After a successful reap of plot 3 the line reads
                               // "3plantation seed 0 idle stage 0 left 0 of 0", because Reap ends
                               // by resetting the plot.
                               const bool reaped = p->TapRipe();
                               return Answer(reaped ? "" : "nothing to reap by hand", PlotLine(*p));
                           });
    eng::Console::Register(
        "away", "away SECONDS", "spends SECONDS of game time off the raft, as an island trip does, and comes home", "i",
        [](const eng::ConsoleArgs& a) {
            GameManager* gm = GameManager::Instance();
            if (!gm || !gm->started()) return eng::ConsoleResult::Fail("the raft game is not running (continue first)");
            // Zero is allowed: the clock does not move, but the return home still takes place.
            if (a.Int(0) < 0) return eng::ConsoleResult::Fail("SECONDS must be 0 or more");
            // The raft scene stops here: its tick, queues and plots no longer run.
            gm->CancelInvoke();
            // The queues keep mIsInit set and the plots mClocked, so neither Init nor Start would
            // put the timers back on these same objects.
            for (ComposeQueue* q : ComposeQueue::All()) q->CancelInvoke();
            for (Plantation* p : Plantation::All()) p->CancelInvoke();
            // One Clock call for each second, so "away 90" steps the game time 90 times before
            // ReturnHome is called.
            for (int i = 0; i < a.Int(0); ++i) GameStore::Clock();
            GameStore::ReturnHome();
            return eng::ConsoleResult::Ok("time " + std::to_string(GameStore::PresentTime()));
        });
}
