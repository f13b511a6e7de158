// The shipped data tables: every row loads, and every cross-reference and invariant the
// game relies on holds (reported per offending row).
#include "game/core/tables/blueprint_store.h"
#include "game/core/tables/boat_mtrl_store.h"
#include "game/core/tables/box_store.h"
#include "game/core/tables/compose_store.h"
#include "game/core/tables/flow_store.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/island_res_store.h"
#include "game/core/tables/island_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/ids/item_type.h"
#include "game/core/tables/monster_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/core/tables/shop_store.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/core/tables/survival_store.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"
#include "game/ui/text/texts.h"

#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

namespace {

// Loads the shipped tables before each test and checks their rows against each other through the
// static stores. SetUp keeps whatever was logged during the load, and the first test fails on any
// such line. The other tests walk one or more stores, look ids up in the item table and collect
// keys in sets to find duplicates or gaps. Failures carry the id or level of the row where one is
// needed to find it.
class ShippedTables : public TableRootTest {
protected:
    // The recorder starts before the root changes and the stores load, so a message from either
    // step is caught. It is local, so its lines are copied into the member before it goes out of
    // scope.
    void SetUp() override {
        TableRootTest::SetUp();
        LogRecorder log;
        UseRoot(SALTWAKE_TEST_ASSETS);
        TableStores::InitAll();
        mLoadLog = log.Lines();
    }
    static bool Known(int iid) { return ItemStore::HasItem(iid); }
    static int TypeOf(int iid) { return ItemStore::GetItem(iid).type; }

