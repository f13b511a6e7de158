// A material row of the raft-upgrade screen.
#include "game/raft/screens/ui_upgrade_mtrl.h"

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/tables/item_store.h"

#include <string>

// Fills the row from plain numbers, skipping a widget that is not set; an item id missing from the
// item table gets an empty icon name instead of a lookup. Owning exactly enough counts as enough,
// so 5 of 5 is green and 4 of 5 red.
void UIUpgradeMtrl::Init(int iid, int tNum, int nNum) {
    if (eng::UISprite* icon = Icon.get()) {
        icon->SetSprite(Icons, ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).icon : "");
        icon->SetSize({64.0f, 64.0f});
    }
    if (eng::UILabel* left = LabelLeft.get()) {
        left->SetText(std::to_string(tNum));
        left->SetColor(tNum < nNum ? glm::vec4(1.0f, 0.25f, 0.2f, 1.0f) : glm::vec4(0.3f, 0.95f, 0.35f, 1.0f));
    }
    if (eng::UILabel* right = LabelRight.get()) right->SetText("/" + std::to_string(nNum));
}
