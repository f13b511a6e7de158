// Sailing parts and the crafted raft.
#include "game/islands/sail_parts.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/sound.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/compose_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/islands/dock_ctrl.h"
#include "game/ui/text/texts.h"

#include <algorithm>

// Makes the raft's parts from shipway recipes and turns the full set into a raft level. Ids fixes
// which recipes count, and both Make and AllMade work from it. Make pays the materials and records
// the part in GameStore; Craft reads those records back through AllMade before it raises the
// level. Nothing is kept here between calls.
std::vector<int> SailParts::Ids() {
    std::vector<int> out;
    for (const Compose& c : ComposeStore::GetComposeList(Sid::ToIid(Sid::SHIPWAY))) {
        if (static_cast<int>(out.size()) >= SLOTS) break;
        out.push_back(c.iid);
    }
    return out;
}

// The table's English name is matched exactly; a name outside these four comes back untranslated.
std::string SailParts::Name(int iid) {
    const std::string& en = ItemStore::GetItem(iid).name;
    if (en == "mast") return Texts::Get("part.mast");
    if (en == "anchor") return Texts::Get("part.anchor");
    if (en == "simple sail") return Texts::Get("part.sail");
    if (en == "oar") return Texts::Get("part.oar");
    return en;
}

// A part without material rows passes, as all_of is true for an empty list.
bool SailParts::CanMake(int iid) {
    const std::vector<Mtrl> mtrls = MtrlStore::GetMtrlList(iid);
    return std::all_of(mtrls.begin(), mtrls.end(), [](const Mtrl& m) { return NewInvStore::GetItemNum(m.material) >= m.num; });
}

// Tests run from the id to the materials, and `why` is written only on failure.
bool SailParts::Make(int iid, std::string& why) {
    const std::vector<int> ids = Ids();
    if (std::find(ids.begin(), ids.end(), iid) == ids.end()) {
        why = std::to_string(iid) + " is not a part of the sailing raft";
        return false;
    }
    if (GameStore::HasPart(iid)) {
        why = std::to_string(iid) + " is made already";
        return false;
    }
    // CanMake comes first, so nothing is consumed unless every material is there in full; the part
    // is recorded only after ConsumeMtrl succeeds.
    if (!CanMake(iid) || !NewInvStore::ConsumeMtrl(iid)) {
        why = "the materials of " + std::to_string(iid) + " are not all there";
        return false;
    }
    SoundManager::PlaySound(Sound::CRAFT);
    GameStore::AddPart(iid);
    return true;
}

bool SailParts::AllMade() {
    const std::vector<int> ids = Ids();
    // Without the empty test a missing recipe list would count as complete, and Craft would give a
    // raft for nothing.
    return !ids.empty() && std::all_of(ids.begin(), ids.end(), [](int iid) { return GameStore::HasPart(iid); });
}

bool SailParts::Craft(std::string& why) {
    if (GameStore::RaftLevel() > 0) {
        why = "the sailing raft is crafted already";
        return false;
    }
    if (!AllMade()) {
        why = "not every part is made";
        return false;
    }
    GameStore::UpgradeRaft();
    // The level is raised before the shipway is told. In a scene without a shipway the raft still
    // counts as crafted; only this step is skipped.
    if (eng::GameObject* shipway = DockCtrl::FindShipway()) DockCtrl::On(*shipway).OnCraftRaft();
    SoundManager::PlaySound(Sound::CRAFT);
    return true;
}
