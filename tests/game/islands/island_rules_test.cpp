// Island rules without a scene: position files (line breaks, bad lines, the decimal point
// under any locale), which records a count uses, the template variants, the beasts' split,
// the route's curve and trip, the power countdown's text, the chart's refusals, and every
// authored position file standing on its island's ground.
#include "engine/core/assets.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/island_terrain.h"
#include "game/core/ids/const.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/islands/assets_creater.h"
#include "game/islands/bezier.h"
#include "game/islands/island_model.h"
#include "game/islands/island_random.h"
#include "game/islands/position_file.h"
#include "game/islands/sea_chart.h"
#include "game/islands/ui_explore.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

namespace {

TEST(PositionFileParse, LineBreaksLastLinesAndBadLines) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t records;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"CR LF, ending with a break", "1,2,3,1\r\n4.5,0.25,-6,0.8\r\n", 2, 0},
        {"LF only", "1,2,3,1\n4,5,6,1\n7,8,9,1\n", 3, 0},
        {"no break after the last line: it counts too", "1,2,3,1\r\n4,5,6,1", 2, 0},
        {"empty", "", 0, 0},
        {"blank lines are skipped quietly", "1,2,3,1\r\n\r\n \r\n4,5,6,1\r\n", 2, 0},
        {"spaces around numbers", " 1 , 2 ,3, 1.5 \n", 1, 0},
        {"a comma as the decimal point", "1,5,2,3,1\n1,2,3,1\n", 1, 1},
        {"too few fields", "1,2,3\n", 0, 1},
        {"words", "x,y,z,s\n1,2,3,1\n", 1, 1},
        {"not finite", "nan,2,3,1\n1,inf,3,1\n", 0, 2},
        {"scale zero or below", "1,2,3,0\n1,2,3,-1\n", 0, 2},
        {"trailing garbage", "1,2,3,1x\n", 0, 1},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto r = PositionFile::Parse(c.text, "Assets/Test.txt");
        EXPECT_EQ(r.size(), c.records) << c.name;
        EXPECT_EQ(log.Count("Assets/Test.txt line"), c.warnings) << c.name;
    }
    const auto r = PositionFile::Parse("4.5,0.25,-6,0.8\r\n", "x");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FLOAT_EQ(r[0].pos.x, 4.5f);
    EXPECT_FLOAT_EQ(r[0].pos.y, 0.25f);
    EXPECT_FLOAT_EQ(r[0].pos.z, -6.0f);
    EXPECT_FLOAT_EQ(r[0].scale, 0.8f);
}

TEST(PositionFileParse, TheDecimalPointIsAPointUnderACommaLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    // A minimal system has no comma locale compiled: build one from the locale sources into
    // a folder of the test's own and point the C library at it.
    const std::filesystem::path compiled =
        std::filesystem::temp_directory_path() / ("saltwake-locale-" + std::to_string(::getpid()));
    if (!switched) {
        std::filesystem::create_directories(compiled);
        const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (compiled / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0 || std::filesystem::exists(compiled / "de_DE.UTF-8")) {
            ::setenv("LOCPATH", compiled.c_str(), 1);
            switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        }
    }
    if (switched) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the locale in force writes a comma";
    }
    float v = 0.0f;
    EXPECT_TRUE(PositionFile::ParseFloat("2.75", v));
    EXPECT_FLOAT_EQ(v, 2.75f);
    EXPECT_FALSE(PositionFile::ParseFloat("2,75", v));
    std::setlocale(LC_NUMERIC, saved.c_str());
    ::unsetenv("LOCPATH");
    std::error_code gone;
    std::filesystem::remove_all(compiled, gone);
    if (!switched) GTEST_SKIP() << "no comma locale installed; checked under the C locale only";
}

std::vector<PositionRecord> Records(int n) {
    std::vector<PositionRecord> r;
    for (int i = 0; i < n; ++i) r.push_back({{static_cast<float>(i), 0, 0}, 1});
    return r;
}

