// The production and crop screens played through the real binary: using a distiller opens
// its production screen over its queue, a queue [ready, 90 s left, waiting] costs 40 coins
// to finish and shows 1分30秒, too few coins open the shop instead, paying finishes every
// wait, a finished product goes into the bag and Escape closes the screen; on a purifier,
// ordering through the screen pays the materials, a full queue refuses, and the guide's
// drinkable-water lesson is recorded when the water is taken out, not when it is ordered;
// a potato dropped on an idle simple crop plot is planted and one leaves the bag, a seed
// that does not fit changes nothing; a new game leaves no crop behind under a number the
// new raft hands out again; 8 planks dropped onto 15 with a limit of 20 leave 20 and 3.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/slot_list.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using slot_list::Slots;
using state_dump::BagCount;
using state_dump::Cell;
using state_dump::IsOpen;
using state_dump::Load;
using state_dump::Pref;
using state_dump::Screen;
using state_dump::Shown;

// The widgets of a screen by name, in tree order.
std::vector<const nlohmann::json*> Widgets(const nlohmann::json& screen, const std::string& name) {
    std::vector<const nlohmann::json*> out;
    for (const auto& w : screen["ui"])
        if (w["name"] == name) out.push_back(&w);
    return out;
}

// The text of the first widget so named, "" when none.
std::string TextOf(const nlohmann::json& screen, const std::string& name) {
    for (const auto& w : screen["ui"])
        if (w["name"] == name && w.contains("text")) return w["text"].get<std::string>();
    return {};
}

// What each of the four queue slots shows, from the slot widgets in tree order.
std::vector<std::string> SlotKinds(const nlohmann::json& screen) {
    std::vector<std::string> out;
    for (const auto& w : screen["ui"]) {
        const std::string n = w["name"].get<std::string>();
        if (n == "ReadyUI" || n == "CookingUI" || n == "WaitingUI" || n == "EmptyUI") out.push_back(n);
    }
    return out;
}

// The first bag cell showing `iid`, -1 when none.
int CellOf(const nlohmann::json& dump, int iid) {
    for (const auto& c : dump["inventory"]["cells"])
        if (c["bag"].get<bool>() && c.contains("iid") && c["iid"] == iid) return c["index"].get<int>();
    return -1;
}

class ProductionScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    ProcessResult Run(const std::string& name, const std::string& body, std::vector<std::string> exec = {"guide-done", "continue"},
                      const std::vector<std::string>& extra = {}) {
        std::vector<std::string> flags;
        for (const std::string& e : exec) {
            flags.push_back("--exec");
            flags.push_back(e);
        }
        flags.insert(flags.end(), extra.begin(), extra.end());
        return dir.Run(name, body, flags);
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }
    // A held drag from a bag cell to a point (the press-and-hold delay passes first).
    static std::string Drag(const nlohmann::json& from, float x, float y) {
        std::ostringstream s;
        s << "drag " << from["x"].get<float>() << " " << from["y"].get<float>() << " " << x << " " << y << " 1.8\nwait 0.2\n";
        return s.str();
    }

    // A floor tile (No 1) and, on it, structure `sid` (No 2) from its item `iid`.
    static std::string Raft(int iid, int sid) {
        return "console give 1001 2\nconsole give 1010 1\nconsole build 6 4.5 0.5\nconsole give " + std::to_string(iid) +
               " 1\nconsole build " + std::to_string(sid) + " 4.5 0.5\n";
    }
    GameFolder dir{"saltwake-com"};
};

