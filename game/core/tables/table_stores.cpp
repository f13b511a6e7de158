// Loads all fourteen data tables at program start.
#include "game/core/tables/table_stores.h"

#include "engine/core/assets.h"
#include "game/core/tables/blueprint_store.h"
#include "game/core/tables/boat_mtrl_store.h"
#include "game/core/tables/box_store.h"
#include "game/core/tables/compose_store.h"
#include "game/core/tables/flow_store.h"
#include "game/core/tables/island_res_store.h"
#include "game/core/tables/island_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/monster_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/core/tables/shop_store.h"
#include "game/core/tables/survival_store.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"

// Loads the stores in a fixed order, reports their sizes and empties them again for tests. The
// item table comes before the shop table, whose rows are checked against it; ShopStore::Init also
// asks for the items itself, so that check does not depend on this order alone. A new table needs
// a line in all three methods, or it is missing from the start-up load, the dump or the test
// reset.
void TableStores::InitAll() {
    ItemStore::Init();
    BlueprintStore::Init();
    MtrlStore::Init();
    SurvivalStore::Init();
    BoxStore::Init();
    ComposeStore::Init();
    ToolStore::Init();
    XPStore::Init();
    MonsterStore::Init();
    FlowStore::Init();
    ShopStore::Init();
    BoatMtrlStore::Init();
    IslandStore::Init();
    IslandResStore::Init();
}

// The sizes count stored records, not file lines. An "item" file of ten lines, one with a bad
// number and one with a repeated id, shows as 8.
nlohmann::json TableStores::Dump() {
    // The JSON library makes an object of a braced list only when each element is a pair that
    // starts with a string. One entry of another shape would turn the whole result into an array.
    return {{"assets", eng::Assets::Root()},
            {"item", ItemStore::GetItems().size()},
            {"blueprint", BlueprintStore::GetBpList().size()},
            {"material", MtrlStore::GetAll().size()},
            {"survival", SurvivalStore::GetAll().size()},
            {"box", BoxStore::GetBoxes().size()},
            {"buildcompose", ComposeStore::GetAll().size()},
            {"tools", ToolStore::GetAll().size()},
            {"getexp", XPStore::GetAll().size()},
            {"monster", MonsterStore::GetAll().size()},
            {"flowmaterials", FlowStore::GetAll().size()},
            {"shop", ShopStore::GetAll().size()},
            {"boat", BoatMtrlStore::GetAll().size()},
            {"island", IslandStore::GetAll().size()},
            {"resources", IslandResStore::GetAll().size()}};
}

// A pointer or reference to a row taken earlier, for instance from GetItem or GetTool, is invalid
// after this and must be looked up again.
void TableStores::ResetAllForTests() {
    ItemStore::ResetForTests();
    BlueprintStore::ResetForTests();
    MtrlStore::ResetForTests();
    SurvivalStore::ResetForTests();
    BoxStore::ResetForTests();
    ComposeStore::ResetForTests();
    ToolStore::ResetForTests();
    XPStore::ResetForTests();
    MonsterStore::ResetForTests();
    FlowStore::ResetForTests();
    ShopStore::ResetForTests();
    BoatMtrlStore::ResetForTests();
    IslandStore::ResetForTests();
    IslandResStore::ResetForTests();
}
