// The pieces the raft's authored screens are made of.
#include "game/content/screen_parts.h"

#include "engine/core/world.h"
#include "game/content/build_icons.h"

// Builds the basic pieces of a screen: Make creates an object under a parent at a 2D position,
// then Sprite or Label adds one widget component to that object and returns it for further
// adjustment. Drawing order is given by the depth argument, since z is kept at 0.
eng::GameObject* ScreenParts::Make(eng::World& w, const std::string& name, eng::GameObject* parent, glm::vec2 pos) {
    eng::GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

eng::UISprite* ScreenParts::Sprite(eng::GameObject* g, const std::string& sprite, glm::vec2 size, int depth,
                                   glm::vec4 color) {
    auto* s = g->AddComponent<eng::UISprite>();
    // The sprite keeps a pointer to the shared build atlas, so `sprite` has to be a name from
    // BuildIcons.
    s->SetSprite(&BuildIcons::Atlas(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    s->SetColor(color);
    if (sprite == BuildIcons::PANEL || sprite == BuildIcons::BUTTON || sprite == BuildIcons::FRAME)
        s->SetType(eng::UISprite::type::sliced);
    return s;
}

eng::UILabel* ScreenParts::Label(eng::GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth,
                                 glm::vec4 color) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetText(text);
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->SetColor(color);
    l->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f}, 1.2f);
    return l;
}