TEST_F(ProductionScreenTest, SkipPriceShopTakeOutAndEscapeOnADistiller) {
    // Three barrels of wine (180 s each) ordered, then 270 s away: the first is finished,
    // the second has 90 s left, the third waits. Game time is stopped before leaving so
    // the queue reads exactly that when the screen opens (the first game second has
    // passed, so the time away is measured from it).
    ProcessResult r = Run("skip",
                          "wait 1.5\n" + Raft(4008, 84) +
                              "console give 2017 3\nconsole give 2011 9\nconsole give 2001 6\n"
                              "console make 2 2018\nconsole make 2 2018\nconsole make 2 2018\n"
                              "console timescale 0\nconsole away 270\nwait 4\n"
                              "console stct-use 2\nwait 0.3\n" + Dump("queued") +
                              "tap-widget BtnSkip\nwait 0.3\n" + Dump("short") +
                              "console shop back\nwait 0.3\nconsole coins 100\nconsole stct-use 2\nwait 0.3\n"
                              "tap-widget BtnSkip\nwait 0.3\n" + Dump("skipped") +
                              "tap-widget ReadyUI\nwait 0.3\n" + Dump("taken") +
                              "key escape down\nwait-frames 1\nkey escape up\nwait 0.3\n" + Dump("closed") + "quit\n",
                          {"guide-done", "continue"}, {"--lang", "zh"});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json queued = Read("queued");
    EXPECT_EQ(queued["crafting"]["queues"]["2"]["record"], "2018,2018,2018,0,1,90");
    const nlohmann::json* com = Screen(queued, "com");
    ASSERT_NE(com, nullptr) << queued["screens"].dump();
    EXPECT_EQ((*com)["title"], "蒸馏器") << "the structure's name";
    EXPECT_EQ(SlotKinds(*com), (std::vector<std::string>{"ReadyUI", "CookingUI", "WaitingUI", "EmptyUI"}));
    EXPECT_EQ(TextOf(*com, "SkipGold"), "40");
    EXPECT_EQ(TextOf(*com, "Clock"), "1分30秒");
    EXPECT_EQ(TextOf(*com, "TotalGold"), "0");
    EXPECT_EQ(Widgets(*com, "Compound_2018").size(), 1u) << "the distiller's product";
    EXPECT_FALSE(queued["hud"]["visible"].get<bool>()) << "the screen replaces the HUD";

    // No coins: the shop opens in its place and the queue is as it was.
    const nlohmann::json shortOf = Read("short");
    EXPECT_EQ(Screen(shortOf, "com"), nullptr);
    EXPECT_TRUE(IsOpen(shortOf, "store"));
    EXPECT_EQ(shortOf["crafting"]["queues"]["2"]["record"], "2018,2018,2018,0,1,90");

    // Paid: 40 of 100 coins, every product finished at once.
    const nlohmann::json skipped = Read("skipped");
    const nlohmann::json* after = Screen(skipped, "com");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(Pref(skipped, "UserCoins"), "60");
    EXPECT_EQ(skipped["crafting"]["queues"]["2"]["record"], "2018,2018,2018,0,2,0");
    EXPECT_EQ(SlotKinds(*after), (std::vector<std::string>{"ReadyUI", "ReadyUI", "ReadyUI", "EmptyUI"}));
    EXPECT_EQ(TextOf(*after, "SkipGold"), "0");
    EXPECT_EQ(TextOf(*after, "TotalGold"), "60");

    // One barrel taken out into the bag; the rest move up.
    const nlohmann::json taken = Read("taken");
    EXPECT_EQ(BagCount(taken, 2018), 1);
    EXPECT_EQ(taken["crafting"]["queues"]["2"]["record"], "2018,2018,0,0,1,0");

    const nlohmann::json closed = Read("closed");
    EXPECT_EQ(Screen(closed, "com"), nullptr) << "Escape closes it";
    EXPECT_FALSE(IsOpen(closed, "com"));
    EXPECT_TRUE(closed["hud"]["visible"].get<bool>());
}