TEST(AssetsCreaterChoice, HowManyAndInWhichOrder) {
    IslandRandom::Seed(11);
    // All of them when the count covers the file, in file order.
    for (int n : {5, 6, 99}) {
        const auto all = AssetsCreater::Choose(Records(5), n);
        ASSERT_EQ(all.size(), 5u) << n;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(all[i].pos.x, i);
    }
    EXPECT_TRUE(AssetsCreater::Choose(Records(5), 0).empty());
    // More than half: random ones removed, the rest in file order.
    for (int run = 0; run < 20; ++run) {
        const auto most = AssetsCreater::Choose(Records(10), 7);
        ASSERT_EQ(most.size(), 7u);
        for (std::size_t i = 1; i < most.size(); ++i) EXPECT_LT(most[i - 1].pos.x, most[i].pos.x);
    }
    // Half or fewer: drawn without repetition.
    std::set<float> seen;
    for (int run = 0; run < 20; ++run) {
        const auto few = AssetsCreater::Choose(Records(10), 4);
        ASSERT_EQ(few.size(), 4u);
        std::set<float> xs;
        for (const auto& r : few) xs.insert(r.pos.x);
        EXPECT_EQ(xs.size(), 4u);
        seen.insert(xs.begin(), xs.end());
    }
    EXPECT_GT(seen.size(), 6u); // not always the same four
    // A file of five and a row of 1-2 places one or two.
    for (int run = 0; run < 20; ++run) {
        const auto n = AssetsCreater::Choose(Records(5), IslandRandom::Range(1, 2)).size();
        EXPECT_TRUE(n == 1 || n == 2);
    }
}

TEST(AssetsCreaterChoice, RicherVariantsOnlyOnCapableDevices) {
    struct Case {
        float v;
        std::size_t count;
        bool capable;
        int want;
    };
    for (const Case& c : std::vector<Case>{{0.5f, 3, true, 0}, {0.85f, 3, true, 1}, {0.949f, 3, true, 1},
                                           {0.95f, 3, true, 2}, {0.97f, 2, true, 1}, {0.99f, 1, true, 0},
                                           {0.99f, 3, false, 0}})
        EXPECT_EQ(AssetsCreater::Variant(c.v, c.count, c.capable), c.want) << c.v << " " << c.count << " " << c.capable;
}

TEST(IslandBeasts, KBeastsSplitIntoBearsAndWolves) {
    struct Case {
        int k;
        std::size_t bearPos, wolfPos;
        int bears, wolves;
    };
    for (const Case& c : std::vector<Case>{{3, 1, 2, 1, 2}, {3, 2, 3, 1, 2}, {5, 1, 2, 1, 2}, {4, 0, 3, 0, 3},
                                           {1, 2, 3, 0, 1}, {0, 2, 3, 0, 0}, {-2, 2, 3, 0, 0}}) {
        int bears = -1, wolves = -1;
        IslandModel::Split(c.k, c.bearPos, c.wolfPos, bears, wolves);
        EXPECT_EQ(bears, c.bears) << c.k;
        EXPECT_EQ(wolves, c.wolves) << c.k;
    }
}

TEST(SeaRoute, PointsArrowsTripAndTheUprightBisector) {
    const glm::vec2 a{0, 0}, b{200, 0};
    EXPECT_EQ(Bezier::ArrowPoints({0, 0}, {0, 200}), 10);
    const glm::vec2 p1 = Bezier::ControlPoint({0, 0}, {0, 200});
    const auto pts = Bezier::GetBezierPoint(10, {0, 0}, p1, {0, 200});
    ASSERT_EQ(pts.size(), 10u); // nine arrows between them
    EXPECT_EQ(pts.front(), glm::vec2(0, 0));
    EXPECT_EQ(pts.back(), glm::vec2(0, 200));
    EXPECT_FLOAT_EQ(Bezier::TripSeconds({0, 0}, {0, 200}), 2.5f);
    EXPECT_EQ(Bezier::ArrowPoints({0, 0}, {60, 0}), 3);
    EXPECT_TRUE(Bezier::GetBezierPoint(3, {0, 0}, {30, 30}, {60, 0}).empty());
    // The control point lies on the bisector, half the distance from the middle.
    const glm::vec2 q = Bezier::ControlPoint({-100, 50}, {60, -70});
    const glm::vec2 m{-20, -10};
    EXPECT_NEAR(glm::length(q - m), glm::length(glm::vec2(160, -120)) / 2.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(q - m, glm::vec2(160, -120)), 0.0f, 1e-2f);
    // Two places at the same height: a finite point off the straight line.
    const glm::vec2 flat = Bezier::ControlPoint(a, b);
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
    EXPECT_NEAR(glm::length(flat - glm::vec2(100, 0)), 100.0f, 1e-3f);
    // The same place: no trip at all.
    EXPECT_EQ(Bezier::ControlPoint(b, b), b);
    EXPECT_EQ(Bezier::TripSeconds(b, b), 0.0f);
    EXPECT_EQ(Bezier::Point(0.5f, a, flat, b), 0.25f * a + 0.5f * flat + 0.25f * b);
}

