// The bag and chest screens played through the real binary: Tab opens and closes the bag,
// using a chest opens it beside the bag, and the mouse rearranges stacks: right-click
// splits, a drag merges onto a stack up to its limit, moves between bag and chest and back,
// swaps an axe with a chest's nails (the axe keeps its durability), keeps the hook out of
// the chest and the trash (dragged, or with a chest item dropped on it), and trashes only
// once the question is answered. A kill right after the last move loses nothing. A bag
// opened from build mode closes back to the build screen, however it is closed.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/slot_list.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using slot_list::Slots;
using state_dump::Cell;
using state_dump::IsOpen;
using state_dump::Load;
using state_dump::Pref;
using state_dump::Shown;

class BagScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    std::vector<std::string> Args(const std::string& script) const {
        return {"--headless", "--script", script, "--data-dir", dir.Data(), "--exec", "guide-done", "--exec", "continue"};
    }
    ProcessResult Run(const std::string& name, const std::string& body) {
        return RunProcess(SALTWAKE_EXE, Args(dir.Script(name, body)));
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }

    // Script lines: a held drag (the press-and-hold delay passes before the stack follows).
    std::string DragLine(bool fromBag, int from, bool toBag, int to) const {
        const nlohmann::json* a = Cell(layout, fromBag, from);
        const nlohmann::json* b = Cell(layout, toBag, to);
        if (!a || !b) return "# missing cell\n";
        return DragTo(fromBag, from, (*b)["x"].get<float>(), (*b)["y"].get<float>());
    }
    std::string DragTo(bool fromBag, int from, float x, float y) const {
        const nlohmann::json* a = Cell(layout, fromBag, from);
        std::ostringstream s;
        s << "drag " << (*a)["x"].get<float>() << " " << (*a)["y"].get<float>() << " " << x << " " << y << " 1.8\nwait 0.2\n";
        return s.str();
    }
    std::string RightClick(bool bag, int index) const {
        const nlohmann::json* a = Cell(layout, bag, index);
        std::ostringstream s;
        s << "rdrag " << (*a)["x"].get<float>() << " " << (*a)["y"].get<float>() << " " << (*a)["x"].get<float>() << " "
          << (*a)["y"].get<float>() << " 0.1\nwait 0.2\n";
        return s.str();
    }

    GameFolder dir{"saltwake-bag"};
    nlohmann::json layout;
};