TEST_F(ProductionScreenTest, OrdersPayAFullQueueRefusesAndTheWaterLessonEndsAtTakingOut) {
    // A guide with every lesson done but taking drinkable water out of the purifier.
    ProcessResult r = Run("seed", "quit\n", {"prefs-set isFirst int 0", "prefs-set noviceStep string 0,1,2,3,4,5,6"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    r = Run("order",
            "wait 0.5\n" + Raft(4002, 24) + "console give 2000 5\nconsole give 1001 5\nconsole stct-use 2\nwait 0.3\n" +
                Dump("open") + "tap-widget Compound_2001\nwait 0.1\ntap-widget Compound_2001\nwait 0.1\n"
                "tap-widget Compound_2001\nwait 0.1\ntap-widget Compound_2001\nwait 0.1\n" + Dump("queued") +
                "tap-widget Compound_2001\nwait 0.3\n" + Dump("full") + "wait 42\n" + Dump("ready") +
                "tap-widget ReadyUI\nwait 0.3\n" + Dump("taken") + "quit\n",
            {"continue"}, {"--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json open = Read("open");
    const nlohmann::json* com = Screen(open, "com");
    ASSERT_NE(com, nullptr) << open["screens"].dump();
    EXPECT_EQ((*com)["title"], "Water purifier");
    EXPECT_EQ(Widgets(*com, "Hand").size(), 1u) << "the lesson points at drinkable water";
    EXPECT_EQ(SlotKinds(*com), (std::vector<std::string>(4, "EmptyUI")));
    EXPECT_EQ(TextOf(*com, "SkipGold"), "0");
    // Drinkable water's entry: what a drink gives, and its materials owned/needed.
    EXPECT_EQ(TextOf(*com, "Green"), "5");
    EXPECT_EQ(TextOf(*com, "White"), "/1");
    EXPECT_EQ(TextOf(*com, "TP").rfind('+', 0), 0u) << TextOf(*com, "TP");

    const nlohmann::json queued = Read("queued");
    EXPECT_EQ(BagCount(queued, 2000), 1) << "each order paid its sea water";
    EXPECT_EQ(BagCount(queued, 1001), 1) << "and its plank";
    EXPECT_EQ(queued["crafting"]["queues"]["2"]["record"].get<std::string>().rfind("2001,2001,2001,2001,0,", 0), 0u)
        << queued["crafting"].dump();
    EXPECT_EQ(Pref(queued, "noviceStep").find('7'), std::string::npos) << "not recorded on ordering";
    const nlohmann::json* q = Screen(queued, "com");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(SlotKinds(*q), (std::vector<std::string>{"CookingUI", "WaitingUI", "WaitingUI", "WaitingUI"}));
    EXPECT_EQ(TextOf(*q, "SkipGold"), "80");
    EXPECT_EQ(Widgets(*q, "Hand").size(), 0u);

    const nlohmann::json full = Read("full");
    EXPECT_EQ(full["hud"]["hint"], "The queue is full!");
    EXPECT_EQ(BagCount(full, 2000), 1) << "a refused order takes nothing";

    const nlohmann::json ready = Read("ready");
    ASSERT_NE(Screen(ready, "com"), nullptr);
    EXPECT_EQ(SlotKinds(*Screen(ready, "com"))[0], "ReadyUI") << ready["crafting"].dump();

    const nlohmann::json taken = Read("taken");
    EXPECT_EQ(BagCount(taken, 2001), 1);
    const std::string steps = Pref(taken, "noviceStep");
    EXPECT_NE(steps.find('7'), std::string::npos) << steps;
}

TEST_F(ProductionScreenTest, APotatoDroppedOnAnIdleSimplePlotIsPlantedAndOneLeavesTheBag) {
    ProcessResult r = Run("setup", "wait 0.5\n" + Raft(4009, 94) +
                                       "console give 2011 3\nconsole give 2012 1\nconsole stct-use 2\nwait 0.3\n" +
                                       Dump("layout") + "quit\n",
                          {"guide-done", "continue"}, {"--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json layout = Read("layout");
    ASSERT_TRUE(IsOpen(layout, "plantation")) << layout["hub"].dump();
    ASSERT_TRUE(IsOpen(layout, "bag"));
    ASSERT_TRUE(layout["inventory"].contains("plantation")) << layout["inventory"].dump();
    const float px = layout["inventory"]["plantation"]["x"].get<float>();
    const float py = layout["inventory"]["plantation"]["y"].get<float>();
    const int potato = CellOf(layout, 2011), palm = CellOf(layout, 2012);
    ASSERT_GE(potato, 0);
    ASSERT_GE(palm, 0);
    const nlohmann::json* crop = Screen(layout, "plantation");
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ((*crop)["title"], "Simple crop plot");
    EXPECT_EQ(TextOf(*crop, "Hint"), "Drag a seed here");

    // The palm seed does not fit a simple plot; the potato does; a second potato finds
    // the plot busy.
    r = Run("play", "wait 0.5\nconsole stct-use 2\nwait 0.3\n" + Drag(*Cell(layout, true, palm), px, py) + Dump("palm") +
                        Drag(*Cell(layout, true, potato), px, py) + "wait 1.2\n" + Dump("planted") +
                        Drag(*Cell(layout, true, potato), px, py) + Dump("busy") + "quit\n",
            {"continue"}, {"--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json palmDump = Read("palm");
    EXPECT_EQ(Shown(palmDump, true, palm), std::make_pair(2012, 1));
    EXPECT_EQ(palmDump["crafting"]["plots"]["2"]["state"], "idle");

    const nlohmann::json planted = Read("planted");
    EXPECT_EQ(Shown(planted, true, potato), std::make_pair(2011, 2));
    EXPECT_EQ(BagCount(planted, 2011), 2) << "one potato left the bag, saved";
    EXPECT_EQ(planted["crafting"]["plots"]["2"]["seed"], 2011);
    EXPECT_EQ(planted["crafting"]["plots"]["2"]["state"], "running");
    EXPECT_NE(Pref(planted, "2plantation").rfind("2011,", 0), std::string::npos) << Pref(planted, "2plantation");
    const nlohmann::json* growing = Screen(planted, "plantation");
    ASSERT_NE(growing, nullptr);
    EXPECT_EQ((*growing)["title"], "Potato seedling");
    EXPECT_TRUE(std::regex_match(TextOf(*growing, "Time"), std::regex(R"(\d+m \d+s)"))) << TextOf(*growing, "Time");
    EXPECT_EQ(Widgets(*growing, "PB").size(), 1u);

    const nlohmann::json busy = Read("busy");
    EXPECT_EQ(BagCount(busy, 2011), 2) << "a busy plot takes nothing";
}

TEST_F(ProductionScreenTest, ANewGameLeavesNoCropUnderAReusedNumber) {
    // A potato growing on plot No 2; the new game's 3 s of loading overlay pass with the
    // old raft still on screen.
    ProcessResult r = Run("old", "wait 0.5\n" + Raft(4009, 94) + "console give 2011 1\nwait 0.2\nconsole plant 2 2011\nwait 1.5\n" +
                                     Dump("growing") + "console new-game\nwait 5\n" + Dump("new") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_FALSE(Pref(Read("growing"), "2plantation").empty());
    EXPECT_EQ(Pref(Read("new"), "2plantation"), "") << "the old plot's clock wrote its record after the wipe";

    // The new raft's plot gets number 2 again: it stands empty in the next run.
    r = Run("build", "wait 0.5\n" + Raft(4009, 94) + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    r = Run("check", "wait 1.5\n" + Dump("reused") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json reused = Read("reused");
    ASSERT_TRUE(reused["crafting"]["plots"].contains("2")) << reused["crafting"].dump();
    EXPECT_EQ(reused["crafting"]["plots"]["2"]["state"], "idle");
    EXPECT_EQ(reused["crafting"]["plots"]["2"]["seed"], 0);
}

TEST_F(ProductionScreenTest, EightPlanksOntoFifteenWithALimitOfTwentyLeaveTwentyAndThree) {
    // The shipped tables stack planks to 30: a copy whose planks stack to 20.
    const fs::path assets = fs::path(dir.path()) / "assets";
    fs::copy(SALTWAKE_TEST_ASSETS, assets, fs::copy_options::recursive);
    {
        std::ifstream in(assets / "CSV" / "item.csv");
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        const std::string row = "1001,plank,A simple plank.,Icon_Plank,30,1";
        const std::size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, row.size(), "1001,plank,A simple plank.,Icon_Plank,20,1");
        std::ofstream(assets / "CSV" / "item.csv", std::ios::trunc) << text;
    }
    const std::vector<std::string> tables{"--assets", assets.string()};
    // 16 planks split in two by a right-click (8 go to the first empty slot), 7 more onto
    // the bag's stack: 15 there, 8 in the other.
    ProcessResult r = Run("setup", "wait 0.5\nconsole give 1001 16\nkey tab down\nwait-frames 1\nkey tab up\nwait 0.3\n" +
                                       Dump("layout") + "quit\n",
                          {"guide-done", "continue"}, tables);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json layout = Read("layout");
    const nlohmann::json* six = Cell(layout, true, 6);
    const nlohmann::json* one = Cell(layout, true, 1);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(one, nullptr);
    std::ostringstream split;
    split << "rdrag " << (*six)["x"].get<float>() << " " << (*six)["y"].get<float>() << " " << (*six)["x"].get<float>()
          << " " << (*six)["y"].get<float>() << " 0.1\nwait 0.2\n";
    r = Run("merge", "wait 0.5\nkey tab down\nwait-frames 1\nkey tab up\nwait 0.3\n" + split.str() +
                         "console give 1001 7\nwait 0.1\n" + Dump("before") +
                         Drag(*one, (*six)["x"].get<float>(), (*six)["y"].get<float>()) + Dump("merged") + "quit\n",
            {"continue"}, tables);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json before = Read("before");
    ASSERT_EQ(Shown(before, true, 6), std::make_pair(1001, 15));
    ASSERT_EQ(Shown(before, true, 1), std::make_pair(1001, 8));
    const nlohmann::json merged = Read("merged");
    EXPECT_EQ(Shown(merged, true, 6), std::make_pair(1001, 20));
    EXPECT_EQ(Shown(merged, true, 1), std::make_pair(1001, 3));
    const auto saved = Slots(Pref(merged, "bag"));
    ASSERT_GE(saved.size(), 7u);
    EXPECT_EQ(saved[6], std::make_pair(1001, 20)) << "saved at once";
    EXPECT_EQ(saved[1], std::make_pair(1001, 3));
}

} // namespace
