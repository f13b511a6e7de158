// HUD widget builders.
#include "game/ui/hud/hud_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/text/ui_text.h"

namespace hud {

eng::GameObject* Make(eng::World& w, const std::string& name, eng::GameObject* parent, glm::vec2 local) {
    eng::GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition({local.x, local.y, 0});
    return g;
}

// No position is set here because the UIAnchor places the object. Setting the anchor again later
// moves it, as the info panel does.
eng::GameObject* Anchored(eng::World& w, const std::string& name, eng::GameObject* parent, eng::UIAnchor::side side,
                          glm::vec2 offset) {
    eng::GameObject* g = w.CreateObject(name, parent);
    g->AddComponent<eng::UIAnchor>()->Set(side, offset);
    return g;
}

// An empty name is passed on as no sprite, while a name the atlas lacks becomes the fallback icon;
// a deliberate blank is thus not logged as missing.
eng::UISprite* Sprite(eng::GameObject* g, const std::string& sprite, glm::vec2 size, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&HudAtlas::Get(), sprite.empty() ? std::string() : HudAtlas::Sprite(sprite));
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}

eng::UILabel* Label(eng::GameObject* g, glm::vec2 size, int fontSize, int depth, eng::TextAlign align) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->SetAlign(align);
    l->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f}, 1.2f);
    return l;
}

// The UILabel and the UIText sit on the same object, so callers reach the label for colour or
// wrapping through the returned text's gameObject().
UIText* Text(eng::GameObject* g, const std::string& id, glm::vec2 size, int fontSize, int depth, eng::TextAlign align) {
    Label(g, size, fontSize, depth, align);
    auto* t = g->AddComponent<UIText>();
    if (!id.empty()) t->Set(id);
    return t;
}

eng::GameObject* Button(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& sprite,
                        glm::vec2 size, int depth, std::function<void()> onTap) {
    eng::GameObject* g = w.CreateObject(name, parent);
    // Sprite leaves touch off, so a button has to turn it on for itself.
    Sprite(g, sprite, size, depth)->SetRaycastTarget(true);
    g->AddComponent<eng::UIButton>()->onTap.Add([fn = std::move(onTap)](int) {
        if (fn) fn();
    });
    return g;
}

// Overwrites the object's local scale, so one built at another scale comes back at 1.
void SetVisible(eng::GameObject* g, bool on) {
    if (g) g->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
}

// The threshold lies between the two scales SetVisible writes. Only the object's own scale is
// read, so a child of a hidden parent still counts as visible.
bool Visible(const eng::GameObject* g) { return g && g->transform().localScale().x > 0.5f; }

} // namespace hud