TEST_F(BagScreenTest, TabOpensAndClosesTheBagWithItsGridsOfSixAndSixteen) {
    ProcessResult r = Run("tab", "wait 0.5\nkey tab down\nwait-frames 1\nkey tab up\nwait 0.3\n" + Dump("open") +
                                     "key tab down\nwait-frames 1\nkey tab up\nwait 0.3\n" + Dump("shut") +
                                     "key tab down\nwait-frames 1\nkey tab up\nwait 0.3\n"
                                     "tap-widget BtnClose\nwait 0.3\n" + Dump("closed") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json open = Read("open");
    ASSERT_TRUE(IsOpen(open, "bag"));
    int bagCells = 0, quick = 0;
    for (const auto& c : open["inventory"]["cells"])
        if (c["bag"].get<bool>()) (c["index"].get<int>() < 6 ? quick : bagCells) += 1;
    EXPECT_EQ(quick, 6);
    EXPECT_EQ(bagCells, 16);
    EXPECT_EQ(Shown(open, true, 0).first, 3000) << "the hook in slot 0";
    EXPECT_FALSE(IsOpen(Read("shut"), "bag"));
    EXPECT_TRUE(Read("shut")["inventory"]["cells"].empty());
    EXPECT_FALSE(IsOpen(Read("closed"), "bag")) << "the close button closes it";
}

TEST_F(BagScreenTest, DragsSplitMergeMoveSwapAndTrashThroughTheStore) {
    // A floor tile with a chest (No 2) on it, 16 planks in the bag, the chest open.
    ProcessResult r = Run("setup", "wait 0.5\nconsole give 1001 2\nconsole give 1010 1\nconsole build 6 4.5 0.5\n"
                                   "console give 4001 1\nconsole build 14 4.5 0.5\nconsole give 1001 16\n"
                                   "console chest-open 2\nwait 0.3\n" + Dump("layout") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    layout = Read("layout");
    ASSERT_TRUE(IsOpen(layout, "chest"));
    ASSERT_NE(Cell(layout, false, 19), nullptr) << "20 chest cells";

    // Materials go to the bag's own grid (slot 6 on), tools to the quick bar. The trash can
    // sits right of the 4 x 4 grid, level with its first row (slots 6..9).
    ASSERT_EQ(Shown(layout, true, 6), std::make_pair(1001, 16));
    const float tx = (*Cell(layout, true, 9))["x"].get<float>() + 88.0f;
    const float ty = (*Cell(layout, true, 9))["y"].get<float>();

    const std::string script = dir.File("play.txt");
    const std::string last = dir.File("last.json");
    std::ofstream(script) << "wait 0.5\nconsole chest-open 2\nwait 0.3\n" << RightClick(true, 6) << Dump("split")
                          << "console give 1001 17\nwait 0.1\n" << DragLine(true, 1, true, 6) << Dump("merged")
                          << DragLine(true, 1, false, 5) << Dump("tochest") << DragLine(false, 5, true, 10)
                          << Dump("back") << "console give 3003 1\nconsole give 1007 5\nconsole chest-put 2 1007 5\nwait 0.1\n"
                          << Dump("axe") << DragLine(true, 1, false, 0) << Dump("swapped")
                          << DragLine(true, 0, false, 7) << DragTo(true, 0, tx, ty) << DragLine(false, 0, true, 0)
                          << Dump("hook")
                          << DragTo(true, 1, tx, ty) << Dump("asked") << "tap-widget InfoBtnLeft\nwait 0.2\n"
                          << "dump-state " << last << "\nwait 60\n";
    const bool killed = RunProcessUntilKilled(SALTWAKE_EXE, Args(script),
                                              [&] { return fs::exists(last) && fs::file_size(last) > 0; }, 120000);
    ASSERT_TRUE(killed);

    const nlohmann::json split = Read("split");
    EXPECT_EQ(Shown(split, true, 6), std::make_pair(1001, 8)) << "right-click splits half";
    EXPECT_EQ(Shown(split, true, 1), std::make_pair(1001, 8)) << "the half goes to the first empty slot";

    // 17 more stack onto slot 6 (25); 8 planks dropped on 25 (limit 30): 30 on the target,
    // 3 left on the dragged stack.
    const nlohmann::json merged = Read("merged");
    EXPECT_EQ(Shown(merged, true, 6), std::make_pair(1001, 30));
    EXPECT_EQ(Shown(merged, true, 1), std::make_pair(1001, 3));
    EXPECT_EQ(Slots(Pref(merged, "bag"))[1], std::make_pair(1001, 3)) << "saved at once";

    const nlohmann::json tochest = Read("tochest");
    EXPECT_EQ(Shown(tochest, false, 5), std::make_pair(1001, 3));
    EXPECT_EQ(Shown(tochest, true, 1), std::make_pair(0, 0));
    EXPECT_EQ(Slots(Pref(tochest, "2chest"))[5], std::make_pair(1001, 3));
    const nlohmann::json back = Read("back");
    EXPECT_EQ(Shown(back, true, 10), std::make_pair(1001, 3));
    EXPECT_EQ(Shown(back, false, 5), std::make_pair(0, 0));

    const nlohmann::json axe = Read("axe");
    ASSERT_EQ(Shown(axe, true, 1).first, 3003) << axe["inventory"].dump();
    ASSERT_EQ(Shown(axe, false, 0), std::make_pair(1007, 5));
    const int hp = (*Cell(axe, true, 1))["hp"].get<int>();
    ASSERT_GT(hp, 0) << "the axe shows its durability bar";
    const nlohmann::json swapped = Read("swapped");
    EXPECT_EQ(Shown(swapped, false, 0).first, 3003);
    EXPECT_EQ((*Cell(swapped, false, 0))["hp"].get<int>(), hp) << "the axe keeps its durability in the chest";
    EXPECT_EQ(Shown(swapped, true, 1), std::make_pair(1007, 5));

    const nlohmann::json hook = Read("hook");
    EXPECT_EQ(Shown(hook, true, 0).first, 3000) << "the hook stays out of the chest and the trash";
    EXPECT_EQ(Shown(hook, false, 7), std::make_pair(0, 0));
    EXPECT_EQ(Shown(hook, false, 0).first, 3003) << "the axe dropped on the hook does not swap it into the chest";

    const nlohmann::json asked = Read("asked");
    EXPECT_EQ(Shown(asked, true, 1), std::make_pair(1007, 5)) << "nothing goes before the answer";
    EXPECT_EQ(asked["hud"]["info"]["left"], "是");
    EXPECT_EQ(Shown(Load(last), true, 1), std::make_pair(0, 0));

    // The kill right after the deletion lost nothing: the next run has what the last one showed.
    r = Run("after", "wait 0.5\n" + Dump("after") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json after = Read("after");
    const auto bag = Slots(Pref(after, "bag"));
    ASSERT_GE(bag.size(), 11u);
    EXPECT_EQ(bag[6], std::make_pair(1001, 30));
    EXPECT_EQ(bag[1].first, 0);
    EXPECT_EQ(bag[0].first, 3000);
    EXPECT_EQ(bag[10], std::make_pair(1001, 3));
    EXPECT_EQ(Slots(Pref(after, "2chest"))[0].first, 3003);
}

TEST_F(BagScreenTest, TheBagOpenedInBuildModeClosesBackToTheBuildScreen) {
    // Build mode stops game time; a bag closed over it must not bring the HUD back over the
    // build screen, or nothing would lead out of build mode again.
    const std::string keyB = "key b down\nwait-frames 1\nkey b up\nwait 2\n";
    for (const char* close : {"key escape down\nwait-frames 1\nkey escape up\n", "tap-widget BtnClose\n"}) {
        SCOPED_TRACE(close);
        ProcessResult r = Run("build", "wait 0.5\n" + keyB + "tap-widget BtnBag\nwait 0.3\n" + Dump("bag") + close +
                                           "wait 0.3\n" + Dump("closed") + "tap-widget BtnBack\nwait 1\n" + Dump("out") +
                                           "wait 3\n" + Dump("later") + "quit\n");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const nlohmann::json bag = Read("bag");
        ASSERT_TRUE(IsOpen(bag, "build")) << bag["hub"].dump();
        ASSERT_TRUE(IsOpen(bag, "bag"));
        const nlohmann::json closed = Read("closed");
        EXPECT_FALSE(IsOpen(closed, "bag"));
        EXPECT_TRUE(IsOpen(closed, "build"));
        EXPECT_FALSE(closed["hud"]["visible"].get<bool>()) << "the HUD stays hidden in build mode";
        const nlohmann::json out = Read("out");
        EXPECT_FALSE(out["hud"]["buildMode"].get<bool>()) << "the build screen's back button still leads out";
        EXPECT_TRUE(out["hud"]["visible"].get<bool>());
        EXPECT_GT(std::stoi(Pref(Read("later"), "time")), std::stoi(Pref(out, "time"))) << "game time runs again";
    }
}

} // namespace
