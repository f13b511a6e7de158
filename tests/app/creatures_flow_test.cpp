// The shark and the octopus played by the real binary: a shark sent at the raft smashes
// the wall in its way and bites away the outermost tile with its record, and the next
// time it is beaten with the spear before its bite ends, leaving the tile and giving meat;
// the octopus strikes a castaway within 6 units once per idle cycle and its kill gives an
// octopus foot; a castaway swimming out keeps swimming and drowning with the octopus under
// him.
#include "engine/render/png_image.h"
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace {

using state_dump::BagCounts;
using state_dump::PrefNumber;

bool Has(const nlohmann::json& dump, const std::string& key) { return dump["prefs"].contains(key); }

double SavedZ(const nlohmann::json& dump) {
    std::stringstream ss(dump["prefs"]["playerPos"]["value"].get<std::string>());
    double x, y, z;
    char c;
    ss >> x >> c >> y >> c >> z;
    return z;
}

class CreaturesFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    // A new game past the opening with a row of four tiles east of the boat (save
    // numbers 1, 3, 5, 7 from x = 4.5 to 10.5), then `body`; headless unless `args` say
    // otherwise (a screenshot run).
    ProcessResult Play(const std::string& body, std::vector<std::string> args = {"--headless"}) {
        const std::string script = dir.Script("play", "console creature-seed 3\nconsole new-game\nwait 6\n"
                                                      "console give 1001 40\nconsole give 1010 40\nconsole give 1002 10\n"
                                                      "console give 3002 1\n"
                                                      "console build 6 4.5 0.5\nconsole build 6 6.5 0.5\n"
                                                      "console build 6 8.5 0.5\nconsole build 6 10.5 0.5\n" +
                                                          body + "quit\n");
        args.insert(args.end(), {"--data-dir", dir.Data(), "--exec", "guide-done", "--script", script});
        return RunProcess(SALTWAKE_EXE, args);
    }
    std::string Dump(const std::string& name) const { return dir.DumpLine(name); }
    nlohmann::json Read(const std::string& name) const { return dir.Dump(name); }
    // Three spear strikes aimed at the creature, 1.2 s apart.
    static std::string Strikes(const std::string& who, int n) {
        std::string s = "console tool 3002\nwait 0.6\n";
        for (int i = 0; i < n; ++i) s += "console aim " + who + "\nconsole swing\nwait 1.2\n";
        return s;
    }

    GameFolder dir{"saltwake-creatures"};
};

// This seed's shark starts its patrol near (40, 10): its line to a castaway at (4.5, 0.5)
// crosses the raft's east edge at z = 2.4, where a tile (No 9) stands with a wall (No 11)
// on its east side.
const std::string kEastEdge = "console build 6 10.5 2.5\nconsole build 36 11.5 2.5 1\n"
                              "console teleport 4.5 0.3 0.5\nconsole attack shark\n";

