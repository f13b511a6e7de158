// Shop rows the shop could not sell honestly are left out of the table with a line each.
#include "engine/core/assets.h"
#include "game/core/tables/shop_store.h"
#include "support/log_capture.h"
#include "support/run_process.h"
#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class ShopRowsTest : public TableRootTest {};

TEST_F(ShopRowsTest, UnknownItemsEmptyPacksAndNegativePricesAreLeftOut) {
    const std::string dir = MakeTempDir("saltwake-shop-rows");
    ASSERT_FALSE(dir.empty());
    std::filesystem::create_directories(dir + "/CSV");
    std::filesystem::copy_file(std::string(SALTWAKE_SOURCE_ASSETS) + "/CSV/item.csv", dir + "/CSV/item.csv");
    std::ofstream(dir + "/CSV/shop.csv") << "1,2010,5,10,0\n"
                                            "1,9999,5,10,0\n"  // no such item
                                            "1,2011,0,10,0\n"  // nothing to give
                                            "1,2011,-3,10,0\n" // a negative count
                                            "1,2009,5,-15,0\n" // a price that pays the player
                                            "1,2009,5,0,1\n";  // free is allowed
    LogCapture log;
    UseRoot(dir);
    const auto rows = ShopStore::GetShopList(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].iid, 2010);
    EXPECT_EQ(rows[1].price, 0);
    EXPECT_TRUE(log.Contains("item 9999 is not in the item table"));
    EXPECT_EQ(log.Count("is not positive"), 2);
    EXPECT_TRUE(log.Contains("price -15 is negative"));
    EXPECT_TRUE(log.Contains("shop")) << "the line names its table";
    std::filesystem::remove_all(dir);
}

} // namespace
