// The pieces the raft's authored screens are made of: an object placed under its parent,
// a sprite from the build icons' atlas, an outlined label.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

#include <glm/glm.hpp>

#include <string>

namespace eng {
class World;
}

class ScreenParts {
public:
    static eng::GameObject* Make(eng::World& w, const std::string& name, eng::GameObject* parent, glm::vec2 pos = {0, 0});
    // Panels, buttons and frames stretch by their borders; every other sprite scales whole.
    static eng::UISprite* Sprite(eng::GameObject* g, const std::string& sprite, glm::vec2 size, int depth,
                                 glm::vec4 color = {1, 1, 1, 1});
    static eng::UILabel* Label(eng::GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth,
                               glm::vec4 color = {1, 1, 1, 1});
};
