// Loads all fourteen data tables at program start.
#include "game/core/table_stores.h"

#include "game/core/blueprint_store.h"
#include "game/core/boat_mtrl_store.h"
#include "game/core/box_store.h"
#include "game/core/compose_store.h"
#include "game/core/flow_store.h"
#include "game/core/island_res_store.h"
#include "game/core/island_store.h"
#include "game/core/item_store.h"
#include "game/core/monster_store.h"
#include "game/core/mtrl_store.h"
#include "game/core/shop_store.h"
#include "game/core/survival_store.h"
#include "game/core/tool_store.h"
#include "game/core/xp_store.h"

// Fills the stores one after another, so the tables are read up front rather than in the middle of
// play. SurvivalStore, for one, returns at once when already loaded, so a repeated call costs
// little there. It reads through the single CSV instance, whose rows the next LoadFile replaces,
// so a store must copy what it needs before the next one loads.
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

// Names the same stores as InitAll; a new table belongs in both lists, or its rows carry over from
// one test to the next.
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
