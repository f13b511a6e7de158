// The crafting screen played through the real binary: C opens it, a blueprint shows its
// materials as owned/needed, crafting pays them and adds the item at once while the bar
// runs half a second, too few materials leave only the disabled look, a blueprint above
// the castaway's level shows its lock even with everything at hand, a full bag makes
// crafting take nothing, and back closes the screen.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using state_dump::BagCount;
using state_dump::HasWidget;
using state_dump::Screen;

bool Says(const nlohmann::json& screen, const std::string& text) {
    for (const auto& l : screen["labels"])
        if (l == text) return true;
    return false;
}

class CraftingScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    ProcessResult Run(const std::string& body, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> flags{"--lang", "en", "--exec", "guide-done", "--exec", "continue"};
        flags.insert(flags.end(), extra.begin(), extra.end());
        return dir.Run("s", body, flags);
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }
    GameFolder dir{"saltwake-craft"};
};

TEST_F(CraftingScreenTest, CraftsWithEnoughShowsShortAndLockedAndBackCloses) {
    // Rope needs 2 of item 1003; the axe needs level 5.
    ProcessResult r = Run("wait 0.5\nconsole give 1003 2\nconsole give 1001 2\nconsole give 1009 2\nconsole give 1010 2\n"
                          "key c down\nwait-frames 1\nkey c up\nwait 0.3\n"
                          "tap-widget Blue_1010\nwait 0.1\n" + Dump("chosen") +
                          "tap-widget BtnCraft\nwait 0.1\n" + Dump("busy") + "wait 0.6\n" + Dump("done") +
                          "tap-widget Blue_3003\nwait 0.1\n" + Dump("locked") +
                          "tap-widget BtnBack\nwait 0.3\n" + Dump("closed") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json chosen = Read("chosen");
    const nlohmann::json* s = Screen(chosen, "crafting");
    ASSERT_NE(s, nullptr) << chosen["screens"].dump();
    EXPECT_EQ((*s)["title"], "Crafting");
    EXPECT_TRUE(Says(*s, "2/2")) << (*s)["labels"].dump();
    EXPECT_TRUE(HasWidget(*s, "BtnCraft"));
    EXPECT_FALSE(HasWidget(*s, "Craft"));

    const nlohmann::json busy = Read("busy");
    EXPECT_EQ(BagCount(busy, 1010), 3) << "one rope added at once";
    EXPECT_EQ(BagCount(busy, 1003), 0) << "its materials paid";
    ASSERT_NE(Screen(busy, "crafting"), nullptr);
    EXPECT_TRUE(HasWidget(*Screen(busy, "crafting"), "PBCraft"));
    EXPECT_FALSE(HasWidget(*Screen(busy, "crafting"), "BtnCraft"));

    // The bar has run out; nothing left to pay a second rope with.
    const nlohmann::json doneDump = Read("done");
    const nlohmann::json* done = Screen(doneDump, "crafting");
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(HasWidget(*done, "PBCraft"));
    EXPECT_FALSE(HasWidget(*done, "BtnCraft"));
    EXPECT_TRUE(HasWidget(*done, "Craft")) << "too few materials: the disabled look";
    EXPECT_TRUE(Says(*done, "0/2"));

    // Everything for the axe is at hand, but the castaway is below its level.
    const nlohmann::json lockedDump = Read("locked");
    const nlohmann::json* locked = Screen(lockedDump, "crafting");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Says(*locked, "LV.5 REQUIRED")) << (*locked)["labels"].dump();
    EXPECT_FALSE(HasWidget(*locked, "BtnCraft"));
    EXPECT_FALSE(HasWidget(*locked, "Craft"));

    const nlohmann::json closed = Read("closed");
    EXPECT_EQ(Screen(closed, "crafting"), nullptr);
    EXPECT_TRUE(closed["hud"]["visible"].get<bool>());
}