TEST_F(CreaturesFlowTest, TheSharkSmashesTheWallInItsWayAndBitesAwayTheOutermostTile) {
    ProcessResult r = Play(kEastEdge + "wait 16.5\n" + Dump("rearing") + "wait 14\n" + Dump("bitten"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json rearing = Read("rearing"), bitten = Read("bitten");
    ASSERT_TRUE(Has(rearing, "9stct") && Has(rearing, "7stct"));
    EXPECT_FALSE(Has(rearing, "11stct")) << "the wall in its way is smashed";
    ASSERT_TRUE(rearing["creatures"]["shark"].contains("target")) << rearing["creatures"].dump();
    EXPECT_EQ(rearing["creatures"]["shark"]["target"]["no"], 9);
    EXPECT_EQ(rearing["hub"]["hints"], nlohmann::json::array({"鲨鱼来了 !"})) << "the hint four seconds into the attack";
    EXPECT_FALSE(Has(bitten, "9stct")) << "the outermost tile on its line and its record are gone";
    for (const char* k : {"1stct", "3stct", "5stct", "7stct"}) EXPECT_TRUE(Has(bitten, k)) << k;
    EXPECT_EQ(bitten["creatures"]["shark"]["idle"], true);
    EXPECT_EQ(bitten["creatures"]["warning"], "");
}

TEST_F(CreaturesFlowTest, StruckWithTheSpearWhileItBitesTheSharkLeavesTheTileAndMeat) {
    // Up close and looking at it, where its life bar shows.
    ProcessResult r = Play(kEastEdge + "wait 17.5\nconsole teleport 10.3 0.3 2.2\nconsole aim shark\nwait 0.2\n" +
                           Dump("biting") + Strikes("shark", 3) + Dump("beaten") + "wait 12\n" + Dump("after") +
                           "console attack shark\n" + Dump("again"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json biting = Read("biting"), beaten = Read("beaten"), after = Read("after");
    EXPECT_EQ(biting["creatures"]["shark"]["state"], "bite") << biting["creatures"].dump();
    EXPECT_EQ(biting["creatures"]["warning"], "鲨鱼攻击了！");
    // The HUD's life bars: the shark's first, then the octopus's.
    ASSERT_EQ(biting["creatures"]["lifeBars"].size(), 2u) << biting["creatures"].dump();
    EXPECT_EQ(biting["creatures"]["lifeBars"][0]["shown"], true) << biting["creatures"]["lifeBars"].dump();
    EXPECT_EQ(biting["creatures"]["lifeBars"][0]["fill"], 1.0) << "not struck yet";
    EXPECT_EQ(biting["creatures"]["lifeBars"][1]["shown"], false) << "the octopus is down below";
    EXPECT_LE(beaten["creatures"]["shark"]["hp"].get<int>(), 0) << "three blows of 20 against 60";
    EXPECT_EQ(BagCounts(beaten)[2005], 1) << "one piece of meat";
    ASSERT_EQ(beaten["creatures"]["lifeBars"].size(), 2u) << beaten["creatures"].dump();
    EXPECT_EQ(beaten["creatures"]["lifeBars"][0]["shown"], false) << "the bar goes as the shark dives away";
    EXPECT_EQ(beaten["creatures"]["lifeBars"][0]["dead"], true);
    EXPECT_TRUE(Has(after, "9stct")) << "well past its bite time the tile is still there";
    EXPECT_GT(PrefNumber(after, "xp", 0), PrefNumber(biting, "xp", 0));
    EXPECT_EQ(Read("again")["creatures"]["shark"]["hp"], 60) << "the next attack comes with full hit points";
}

// Where the shark lies from the castaway's view, in eighths of a turn clockwise from ahead,
// and how far (in degrees) that is from the nearest boundary between two eighths.
std::pair<int, double> EighthOf(const nlohmann::json& dump) {
    std::vector<double> from = {0, 0, 0}, fwd = {0, 0, 1};
    for (const auto& o : dump["objects"])
        if (o["name"] == "Player") {
            from = o["position"].get<std::vector<double>>();
            for (const auto& c : o["children"])
                if (c["name"] == "Main Camera") fwd = c["camera"]["forward"].get<std::vector<double>>();
        }
    const auto at = dump["creatures"]["shark"]["position"].get<std::vector<double>>();
    const double dx = at[0] - from[0], dz = at[2] - from[2];
    const double fl = std::hypot(fwd[0], fwd[2]), fx = fwd[0] / fl, fz = fwd[2] / fl;
    const double deg = std::atan2(dx * fz - dz * fx, dx * fx + dz * fz) * 180.0 / M_PI; // right of ahead > 0
    const int eighth = ((static_cast<int>(std::lround(deg / 45.0)) % 8) + 8) % 8;
    return {eighth, std::abs(std::remainder(deg - 22.5, 45.0))};
}

const char* kDirections[] = {"ahead", "ahead-right", "right", "behind-right", "behind", "behind-left", "left", "ahead-left"};

TEST_F(CreaturesFlowTest, AnAttackingCreatureShowsAnOnScreenCueWithItsDirectionAndEnglishWords) {
    ProcessResult r = Play(Dump("calm") + kEastEdge + "wait 17.5\n" + Dump("biting") + "console aim shark\nwait 0.6\n" +
                               Dump("facing") + "console teleport 10.3 0.3 2.2\n" + Strikes("shark", 3) + "wait 1\n" +
                               Dump("beaten"),
                           {"--headless", "--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json calm = Read("calm"), biting = Read("biting"), facing = Read("facing"), beaten = Read("beaten");
    EXPECT_TRUE(calm["creatures"]["cue"].is_null()) << "no cue before the shark is sent";
    const auto& cue = biting["creatures"]["cue"];
    ASSERT_TRUE(cue.is_object()) << biting["creatures"].dump();
    EXPECT_EQ(cue["text"], "Shark");
    const auto [eighth, margin] = EighthOf(biting);
    if (margin > 3.0) {
        EXPECT_EQ(cue["direction"], kDirections[eighth]) << biting["hud"]["creatureCue"].dump();
    }
    EXPECT_GE(cue["pulses"].get<int>(), 1) << "the bite's sound flashed it";
    EXPECT_EQ(facing["creatures"]["cue"]["direction"], "ahead") << "turned to look at it";
    EXPECT_TRUE(beaten["creatures"]["cue"].is_null()) << "gone with the beaten shark";
    // The other creature texts in English too.
    EXPECT_EQ(biting["creatures"]["warning"], "The shark is attacking!");
    EXPECT_EQ(biting["hub"]["hints"], nlohmann::json::array({"The shark is coming!"}));
}

TEST_F(CreaturesFlowTest, TheCreatureCueCanBeSeenInAScreenshot) {
    ::setenv("LP_NUM_THREADS", "2", 0);
    // The lowest quality grade keeps the software rasteriser's frames short; the cue shows
    // from the moment the shark is sent.
    ProcessResult r = Play(dir.ShotLine("calm") + Dump("calm") + kEastEdge + "wait 3\n" +
                               dir.ShotLine("biting") + Dump("biting"),
                           {"--screenshot", dir.File("end.png"), "--exec", "quality 0"});
    if (r.output.find("no display") != std::string::npos || r.output.find("GL 3.3") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL here: " << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json biting = Read("biting");
    const auto& cue = biting["hud"]["creatureCue"];
    ASSERT_TRUE(cue.is_object()) << biting["hud"].dump();
    EXPECT_TRUE(Read("calm")["hud"]["creatureCue"].is_null());
    auto calm = eng::PngImage::Read(dir.File("calm.png")), shot = eng::PngImage::Read(dir.File("biting.png"));
    ASSERT_TRUE(calm && shot);
    ASSERT_EQ(shot->height, 480) << "UI units are pixels at 800x480";
    // The cue's panel: a dark red frame with a yellow sign and arrow, over the sky.
    const int x0 = static_cast<int>(cue["at"][0].get<double>() - cue["size"][0].get<double>() / 2);
    const int y0 = static_cast<int>(cue["at"][1].get<double>() - cue["size"][1].get<double>() / 2);
    const int w = static_cast<int>(cue["size"][0].get<double>()), h = static_cast<int>(cue["size"][1].get<double>());
    auto count = [&](const eng::Image& img, auto&& test) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x) {
                const std::uint8_t* p = img.Pixel(x, y);
                if (test(p[0], p[1], p[2])) ++n;
            }
        return n;
    };
    auto red = [](int r, int g, int b) { return r > 70 && r > 2 * g && r > 2 * b; };
    auto yellow = [](int r, int g, int b) { return r > 190 && g > 150 && b < 110; };
    const int area = w * h;
    EXPECT_GT(count(*shot, red), area / 4) << "the red panel";
    EXPECT_GT(count(*shot, yellow), area / 30) << "the sign and the arrow";
    EXPECT_LT(count(*calm, red), area / 50) << "nothing red there before the attack";
}

TEST_F(CreaturesFlowTest, TheOctopusStrikesWithinSixUnitsOncePerIdleCycleAndItsKillGivesAFoot) {
    ProcessResult r = Play("console teleport 10.5 0.3 0.5\n"
                           "console vitals 100 100 100\n"
                           "console octopus\n"
                           "wait 8\n" + Dump("up") +
                           "wait 10\n" + Dump("striking") + Strikes("octopus", 4) + "wait 3\n" + Dump("killed"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json up = Read("up"), striking = Read("striking"), killed = Read("killed");
    const auto& o = striking["creatures"]["octopus"];
    EXPECT_EQ(o["state"], "attack") << striking["creatures"].dump();
    EXPECT_EQ(o["position"][0], 12.5) << "in the open water next to the castaway";
    EXPECT_EQ(striking["creatures"]["warning"], "章鱼在攻击!");
    EXPECT_EQ(striking["creatures"]["cue"]["text"], "章鱼") << "its on-screen cue";
    // Blows at 2.4 s idle + 0.9 s attack: two or three in the ten seconds, 5 HP each.
    const int blows = o["strikes"].get<int>() - up["creatures"]["octopus"]["strikes"].get<int>();
    EXPECT_GE(blows, 2);
    EXPECT_LE(blows, 4);
    auto pulses = [](const nlohmann::json& cue) { return cue.is_object() ? cue["pulses"].get<int>() : 0; };
    EXPECT_GE(pulses(striking["creatures"]["cue"]), pulses(up["creatures"]["cue"]) + blows) << "every blow's sound flashes it";
    EXPECT_NEAR(PrefNumber(up, "hp", 100) - PrefNumber(striking, "hp", 100), 5.0 * blows, 1.01);
    EXPECT_EQ(killed["creatures"]["octopus"]["state"], "dead");
    EXPECT_EQ(BagCounts(killed)[2013], 1) << "an octopus foot";
    for (const char* k : {"1stct", "3stct", "5stct", "7stct"}) EXPECT_TRUE(Has(killed, k)) << "killed, it tears nothing away";
    EXPECT_EQ(up["hub"]["hints"], nlohmann::json::array({"章鱼来了 !"}));
}

TEST_F(CreaturesFlowTest, TheOctopusLifeBarHidesFiveUnitsAwayAndShowsAtThree) {
    // The octopus rises 2 units east of a castaway at x = 10.5 and stays; the castaway then
    // stands about 5 and 3 units from the point over it, aims and lifts the captured mouse's
    // view onto that point (it sits high over the body).
    auto look = [&](const char* x, const std::string& name) {
        return std::string("console teleport ") + x + " 0.3 0.5\nconsole aim octopus\nmouse-motion 0 -200\nwait-frames 3\n" +
               Dump(name);
    };
    ProcessResult r = Play("console teleport 10.5 0.3 0.5\nconsole vitals 100 100 100\nconsole octopus\nwait 8\n"
                           "tap 400 240\nwait-frames 2\n" + look("7.8", "far") + look("9.8", "near"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto bar = [](const nlohmann::json& dump) {
        // The octopus's is the nearer bar (the day's shark has one too, far off).
        nlohmann::json best;
        for (const auto& b : dump["hud"]["lifeBars"])
            if (best.is_null() || b["distance"] < best["distance"]) best = b;
        return best;
    };
    auto inView = [](const nlohmann::json& b) {
        const auto& v = b["viewport"];
        return v[0] > 0 && v[0] < 1 && v[1] > 0 && v[1] < 1 && v[2] > 0;
    };
    const nlohmann::json far = bar(Read("far")), near = bar(Read("near"));
    ASSERT_FALSE(far.is_null()) << Read("far")["hud"].dump();
    EXPECT_NEAR(far["distance"].get<double>(), 5.0, 0.3);
    EXPECT_TRUE(inView(far)) << far;
    EXPECT_FALSE(far["shown"]) << "beyond 4 units the bar hides";
    EXPECT_NEAR(near["distance"].get<double>(), 3.0, 0.45);
    EXPECT_TRUE(inView(near)) << near;
    EXPECT_TRUE(near["shown"]) << "within 4 units, in front and in view, it shows";
}

TEST_F(CreaturesFlowTest, ASwimmerKeepsSwimmingAndDrowningWithTheOctopusUnderHim) {
    // Off the boat's front into the sea, the octopus rising where he swims.
    ProcessResult r = Play("console teleport 0.5 0.7 0.5\n"
                           "console vitals 100 100 100\n"
                           "key w down\nwait 5\n"
                           "console octopus\n"
                           "wait 3\n" + Dump("swimming") +
                           "wait 16\nkey w up\n" + Dump("drowning"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json swimming = Read("swimming"), drowning = Read("drowning");
    EXPECT_GT(SavedZ(drowning), SavedZ(swimming) + 10.0) << "still swimming out";
    const double lost = PrefNumber(swimming, "hp", 100) - PrefNumber(drowning, "hp", 100);
    const int blows = drowning["creatures"]["octopus"]["strikes"].get<int>();
    EXPECT_GE(lost, 0.25 * 8 + 5.0 * blows - 1.0) << "drowning drains on top of the blows";
    EXPECT_EQ(drowning["creatures"]["octopus"]["state"], "attack");
}

} // namespace
