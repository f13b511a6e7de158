// The raft-upgrade screen.
#include "game/raft/screens/ui_upgrade.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/start_game.h"
#include "game/core/ids/sound.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/boat_mtrl_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/quill_pref.h"
#include "game/raft/screens/ui_upgrade_mtrl.h"
#include "game/ui/text/texts.h"

std::string UIUpgrade::LevelName(int level) {
    if (level < 1 || level > 3) return {};
    return Texts::Get("vessel." + std::to_string(level)); // raft, boat, ship
}

void UIUpgrade::Awake() { StartGame::CanShowExit = false; }

void UIUpgrade::OnDestroy() { StartGame::CanShowExit = true; }

void UIUpgrade::Start() {
    Platform::ShowFeatureView();
    if (eng::UILabel* gold = LabelGold.get()) gold->SetText(std::to_string(QuillPref::GetUserCoins()));
    Refresh();
}

void UIUpgrade::Preview(eng::UISprite* at, int level) {
    if (!at) return;
    // A level without a vessel (none before the first, none past the last) shows nothing.
    const bool has = level >= 1 && level <= static_cast<int>(PfbRaft.size());
    eng::GOTools::SetGOVisible(&at->gameObject(), has);
    if (has) at->SetSprite(Pictures, PfbRaft[static_cast<std::size_t>(level - 1)]);
}

void UIUpgrade::Refresh() {
    const int level = GameStore::RaftLevel();
    Preview(Current.get(), level);
    Preview(Low.get(), level);
    Preview(High.get(), level + 1);
    auto name = [](eng::UILabel* l, int lv) {
        if (l && !LevelName(lv).empty()) l->SetText(LevelName(lv));
    };
    name(LabelCurrent.get(), level);
    name(LabelLow.get(), level);
    name(LabelHigh.get(), level + 1);
    mMtrlList = BoatMtrlStore::GetMtrlList(level + 1);
    // One row per widget; widgets without a row are hidden, rows without a widget unshown.
    for (std::size_t i = 0; i < Mtrls.size(); ++i) {
        UIUpgradeMtrl* row = Mtrls[i].get();
        if (!row) continue;
        const bool has = i < mMtrlList.size();
        eng::GOTools::SetGOVisible(&row->gameObject(), has);
        if (has) row->Init(mMtrlList[i].iid, NewInvStore::GetItemNum(mMtrlList[i].iid), mMtrlList[i].num);
    }
    if (eng::GameObject* b = BtnUpgrade.get()) eng::GOTools::SetGOVisible(b, CanUpgrade());
}

bool UIUpgrade::CanUpgrade() const {
    // No rows: there is no next level to pay for.
    if (mMtrlList.empty()) return false;
    for (const BoatMtrl& m : mMtrlList)
        if (NewInvStore::GetItemNum(m.iid) < m.num) return false;
    return true;
}

void UIUpgrade::OnBtnUpgradeClick() {
    // What the screen showed may be out of date (an item used meanwhile): show it again.
    if (!CanUpgrade()) {
        Refresh();
        return;
    }
    std::vector<ItemInfo> cost;
    for (const BoatMtrl& m : mMtrlList) cost.push_back({m.iid, m.num});
    // All of it or nothing: a level is never given for part of its price.
    if (!NewInvStore::Pay(cost)) {
        Refresh();
        return;
    }
    GameStore::UpgradeRaft();
    SoundManager::PlaySound(Sound::CRAFT);
    if (GameStore::RaftLevel() >= MAX_LEVEL) OnBtnExploreClick();
    else Refresh();
}

void UIUpgrade::OnBtnBackClick() {
    OnGoBack.Invoke();
    Platform::HideFeatureView();
    eng::GOTools::Destroy(&gameObject());
}

void UIUpgrade::OnBtnExploreClick() {
    OnExplore.Invoke();
    Platform::HideFeatureView();
    eng::GOTools::Destroy(&gameObject());
}