    std::vector<std::string> mLoadLog;
};

TEST_F(ShippedTables, EveryLineLoads) {
    // The message is evaluated only when the check fails, which is when the list has a line, so
    // front() is valid there.
    EXPECT_TRUE(mLoadLog.empty()) << mLoadLog.front();
    EXPECT_FALSE(ItemStore::GetItems().empty());
    std::set<int> ids;
    for (const Item& it : ItemStore::GetItems()) {
        // insert() gives false in second for an id already in the set, which is how the tests in
        // this file detect repeated rows.
        EXPECT_TRUE(ids.insert(it.iid).second) << "item " << it.iid << " twice";
    }
    for (const Item& it : ItemStore::GetItems()) {
        EXPECT_GE(it.num, 1) << it.iid;
        // The type is a plain number from the table. These two bounds hold it within the ItemType
        // constants, from EMPTY as the lowest to TOOL as the highest.
        EXPECT_GE(it.type, ItemType::EMPTY) << it.iid;
        EXPECT_LE(it.type, ItemType::TOOL) << it.iid;
        EXPECT_FALSE(it.name.empty()) << it.iid;
        EXPECT_FALSE(it.icon.empty()) << it.iid;
        // Tools and placeable items are held to exactly 1, tighter than the lower bound above.
        if (it.type == ItemType::TOOL || it.type == ItemType::PUT) {
            EXPECT_EQ(it.num, 1) << it.iid;
        }
    }
}

TEST_F(ShippedTables, EveryNamedIdIsAnItem) {
    // These ids are compiled in while the rows live in a data file, so dropping or renumbering a
    // row would leave a constant that names no item.
    const int named[] = {Iid::PLANK, Iid::SCRAP, Iid::THATCH, Iid::STONE, Iid::COAL, Iid::SOIL, Iid::NAIL,
                         Iid::CUP, Iid::IRON, Iid::ROPE, Iid::SWATER, Iid::WATER, Iid::CPOTATO, Iid::FISH,
                         Iid::CFISH, Iid::MEAT, Iid::CMEAT, Iid::CARROT, Iid::SEED_CARROT, Iid::POTATO,
                         Iid::SEED_COCO, Iid::SQUID, Iid::CSQUID, Iid::BANDAGE, Iid::FIRST_AID,
                         Iid::EMPTY_BARREL, Iid::HOOK, Iid::HAMMER, Iid::SPEAR, Iid::AXE, Iid::FISHING_ROD,
                         Iid::PICKAXE, Iid::RAFT, Iid::GCOCO, Iid::MCOCO, Iid::RCOCO, Iid::GPOTATO,
                         Iid::RPOTATO, Iid::GCARROT, Iid::RCARROT, Iid::SHARK, Iid::OCTOPUS, Iid::WOLF,
                         Iid::BEAR};
    for (int iid : named) {
        EXPECT_TRUE(Known(iid)) << iid;
    }
    // Ids other parts of the game name without a constant: the guide crate, the
    // island resource kinds, the pot dishes and the wine barrel of the second offer.
    for (int iid : {0, 2007, 2008, 2018, 7006, 7007, 7008, 7009, 7010}) {
        EXPECT_TRUE(Known(iid)) << iid;
    }
}

// The structure kinds against the shipped tables: every kind is an item, every buildable
// item (raft equipment, building parts, anything placed from the bag) is a kind, and the
// kinds that keep a queue or a plot are the ones the production table makes things in.
TEST_F(ShippedTables, StructureKindsMatchTheItemAndProductionTables) {
    // Filled while walking the kinds, then used after the loop to check the opposite direction,
    // from items back to kinds.
    std::set<int> kindIids;
    for (const StctKind& kind : StctKinds::All()) {
        const int iid = Sid::ToIid(kind.sid);
        SCOPED_TRACE("structure " + std::to_string(kind.sid) + " " + kind.name);
        EXPECT_TRUE(kindIids.insert(iid).second) << "two rows for one kind";
        // The conversion must work both ways: the item id derived from the structure id has to
        // lead back to the same structure id.
        EXPECT_EQ(Sid::ToSid(iid), kind.sid);
        EXPECT_LE(kind.sid, 255) << "grid cells hold a byte";
        EXPECT_TRUE(Known(iid));
        // Building parts are paid from materials in build mode; equipment is placed
        // from the bag, so it must be craftable.
        if (iid >= 6000) {
            EXPECT_EQ(TypeOf(iid), ItemType::EMPTY) << iid;
        } else {
            EXPECT_EQ(TypeOf(iid), ItemType::PUT) << iid;
            // Comparing the iid proves that the blueprint returned is the one asked for, and not
            // merely that the call returned something.
            EXPECT_EQ(BlueprintStore::GetBlueprint(iid).iid, iid) << iid << " has no blueprint";
        }
        EXPECT_FALSE(MtrlStore::GetMtrlList(iid).empty()) << iid << " has no materials";
        // A kind with neither a queue nor a plot is allowed to have no products, so it is left out
        // of this check.
        if (kind.queue || kind.plot) {
            EXPECT_FALSE(ComposeStore::GetComposeList(iid).empty()) << "makes nothing";
        }
        if (kind.chest || kind.queue || kind.plot) {
            EXPECT_TRUE(kind.opens) << "the player must reach what it keeps";
        }
    }
    EXPECT_EQ(kindIids.size(), 20u) << "10 devices and 10 building parts";
    for (const Item& it : ItemStore::GetItems()) {
        // Integer division gives the thousands: 4002 / 1000 is 4 and 6001 / 1000 is 6. The PUT
        // test beside it also catches a placeable item numbered outside those two families.
        const int family = it.iid / 1000;
        if (family == 4 || family == 6 || it.type == ItemType::PUT) {
            EXPECT_TRUE(kindIids.count(it.iid)) << "item " << it.iid << " has no structure kind";
        }
    }
    for (const Compose& c : ComposeStore::GetAll()) {
        const StctKind* kind = StctKinds::Find(Sid::ToSid(c.bid));
        // Stops the test here on an unknown structure, because the next check reads through the
        // pointer.
        ASSERT_NE(kind, nullptr) << "product " << c.iid << " of " << c.bid;
        // The shipway is the one producer accepted without a queue or plot; its products are the
        // boat parts checked further down.
        EXPECT_TRUE(kind->queue || kind->plot || kind->sid == Sid::SHIPWAY)
            << "product " << c.iid << " of " << c.bid << ", which has no queue";
    }
}

TEST_F(ShippedTables, RecipesAndBlueprints) {
    for (const Mtrl& m : MtrlStore::GetAll()) {
        EXPECT_TRUE(Known(m.iid)) << "material row product " << m.iid;
        EXPECT_TRUE(Known(m.material)) << "material row " << m.iid << " ingredient " << m.material;
        EXPECT_GE(m.num, 1) << m.iid << "/" << m.material;
        // A product that lists itself would also send Expand below into endless recursion if it
        // has a blueprint.
        EXPECT_NE(m.iid, m.material) << m.iid;
    }
    // The key is product and ingredient together, so one ingredient may serve many products but
    // may appear just once under each.
    std::set<std::pair<int, int>> pairs;
    for (const Mtrl& m : MtrlStore::GetAll())
        EXPECT_TRUE(pairs.insert({m.iid, m.material}).second) << m.iid << " lists " << m.material << " twice";

    std::set<int> bps;
    for (const Blueprint& bp : BlueprintStore::GetBpList()) {
        EXPECT_TRUE(Known(bp.iid)) << "blueprint " << bp.iid;
        EXPECT_TRUE(bps.insert(bp.iid).second) << "blueprint " << bp.iid << " twice";
        // Unlock levels run from 1 to 30, both ends included. A level outside that range fails
        // here with the id of the blueprint.
        EXPECT_GE(bp.openlvl, 1) << bp.iid;
        EXPECT_LE(bp.openlvl, 30) << bp.iid;
        EXPECT_FALSE(MtrlStore::GetMtrlList(bp.iid).empty()) << "blueprint " << bp.iid << " costs nothing";
    }
    // The first-play guide points at these recipes.
    for (int iid : {Iid::ROPE, Iid::CUP, Sid::ToIid(Sid::WATER_PURIFIER), Iid::SPEAR})
        EXPECT_EQ(BlueprintStore::GetBlueprint(iid).iid, iid) << iid;
    EXPECT_LE(BlueprintStore::GetBlueprint(Iid::SPEAR).openlvl, 3); // the spear lesson comes at level 3
}

TEST_F(ShippedTables, ProductionQueues) {
    // Structures that work through a queue of orders. The crop plots 4009 and 4010 and the shipway
    // 4011 are handled separately in the loop, so a new producer has to be added to one of these
    // groups.
    const std::set<int> queues = {4002, 4003, 4005, 4007, 4008};
    std::set<int> products;
    for (const Compose& c : ComposeStore::GetAll()) {
        EXPECT_TRUE(Known(c.iid)) << "recipe " << c.iid;
        EXPECT_TRUE(Known(c.bid)) << "recipe " << c.iid << " structure " << c.bid;
        EXPECT_TRUE(products.insert(c.iid).second) << "recipe " << c.iid << " twice (the first hides the rest)";
        EXPECT_GE(c.time, 1) << c.iid;
        EXPECT_GE(c.num, 1) << c.iid;
        bool crop = c.bid == 4009 || c.bid == 4010;
        bool boat = c.bid == 4011;
        EXPECT_TRUE(queues.count(c.bid) || crop || boat) << "recipe " << c.iid << " made by " << c.bid;
        // Crops may have no material rows. Products of the queues and of the shipway must cost
        // something.
        if (!crop) {
            EXPECT_FALSE(MtrlStore::GetMtrlList(c.iid).empty()) << "recipe " << c.iid << " costs nothing";
        }
    }
    // The loop above shows that recipes point at known producers; this one shows that no queue
    // structure is left without a recipe.
    for (int bid : queues) {
        EXPECT_FALSE(ComposeStore::GetComposeList(bid).empty()) << bid;
    }
    // Growing times of the crop plots.
    EXPECT_EQ(ComposeStore::GetCompose(Iid::CARROT).bid, 4009);
    EXPECT_EQ(ComposeStore::GetCompose(Iid::POTATO).bid, 4009);
    EXPECT_EQ(ComposeStore::GetCompose(Iid::RCOCO).bid, 4010);
    // The purifier makes drinkable water from sea water (the guide's water lesson).
    bool water = false;
    for (const Compose& c : ComposeStore::GetComposeList(4002)) water = water || c.iid == Iid::WATER;
    EXPECT_TRUE(water);
    // Second link of the chain: the purifier's list contains water, and water's own materials must
    // contain sea water.
    bool seaWater = false;
    for (const Mtrl& m : MtrlStore::GetMtrlList(Iid::WATER)) seaWater = seaWater || m.material == Iid::SWATER;
    EXPECT_TRUE(seaWater);
}

TEST_F(ShippedTables, BoatPartsAndRaftLevels) {
    auto parts = ComposeStore::GetComposeList(Sid::ToIid(Sid::SHIPWAY));
    ASSERT_EQ(parts.size(), 4u); // mast, anchor, sail, oar
    std::set<int> partIds;
    for (const Compose& p : parts) {
        partIds.insert(p.iid);
        EXPECT_FALSE(MtrlStore::GetMtrlList(p.iid).empty()) << p.iid;
    }
    // Raft level 1 must ask for exactly the four shipway products. Comparing sets ignores row
    // order but fails on a missing part as well as on a foreign item.
    std::set<int> level1;
    for (const BoatMtrl& m : BoatMtrlStore::GetMtrlList(1)) level1.insert(m.iid);
    EXPECT_EQ(level1, partIds);

    for (const BoatMtrl& m : BoatMtrlStore::GetAll()) {
        EXPECT_TRUE(Known(m.iid)) << "boat level " << m.level << " item " << m.iid;
        EXPECT_GE(m.level, 1);
        EXPECT_LE(m.level, 3);
        EXPECT_GE(m.num, 1);
    }
    // The upgrade screen reads one row per widget: both upgrades fill the same widgets.
    EXPECT_FALSE(BoatMtrlStore::GetMtrlList(2).empty());
    EXPECT_EQ(BoatMtrlStore::GetMtrlList(2).size(), BoatMtrlStore::GetMtrlList(3).size());
}

TEST_F(ShippedTables, ConsumablesAndTools) {
    for (const Item& it : ItemStore::GetItems()) {
        bool consumable = it.type == ItemType::EAT || it.type == ItemType::DRINK || it.type == ItemType::USE;
        // The equality works in both directions: a food without a survival row fails, and so does
        // a plank that has one.
        EXPECT_EQ(SurvivalStore::GetSurvaival(it.iid) != nullptr, consumable) << it.iid << " " << it.name;
        // The cup has the tool type but is excused from having a row in the tool table.
        if (it.type == ItemType::TOOL && it.iid != Iid::CUP) {
            EXPECT_NE(ToolStore::GetTool(it.iid), nullptr) << it.iid;
        }
    }
    std::set<int> seen;
    for (const Survival& s : SurvivalStore::GetAll()) {
        EXPECT_TRUE(seen.insert(s.iid).second) << s.iid;
    }
    // Steps through the plain numbers from HOOK to PICKAXE, so any id between them needs a tool
    // row, even one without a named constant.
    for (int iid = Iid::HOOK; iid <= Iid::PICKAXE; ++iid) {
        const BTool* t = ToolStore::GetTool(iid);
        ASSERT_NE(t, nullptr) << iid;
        EXPECT_GE(t->hp, 1) << iid;
    }
    EXPECT_GT(ToolStore::GetTool(Iid::SPEAR)->atk, 0);
    EXPECT_GT(ToolStore::GetTool(Iid::HAMMER)->atk, 0);
}

TEST_F(ShippedTables, ExperienceEvents) {
    const auto& xp = XPStore::GetAll();
    // Together with the loop this fixes the keys exactly: eight entries with 1 to 8 all present
    // leave no room for another event number.
    EXPECT_EQ(xp.size(), 8u);
    for (int e = 1; e <= 8; ++e) {
        EXPECT_TRUE(xp.count(e)) << "event " << e;
        EXPECT_GE(XPStore::GetXP(e), 0) << e;
    }
}

TEST_F(ShippedTables, CreaturesAndIslands) {
    // Creatures are keyed by island and id, so the same creature may appear on several islands
    // with different values but once on each.
    std::set<std::pair<int, int>> keys;
    for (const Monster& m : MonsterStore::GetAll()) {
        EXPECT_TRUE(Known(m.iid)) << m.iid;
        EXPECT_TRUE(keys.insert({m.islandID, m.iid}).second) << m.islandID << "/" << m.iid << " twice";
        EXPECT_GT(m.hp, 0);
        EXPECT_GT(m.atk, 0); // the shark's bite time divides by it
        EXPECT_GT(m.time, 0.0f);
    }
    // Island 0 holds the sea creatures. It has no row in the island table, whose ids are checked
    // below to be 1 to 6.
    EXPECT_TRUE(keys.count({0, Iid::SHARK}));
    EXPECT_TRUE(keys.count({0, Iid::OCTOPUS}));

    std::set<int> islands;
    // Unlock levels must not fall from one row to the next. In table order 1, 3, 3 passes, while
    // 1, 3, 2 fails on the third row.
    int lastLevel = 0;
    for (const Island& island : IslandStore::GetAll()) {
        EXPECT_TRUE(islands.insert(island.islandID).second) << island.islandID;
        // Each island needs its own wolf and bear rows; rows under another island id do not count.
        EXPECT_TRUE(keys.count({island.islandID, Iid::WOLF})) << island.islandID;
        EXPECT_TRUE(keys.count({island.islandID, Iid::BEAR})) << island.islandID;
        EXPECT_LE(island.min, island.max) << island.islandID;
        EXPECT_GE(island.min, 0) << island.islandID;
        EXPECT_GE(island.cost, 0) << island.islandID;
        EXPECT_LE(island.cost, 100) << island.islandID; // power never exceeds 100
        EXPECT_GE(island.openlvl, lastLevel) << island.islandID;
        lastLevel = island.openlvl;
        EXPECT_FALSE(IslandResStore::GetIslandResList(island.islandID).empty()) << island.islandID;
    }
    // An exact match, so adding or removing an island means changing this list too.
    EXPECT_EQ(islands, (std::set<int>{1, 2, 3, 4, 5, 6}));

    std::set<std::pair<int, int>> res;
    for (const IslandRes& r : IslandResStore::GetAll()) {
        EXPECT_TRUE(islands.count(r.islandID)) << r.islandID;
        EXPECT_TRUE(Known(r.iid)) << "island " << r.islandID << " resource " << r.iid;
        // Resource ids must lie in one block, from 7006 up to RCARROT, in addition to being known
        // items.
        EXPECT_GE(r.iid, 7006);
        EXPECT_LE(r.iid, Iid::RCARROT);
        EXPECT_LE(r.min, r.max);
        EXPECT_TRUE(res.insert({r.islandID, r.iid}).second) << r.islandID << "/" << r.iid << " twice";
    }
}

TEST_F(ShippedTables, DebrisAndCrates) {
    const auto& flows = FlowStore::GetAll();
    // With the size check that follows, the stages are exactly 1, 2 and 3.
    for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(flows.count(stage)) << stage;
    EXPECT_EQ(flows.size(), 3u);
    for (const auto& [stage, flow] : flows) {
        EXPECT_GT(flow.TotalWeight, 0.0f) << stage;
        // Started anew for each stage, so the same debris may drift in several stages but is
        // listed once within each.
        std::set<int> kinds;
        for (const FlowMtrl& m : flow.MtrlList) {
            EXPECT_TRUE(Known(m.mid)) << "stage " << stage << " debris " << m.mid;
            EXPECT_TRUE(kinds.insert(m.mid).second) << "stage " << stage << " lists " << m.mid << " twice";
            EXPECT_GE(m.count, 1);
            EXPECT_LE(m.min, m.max);
            // Ids 0..9 share the crate model: they must be crates.
            if (m.mid <= 9) {
                // GetBoxIndex gives a negative number for an item that is not a crate, so zero or
                // more means that a crate row exists.
                EXPECT_GE(BoxStore::GetBoxIndex(m.mid), 0) << m.mid;
            }
        }
    }
    EXPECT_GE(BoxStore::GetBoxIndex(0), 0); // the guide piece is a crate
    for (const Box& box : BoxStore::GetBoxes()) {
        EXPECT_TRUE(Known(box.iid)) << box.iid;
        EXPECT_GE(box.mtrlList.size(), 4u) << box.iid; // a crate draws up to four
        EXPECT_GT(box.totalWeight, 0) << box.iid;
        std::set<int> kinds;
        for (const BoxMtrl& m : box.mtrlList) {
            EXPECT_TRUE(Known(m.mid)) << "crate " << box.iid << " content " << m.mid;
            // The reverse use of the same lookup: a negative index proves that the content is not
            // itself a crate.
            EXPECT_LT(BoxStore::GetBoxIndex(m.mid), 0) << "crate " << box.iid << " holds a crate";
            EXPECT_TRUE(kinds.insert(m.mid).second) << "crate " << box.iid << " lists " << m.mid << " twice";
            // A content range starts at 1 or more, so the smallest amount a row allows is still
            // one unit.
            EXPECT_GE(m.min, 1);
            EXPECT_LE(m.min, m.max);
        }
    }
}

TEST_F(ShippedTables, Shop) {
    // The names the shop screen knows how to show.
    const std::set<std::string> shown = {"carrot seed", "chowder", "drinkable water", "raw potato", "carrot",
                                         "octopus foot", "plank", "scrap", "rag", "stone", "coal", "soil",
                                         "bandage", "first-aid kit", "hammer"};
    // An empty shop would let the loop below pass without checking anything.
    ASSERT_FALSE(ShopStore::GetAll().empty());
    for (const Shop& s : ShopStore::GetAll()) {
        EXPECT_TRUE(Known(s.iid)) << "shop item " << s.iid;
        EXPECT_GE(s.sort, 1) << "tab 0 is the coin tab";
        EXPECT_GE(s.num, 1);
        EXPECT_GE(s.price, 1);
        // The name must match the list exactly, letter case included, so a new shop item needs its
        // name added above.
        EXPECT_TRUE(shown.count(ItemStore::GetItem(s.iid).name)) << s.iid;
    }
}

TEST_F(ShippedTables, BagItemsHaveDisplayTexts) {
    // The text table beside the data tables names every item in both languages: the
    // English as the item table has it, the Chinese its own.
    Texts::ResetForTests();
    Texts::Init();
    for (const Item& it : ItemStore::GetItems()) {
        // Keys are built from the item id, so item 1001 uses item.1001.name and item.1001.desc.
        const std::string name = "item." + std::to_string(it.iid) + ".name";
        const std::string desc = "item." + std::to_string(it.iid) + ".desc";
        // A missing key ends the test, so the comparisons below work on texts known to exist.
        ASSERT_TRUE(Texts::Has(name)) << it.iid;
        ASSERT_TRUE(Texts::Has(desc)) << it.iid;
        EXPECT_EQ(Texts::Get(desc, Texts::lang::en), it.description) << it.iid;
        std::string en = Texts::Get(name, Texts::lang::en);
        // The item table may hold a name with trailing spaces, which are removed from this copy
        // before comparing.
        std::string lower = it.name;
        while (!lower.empty() && lower.back() == ' ') lower.pop_back();
        // Just the first letter is lowered: "Palm seed" becomes "palm seed" and matches the
        // table's "palm seed " once trimmed. The cast is needed because tolower is undefined for
        // negative char values.
        en[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(en[0])));
        EXPECT_EQ(en, lower) << it.iid;
        // Items of type EMPTY, crates and ids 5000 to 5003 are exempt from the translation check.
        // They still need both keys and matching English.
        bool inBag = it.type != ItemType::EMPTY && BoxStore::GetBoxIndex(it.iid) < 0 &&
                     !(it.iid >= 5000 && it.iid <= 5003);
        if (!inBag) continue;
        // Chinese text equal to the English is taken as untranslated.
        EXPECT_NE(Texts::Get(name, Texts::lang::zh), Texts::Get(name, Texts::lang::en)) << it.iid;
        EXPECT_NE(Texts::Get(desc, Texts::lang::zh), it.description) << it.iid;
    }
    // The texts are static state, so they are cleared again for the tests that follow.
    Texts::ResetForTests();
}

