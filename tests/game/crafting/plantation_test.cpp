// Crop plots: growing on their clock, the palm's stages and felling, reaping by tap, the
// save record and damaged ones.
#include "tests/game/crafting/crafting_fixture.h"

#include "engine/core/go_tools.h"
#include "game/ui/hub/item_intake.h"
#include "game/core/ids/tag.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"

namespace {

// Plants seeds in crop plots, ticks them by hand through Clock and checks three views together:
// the plot's fields, its stored "<number>plantation" record and the bag. Seeds arrive through
// DropSeed, which takes one from the bag, through Plant, or through LoadInto with already split
// record fields. Simple plots are emptied by TapRipe, while a palm's plot empties at the tick
// after its model is gone. The fixture installs a screen log as the UI hub so that hints can be
// read back.
constexpr int kSimplePlot = 4009, kTreePlot = 4010;

class PlotTest : public CraftingTest {
protected:
    void SetUp() override {
        CraftingTest::SetUp();
        UIHub::Install(&mHub);
    }
    void TearDown() override {
        // The hub was installed by address and mHub dies with this fixture, so the global pointer
        // is cleared before the base teardown runs.
        UIHub::Install(nullptr);
        CraftingTest::TearDown();
    }
    ScreenLog mHub;
};

TEST_F(PlotTest, ACarrotGrowsRipensAndATapReapsThreeAndDeletesTheKey) {
    Plantation* p = Plot(kSimplePlot, 4);
    NewInvStore::AddBagItem(2010, 2);
    EXPECT_FALSE(p->DropSeed(2012)) << "a palm seed does not fit a simple plot";
    ASSERT_TRUE(p->DropSeed(2010));
    EXPECT_EQ(NewInvStore::GetBagItemNum(2010), 1);
    EXPECT_FALSE(p->DropSeed(2010)) << "a busy plot takes no second seed";
    EXPECT_EQ(NewInvStore::GetBagItemNum(2010), 1);
    EXPECT_EQ(p->Cid, 7005);
    EXPECT_EQ(p->TotalTime, 240);
    p->Clock();
    EXPECT_EQ(p->CurrentTime, 239);
    EXPECT_EQ(Stored("4plantation"), "2010,239");
    EXPECT_FALSE(p->TapRipe()) << "not ripe yet";
    // One of the 240 ticks is already spent, so 239 more bring the time left to exactly 0.
    for (int i = 0; i < 239; ++i) p->Clock();
    EXPECT_EQ(p->State(), Plantation::state::done);
    EXPECT_EQ(p->Cid, 7011);
    ASSERT_TRUE(p->TapRipe());
    EXPECT_EQ(NewInvStore::GetBagItemNum(2009), 3);
    EXPECT_EQ(Stored("4plantation"), "<none>");
    EXPECT_TRUE(p->IsIdle());
    EXPECT_EQ(p->Cid, 0);
}

TEST_F(PlotTest, APalmTurnsMiddleBelowHalfTimeAndEmptiesOnceFelled) {
    Plantation* p = Plot(kTreePlot, 5);
    p->Plant(2012); // 600 s
    for (int i = 0; i < 300; ++i) p->Clock();
    EXPECT_EQ(p->Cid, 7000) << "300 left is not below half of 600";
    // Tick 301 leaves 299, the first value under half of 600, and the stage changes here. The 299
    // ticks further down then reach 0.
    p->Clock();
    EXPECT_EQ(p->Cid, 7001);
    ASSERT_NE(p->Model(), nullptr);
    EXPECT_EQ(p->Model()->transform().localScale(), glm::vec3(2.0f));
    for (int i = 0; i < 299; ++i) p->Clock();
    ASSERT_EQ(p->State(), Plantation::state::done);
    ASSERT_NE(p->Model(), nullptr);
    EXPECT_EQ(p->Model()->tag(), Tag::TREE) << "the axe fells what is tagged a tree";
    EXPECT_FALSE(p->TapRipe()) << "a palm is not reaped by tapping";
    eng::GOTools::Destroy(p->Model());
    // Ending the frame lets the destroy take effect. The plot is not told of the felling; its next
    // Clock has to find the model gone and clear both state and record.
    mWorld.EndFrame();
    p->Clock();
    EXPECT_TRUE(p->IsIdle());
    EXPECT_EQ(Stored("5plantation"), "<none>");
    EXPECT_EQ(NewInvStore::GetBagItemNum(7002), 0);
}

TEST_F(PlotTest, AStoredPlotResumesWhereItStoodAndARipeOneKeepsItsTotal) {
    Plantation* growing = Plot(kSimplePlot, 1);
    const std::vector<std::string> resumed{"2011", "30"};
    Plantation::LoadInto(growing->gameObject(), &resumed);
    EXPECT_EQ(growing->CurrentTime, 30);
    EXPECT_EQ(growing->Cid, 7003);
    EXPECT_EQ(growing->State(), Plantation::state::running);

    Plantation* ripe = Plot(kSimplePlot, 2);
    // A record holds the seed and the seconds left but no total, so loading a ripe plot must get
    // the 240 from elsewhere.
    const std::vector<std::string> fields{"2010", "0"};
    Plantation::LoadInto(ripe->gameObject(), &fields);
    EXPECT_EQ(ripe->State(), Plantation::state::done);
    EXPECT_EQ(ripe->Cid, 7011);
    EXPECT_EQ(ripe->TotalTime, 240) << "the crop screen divides by it";
    ASSERT_TRUE(ripe->TapRipe());
    EXPECT_EQ(NewInvStore::GetBagItemNum(2009), 3);
}

TEST_F(PlotTest, ADamagedPlotRecordIsSkippedKeptAndThePlotStandsEmpty) {
    const std::vector<std::vector<std::string>> bad = {
        {"2010"}, {"2010", "5", "1"}, {"2010", "x"}, {"9999", "5"}, {"2010", "-4"}, {"2012", "50"} /* palm on a simple plot */};
    int no = 20;
    for (const auto& f : bad) {
        SCOPED_TRACE(f[0] + (f.size() > 1 ? "," + f[1] : ""));
        mLog.Clear();
        const std::string key = std::to_string(no) + "plantation";
        // The marker differs from the fields handed to LoadInto, so finding it unchanged proves
        // that the refused load neither rewrote nor deleted the key.
        mStore.SetString(key, "kept");
        Plantation* p = Plot(kSimplePlot, no);
        Plantation::LoadInto(p->gameObject(), &f);
        EXPECT_TRUE(p->IsIdle());
        EXPECT_EQ(p->Model(), nullptr);
        EXPECT_EQ(Stored(key), "kept");
        EXPECT_EQ(mLog.Count({key, "skipped", "record kept"}), 1);
        // A new number for each case gives it a plot and a key of its own.
        ++no;
    }
}

TEST_F(PlotTest, AFullBagLosesTheHarvestWithAHintAndThePlotEmpties) {
    for (int i = 0; i < NewInvStore::SIZE; ++i) NewInvStore::AddBagItem(1001, 1);
    // Tops up the bag until not even one carrot fits. The limit of 200 rounds keeps a bag that
    // never fills from hanging the test.
    for (int i = 0; i < 200 && NewInvStore::CanAddBagItem(2009, 1); ++i) NewInvStore::AddBagItem(1001, 20);
    ASSERT_FALSE(NewInvStore::CanAddBagItem(2009, 3));
    Plantation* p = Plot(kSimplePlot, 6);
    const std::vector<std::string> fields{"2010", "0"};
    Plantation::LoadInto(p->gameObject(), &fields);
    // Reaping reports success even though nothing reaches the bag: the crop is lost and the plot
    // is free again.
    ASSERT_TRUE(p->TapRipe());
    EXPECT_TRUE(p->IsIdle());
    EXPECT_EQ(NewInvStore::GetBagItemNum(2009), 0);
    ASSERT_FALSE(mHub.hints().empty());
    EXPECT_EQ(mHub.hints().back(), ItemIntake::BAG_FULL); // "库存满了！" in the text table
}

} // namespace
