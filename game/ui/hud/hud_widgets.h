// Small builders the HUD's screens share: objects with a sprite from the HUD atlas, a
// label, a button, each pinned by an anchor or placed under a parent. UI units, y down.
#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_anchor.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class UILabel;
class UISprite;
class World;
} // namespace eng

class UIText;

namespace hud {

eng::GameObject* Make(eng::World& w, const std::string& name, eng::GameObject* parent, glm::vec2 local = {0, 0});
eng::GameObject* Anchored(eng::World& w, const std::string& name, eng::GameObject* parent, eng::UIAnchor::side side,
                          glm::vec2 offset);
eng::UISprite* Sprite(eng::GameObject* g, const std::string& sprite, glm::vec2 size, int depth);
// A label with an outline so it reads over sea and sky; `id` empty leaves it without text.
eng::UILabel* Label(eng::GameObject* g, glm::vec2 size, int fontSize, int depth, eng::TextAlign align = eng::TextAlign::center);
UIText* Text(eng::GameObject* g, const std::string& id, glm::vec2 size, int fontSize, int depth,
             eng::TextAlign align = eng::TextAlign::center);
// A touchable sprite with a tap handler.
eng::GameObject* Button(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& sprite,
                        glm::vec2 size, int depth, std::function<void()> onTap);
void SetVisible(eng::GameObject* g, bool on); // scale 1 or 0; it keeps running
bool Visible(const eng::GameObject* g);

} // namespace hud