// Raw materials a product needs, expanded through ingredients that are crafted by hand.
void Expand(int iid, int units, std::map<int, int>& raw, bool top = true) {
    // A blueprint is what marks an item as crafted by hand.
    bool crafted = false;
    for (const Blueprint& bp : BlueprintStore::GetBpList()) crafted = crafted || bp.iid == iid;
    // The item first asked for is broken down even without a blueprint, which a building part such
    // as the floor tile may lack. Further down, an ingredient without one counts as raw and ends
    // the recursion.
    if (!top && !crafted) {
        raw[iid] += units;
        return;
    }
    // Amounts multiply on the way down. If a product takes 2 of a crafted part and each part takes
    // 3 of a raw material, one product adds 2 * 3 = 6 of that material.
    for (const Mtrl& m : MtrlStore::GetMtrlList(iid)) Expand(m.material, m.num * units, raw, false);
}

TEST_F(ShippedTables, StarterPackPaysForTheGuideAndTheSpearTopUpPaysTheSpear) {
    // One map is shared by the four calls, so the limits below apply to the whole shopping list
    // and not to each lesson alone.
    std::map<int, int> raw;
    Expand(Iid::ROPE, 2, raw);                                  // lesson 0
    Expand(Sid::ToIid(Sid::WATER_PURIFIER), 1, raw);            // lessons 4 and 1
    Expand(Iid::CUP, 1, raw);                                   // lesson 5
    Expand(Sid::ToIid(Sid::BASE), 2, raw);                      // a couple of floor tiles
    for (const auto& [iid, units] : raw) {
        // Any other raw material fails, because the player could not pay for it from these three
        // kinds.
        bool starter = iid == Iid::PLANK || iid == Iid::THATCH || iid == Iid::SCRAP;
        EXPECT_TRUE(starter) << iid;
        EXPECT_LE(units, 30) << iid;
    }
    for (const Mtrl& m : MtrlStore::GetMtrlList(Iid::SPEAR)) {
        // Direct ingredients are checked without expanding them, so a spear that needed a crafted
        // part would fail here. Up to 2 planks and 1 scrap are allowed.
        EXPECT_TRUE((m.material == Iid::PLANK && m.num <= 2) || (m.material == Iid::SCRAP && m.num <= 1)) << m.material;
    }
}

} // namespace