TEST(SeaChartTexts, TheCountdown) {
    EXPECT_EQ(UIExplore::Clock(89), "01:29"); // opened 30 s after the last point, after one tick
    EXPECT_EQ(UIExplore::Clock(119), "01:59");
    EXPECT_EQ(UIExplore::Clock(5), "00:05");
    EXPECT_EQ(UIExplore::Clock(-3), "00:00");
    EXPECT_EQ(UIIsland::SubstituteOf(7006), 1001);
    EXPECT_EQ(UIIsland::SubstituteOf(7011), 7011);
    EXPECT_EQ(UIIsland::Description("Small,simple"), "Small,simple");
    EXPECT_EQ(UIIsland::Name("Rich Island"), "富裕岛屿");
}

class SeaChartRules : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        eng::Prefs::Install(&store);
        TableStores::InitAll();
        GameStore::ResetForTests();
        GameStore::Reload();
    }
    void TearDown() override {
        GameStore::ResetForTests();
        eng::Prefs::Install(nullptr);
    }
    eng::MemoryPrefStore store;
};

TEST_F(SeaChartRules, RaftLevelThenCastawayLevel) {
    GameStore::UpgradeRaft(); // level 1: islands 1 and 2
    EXPECT_EQ(SeaChart::Refusal(3), std::string("筏子的等级是不够的! 需要 2 级."));
    EXPECT_EQ(SeaChart::Refusal(6), std::string("筏子的等级是不够的! 需要 3 级."));
    // Island 1 wants level 4 of the castaway.
    EXPECT_EQ(SeaChart::Refusal(1), std::string("玩家级别是不够的 ! 需要 4 级."));
    GameStore::AddXP(400);
    ASSERT_GE(GameStore::Level(), 4);
    // Island 1 lands in scene Island_01 with its position files.
    if (!eng::SceneManager::Exists("Island_01")) eng::SceneManager::Register("Island_01", [](eng::SceneBuild&) {});
    EXPECT_EQ(SeaChart::Refusal(1), "");
    EXPECT_TRUE(SeaChart::HasLanding(2));  // the same scene
    EXPECT_FALSE(SeaChart::HasLanding(7)); // no such island
    bool same = false;
    EXPECT_EQ(SeaChart::Refusal(0, &same), ""); // home: the castaway is there
    EXPECT_TRUE(same);
    EXPECT_EQ(SeaChart::Refusal(9), std::string(SeaChart::NO_ISLAND));
    // Power is untouched by refusals.
    std::string message;
    const int power = GameStore::GetPower();
    EXPECT_FALSE(SeaChart::Explore(3, message));
    EXPECT_NE(message.find("需要 2 级"), std::string::npos);
    EXPECT_EQ(GameStore::GetPower(), power);
}

TEST(IslandPositionFiles, EveryRecordStandsOnItsIslandsGround) {
    eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
    int files = 0;
    for (const IslandTerrain::Shape& s : IslandTerrain::All())
        for (const char* kind : {"_Trees", "_Rocks", "_Iron", "_Coal", "_Soil", "_Carrots"}) {
            const std::string path = "/Assets/" + s.scene + kind + ".txt";
            const auto text = eng::Assets::ReadText(path);
            ASSERT_TRUE(text) << path;
            ++files;
            LogCapture log;
            const auto records = PositionFile::Parse(*text, path);
            EXPECT_TRUE(log.lines().empty()) << path;
            EXPECT_GE(records.size(), 6u) << path;
            for (const PositionRecord& r : records) {
                EXPECT_NEAR(r.pos.y, IslandTerrain::Height(s, r.pos.x, r.pos.z), 0.01f) << path << " " << r.pos.x;
                EXPECT_GT(r.pos.y, Const::SEA_LEVEL + 0.3f) << path;
            }
        }
    EXPECT_EQ(files, 24);
}

} // namespace
