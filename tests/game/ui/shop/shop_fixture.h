// The platform test program plus what the shop's screens need: the shipped tables, an
// empty bag, the screens' templates, and a local clock the test moves.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/timer.h"
#include "game/content/shop_screens.h"
#include "game/core/flow/start_game.h"
#include "game/core/state/game_clock.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/quill_pref.h"
#include "game/ui/shop/shop_opener.h"
#include "game/ui/text/texts.h"
#include "tests/game/platform/sdk_fixture.h"

class ShopTest : public SdkTest {
protected:
    // 2026-12-23 12:00:00 local time, in seconds since year 1.
    static constexpr long long kNoon = 63915364800LL;

    void SetUp() override {
        SdkTest::SetUp();
        QuillPref::ResetForTests();
        TableStores::InitAll();
        Texts::Init();
        NewInvStore::Reload();
        ShopScreens::Register();
        mNow = kNoon;
        GameClock::SetSourceForTests([this] { return mNow; });
        Platform::LocalDay = [] { return GameClock::LocalDay(); };
        StartGame::CanShowExit = true;
    }
    void TearDown() override {
        Platform::LocalDay = nullptr;
        SdkTest::TearDown();
    }
    // The coins in the bag and the store bag together.
    int Owned(int iid) const {
        int n = NewInvStore::GetBagItemNum(iid);
        for (const ItemInfo& i : NewInvStore::GetStoreBag())
            if (i.iid == iid) n += i.num;
        return n;
    }
    long long mNow = kNoon;
};
