// Raft-building screen.
#include "game/islands/ui_sail.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "game/core/flow/start_game.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/item_store.h"
#include "game/ui/text/texts.h"
#include "game/core/tables/mtrl_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/islands/sail_parts.h"

// Fills the raft-building slots and keeps them in step with the stores: a successful make redraws
// every slot from them, so the slots hold no progress of their own. Start picks the part ids that
// the other methods look up by slot, and holds CanShowExit down until OnDestroy. mCount gathers
// the parts made while the screen is open, and both ways out report it before they destroy the
// screen's object.
void UISail::Start() {
    StartGame::CanShowExit = false;
    IDs = SailParts::Ids();
    if (IDs.size() > Parts.size()) IDs.resize(Parts.size());
    mCount = 0;
    RefreshMake();
}

void UISail::OnDestroy() { StartGame::CanShowExit = true; }

void UISail::RefreshMake() {
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        Slot& s = Parts[i];
        const bool used = i < IDs.size();
        const int iid = used ? IDs[i] : 0;
        const bool made = used && GameStore::HasPart(iid);
        if (eng::UILabel* n = s.Name.get()) n->SetText(used ? SailParts::Name(iid) : "");
        const std::vector<Mtrl> mtrls = used ? MtrlStore::GetMtrlList(iid) : std::vector<Mtrl>{};
        for (std::size_t k = 0; k < s.Mtrls.size(); ++k) {
            eng::UILabel* l = s.Mtrls[k].get();
            if (!l) continue;
            // With two materials and three labels the third goes blank; a made part blanks them
            // all.
            if (made || k >= mtrls.size()) {
                l->SetText("");
                continue;
            }
            const int owned = NewInvStore::GetItemNum(mtrls[k].material);
            l->SetText(std::string(Texts::ItemName(mtrls[k].material)) + " " + std::to_string(owned) + "/" +
                       std::to_string(mtrls[k].num));
            l->SetColor(owned >= mtrls[k].num ? eng::UIColor{0.55f, 1.0f, 0.5f, 1} : eng::UIColor{1.0f, 0.45f, 0.4f, 1});
        }
        // At most one mark shows: Done for a made part, BtnMake when it can be made, Disabled
        // otherwise. A slot without a part shows none.
        const bool can = used && !made && SailParts::CanMake(iid);
        if (eng::GameObject* b = s.BtnMake.get()) b->SetActive(can);
        if (eng::GameObject* d = s.Disabled.get()) d->SetActive(used && !made && !can);
        if (eng::GameObject* d = s.Done.get()) d->SetActive(made);
    }
    TryShowBtnCraft();
}

void UISail::TryShowBtnCraft() {
    if (eng::GameObject* b = BtnCraft.get()) b->SetActive(SailParts::AllMade() && GameStore::RaftLevel() == 0);
}

// The bound is IDs, not Parts, so a slot without a part is ignored. A refused make changes neither
// the count nor the labels.
void UISail::OnBtnMakeClick(int slot) {
    if (slot < 0 || slot >= static_cast<int>(IDs.size())) return;
    std::string why;
    if (!SailParts::Make(IDs[static_cast<std::size_t>(slot)], why)) return;
    ++mCount;
    RefreshMake();
}

void UISail::OnBtnCraftClick() {
    std::string why;
    if (!SailParts::Craft(why)) return;
    OnCraft();
    OnCompose(mCount);
    world().Destroy(&gameObject());
}

void UISail::OnBtnBackClick() {
    OnGoBack(mCount);
    world().Destroy(&gameObject());
}