TEST_F(CraftingScreenTest, AFullBagMakesCraftingTakeNothing) {
    // The hook, the rope's materials and 20 full stacks of planks: no room for a rope.
    ProcessResult r = Run("wait 0.5\nconsole give 1003 2\nconsole give 1001 600\n"
                          "key c down\nwait-frames 1\nkey c up\nwait 0.3\n"
                          "tap-widget Blue_1010\nwait 0.1\ntap-widget BtnCraft\nwait 0.7\n" + Dump("full") + "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json full = Read("full");
    EXPECT_EQ(BagCount(full, 1003), 2);
    EXPECT_EQ(BagCount(full, 1010), 0);
    EXPECT_EQ(full["hud"]["hint"], "The bag is full!");
}

TEST_F(CraftingScreenTest, DamagedTablesShowAnEmptyCategoryAndUnknownIdsWithoutACrash) {
    // A copy of the tables without a single tool blueprint, with a blueprint of an item
    // that does not exist, and the rope made of an unknown material.
    const fs::path assets = fs::path(dir.path()) / "assets";
    fs::copy(SALTWAKE_TEST_ASSETS, assets, fs::copy_options::recursive);
    auto rewrite = [&](const std::string& table, const std::function<std::string(const std::string&)>& edit) {
        std::ifstream in(assets / "CSV" / table);
        std::string out, line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out += edit(line);
        }
        std::ofstream(assets / "CSV" / table, std::ios::trunc) << out;
    };
    rewrite("blueprint.csv", [](const std::string& l) { return l.rfind('3', 0) == 0 ? std::string() : l + "\n"; });
    {
        std::ofstream(assets / "CSV" / "blueprint.csv", std::ios::app) << "9999,1\n";
    }
    rewrite("material.csv", [](const std::string& l) { return l.rfind("1010,1003,2", 0) == 0 ? std::string("1010,8888,2\n") : l + "\n"; });
    ProcessResult r = Run("wait 0.5\nkey c down\nwait-frames 1\nkey c up\nwait 0.3\n"
                          "tap-widget BtnCat3\nwait 0.1\n" + Dump("tools") + "tap-widget BtnCat0\nwait 0.1\n"
                          "tap-widget Blue_9999\nwait 0.1\n" + Dump("unknown") +
                          "tap-widget Blue_1010\nwait 0.1\n" + Dump("rope") + "quit\n",
                          {"--assets", assets.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const nlohmann::json tools = Read("tools");
    const nlohmann::json* t = Screen(tools, "crafting");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Says(*t, "No blueprint in this category yet.")) << (*t)["labels"].dump();
    EXPECT_NE(r.output.find("no blueprint in category 3"), std::string::npos);

    const nlohmann::json unknownDump = Read("unknown");
    const nlohmann::json* u = Screen(unknownDump, "crafting");
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(HasWidget(*u, "Blue_9999")) << "listed with the fallback icon";
    EXPECT_TRUE(HasWidget(*u, "Craft")) << "nothing to pay it with: the disabled look";
    EXPECT_FALSE(HasWidget(*u, "BtnCraft"));
    EXPECT_NE(r.output.find("blueprint of unknown item 9999"), std::string::npos) << r.output;

    const nlohmann::json ropeDump = Read("rope");
    const nlohmann::json* rope = Screen(ropeDump, "crafting");
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(Says(*rope, "0/2")) << (*rope)["labels"].dump();
    EXPECT_TRUE(HasWidget(*rope, "Craft"));
    EXPECT_NE(r.output.find("material 8888 of 1010 is not an item"), std::string::npos);
}

TEST_F(CraftingScreenTest, TheGuidesWaterPurifierBringsExtraSuppliesWhenTheScreenCloses) {
    // A castaway past the rope and cup lessons, at level 2 with a purifier's materials:
    // the purifier is the lesson of the moment.
    ProcessResult r =
        dir.Run("seed", "quit\n", {"--exec", "prefs-set isFirst int 0", "--exec", "prefs-set noviceStep string 0,4"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    r = dir.Run("s", "wait 0.5\nconsole xp 400\nconsole give 1001 5\nconsole give 1010 2\nconsole give 1008 1\n"
                           "key c down\nwait-frames 1\nkey c up\nwait 0.3\ntap-widget Blue_4002\nwait 0.1\n"
                           "tap-widget BtnCraft\nwait 0.7\n" + Dump("crafted") +
                           "tap-widget BtnBack\nwait 0.3\n" + Dump("closed") + "quit\n",
                {"--lang", "en", "--exec", "continue"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json crafted = Read("crafted");
    ASSERT_EQ(BagCount(crafted, 4002), 1) << crafted["prefs"]["bag"].dump();
    EXPECT_EQ(BagCount(crafted, 1001), 0);
    EXPECT_EQ(BagCount(crafted, 1010), 0);
    const nlohmann::json closed = Read("closed");
    EXPECT_EQ(BagCount(closed, 1001), 6) << "six planks";
    EXPECT_EQ(BagCount(closed, 1010), 3) << "three ropes";
    const nlohmann::json* msg = Screen(closed, "msg");
    ASSERT_NE(msg, nullptr) << closed["screens"].dump();
    EXPECT_TRUE(Says(*msg, "Extra supplies: planks and rope are in your bag.")) << (*msg)["labels"].dump();
}

} // namespace
