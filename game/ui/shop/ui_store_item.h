// One item pack in a shop slot: its name (in Chinese where the game has it), icon,
// amount and price; highlighted rows in gold, the others in teal.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_types.h"
#include "game/core/tables/shop.h"

#include <string>
#include <vector>

namespace eng {
class Atlas;
class UILabel;
class UISprite;
} // namespace eng

class UIStoreItem : public eng::Component {
public:
    static constexpr eng::UIColor GOLD{0.9569f, 0.8039f, 0.0f, 1.0f};
    static constexpr eng::UIColor TEAL{0.0f, 0.9804f, 0.7098f, 1.0f};
    static constexpr float ICON_SIZE = 96.0f;

    // Set by the template.
    eng::WeakRef<eng::UILabel> Name, Num, Price;
    eng::WeakRef<eng::UISprite> Icon, Light;
    std::vector<const eng::Atlas*> Icons; // searched in order for the item's icon

    // The shown name of an item, from the text table in the present language.
    static std::string DisplayName(int iid);

    void Init(const Shop& shop);
    const Shop& shop() const { return mShop; }

private:
    Shop mShop;
};
