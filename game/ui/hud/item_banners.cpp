// Item banners: the four rows, their fade, and what they show.
#include "game/ui/hud/item_banners.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"

// Turns an item gain into text and, while a row is free, a short-lived banner showing it. The rows
// are weak references: when the fade ends the banner is destroyed, and its row then reads as empty
// and can be taken again. Without an anchor only the text comes back.
std::string ItemBanners::Show(int iid, int num) {
    const std::string text = Texts::ItemName(iid) + " x" + std::to_string(num);
    if (!mAnchor) return text;
    eng::World& w = mAnchor->world();
    for (int i = 0; i < kSlots; ++i) {
        // The lowest free row wins: with rows 0 and 2 taken, the next banner goes to row 1, at y
        // 38.
        if (mBanners[i]) continue;
        eng::GameObject* b = hud::Make(w, "UIBannerAddItem", mAnchor, {0, 38.0f * static_cast<float>(i)});
        hud::Sprite(b, "panel", {150, 34}, 10)->SetColor({0, 0, 0, 0.5f});
        hud::Sprite(hud::Make(w, "BannerIcon", b, {-56, 0}), HudAtlas::ItemIcon(iid), {32, 32}, 11);
        hud::Label(hud::Make(w, "BannerText", b, {16, 0}), {110, 30}, 16, 11, eng::TextAlign::left)->SetText(text);
        eng::Tween* fade = eng::Tween::Alpha(*b, 1.0f, 0.0f, 0.5f);
        // Two seconds at full alpha plus the 0.5 second fade keep a row busy for about 2.5
        // seconds.
        fade->delay = 2.0f;
        fade->ignoreTimeScale = true;
        fade->onFinished.Add([b] { b->world().Destroy(b); });
        mBanners[i] = b;
        break;
    }
    return text;
}

nlohmann::json ItemBanners::Describe() const {
    nlohmann::json banners = nlohmann::json::array();
    for (const auto& b : mBanners)
        if (b) banners.push_back(b->GetComponentInChildren<eng::UILabel>()->textValue());
    return banners;
}
