// What both hubs write the same way into the state dump's "hud": the HUD's face (language,
// shown, vitals, clock, day, coins, condition, level, warning and rings) and the hub's
// items (the tool in hand, the quick bar, the selection marker, the info panel, the item
// banners and the hint). Each hub adds what only it has.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/xp_ui.h"
#include "game/ui/text/texts.h"

#include <nlohmann/json.hpp>

class HintBox;
class ItemBanners;
class UIInfo;

class HudDump {
public:
    struct Tool {
        int iid = 0, slot = -1, hp = 0;
    };

    // The face of `m` (the raft's UIMain or the island's UIMainManager, which name their
    // widgets alike); `visible`, whether the HUD is up as the hub reads it.
    template <class Hud>
    static nlohmann::json Face(const Hud& m, bool visible, const XPUI& xp) {
        nlohmann::json j;
        j["lang"] = Texts::Name(Texts::Language());
        j["visible"] = visible;
        j["vp"] = Vital(m.LabelVP, m.SpriteVP);
        j["tp"] = Vital(m.LabelTP, m.SpriteTP);
        j["hp"] = Vital(m.LabelHP, m.SpriteHP);
        j["clock"] = m.LabelTime->textValue();
        j["day"] = m.LabelDay->textValue();
        j["coins"] = m.LabelGold->textValue();
        j["condition"] = m.LabelFP->textValue();
        j["face"] = m.face();
        j["level"] = xp.level();
        j["xpFill"] = xp.value();
        j["warning"] = m.warningId().empty() ? std::string() : Texts::Get(m.warningId());
        j["vpRing"] = m.vpRing();
        j["tpRing"] = m.tpRing();
        return j;
    }

    // The hub's items, into `j`.
    static void Items(nlohmann::json& j, Tool tool, int selected, const UIInfo& info, const ItemBanners& banners,
                      const HintBox& hint);

private:
    static nlohmann::json Vital(const eng::UILabel* label, const eng::UISprite* fill) {
        return nlohmann::json{{"value", label->textValue()}, {"fill", fill->fillAmount()}};
    }
};
