// The raft HUD's draw calls: the whole UI of the raft in play, with the bag open over it or
// the key legend open, batched as the renderer draws it, stays within twelve calls.
#include "engine/ui/ui_batcher.h"
#include "game/ui/hud/ui_key_legend.h"
#include "game/ui/hud/ui_main.h"
#include "game/ui/inventory/inventory_screens.h"
#include "game/ui/screens/screens.h"
#include "game/ui/ui_manager.h"
#include "tests/game/raft/build/build_fixture.h"

namespace {

class HudDrawCallsTest : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        Screens::Install();
        InventoryScreens::Install();
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        UIHub::Install(ui);
        for (int iid : {1001, 1002, 2001, 3002, 1008}) Give(iid, 3);
        ui->ShowVitals(15.0f, 40.0f, 30.0f); // the warning, a ring and the refill buttons too
        Step(1.0f / 60.0f, 2);
    }
    std::size_t Calls() {
        eng::UIBatcher b;
        b.Build();
        return b.batches().size();
    }
    UIManager* ui = nullptr;
};

TEST_F(HudDrawCallsTest, TheHudAloneWithTheBagOrWithTheLegendStaysWithinTwelveCalls) {
    EXPECT_LE(Calls(), 12u) << "the HUD";
    ui->OnBtnBagClick();
    Step(1.0f / 60.0f, 2);
    ASSERT_TRUE(ui->bagOpen());
    EXPECT_LE(Calls(), 12u) << "the HUD and the bag";
    ui->OnBtnBagClick();
    ui->hud()->legend()->Toggle();
    Step(1.0f / 60.0f, 2);
    ASSERT_TRUE(ui->hud()->legend()->shown());
    EXPECT_LE(Calls(), 12u) << "the HUD and the key legend";
}

} // namespace
