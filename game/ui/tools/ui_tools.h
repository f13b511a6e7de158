// Small display helpers shared by the screens: an item or icon sprite fitted into a box
// with its aspect kept, and a widget's position relative to the UI root.
#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace eng {
class Transform;
class UISprite;
} // namespace eng

class UITools {
public:
    // Sets `spriteName` from the sprite's atlas and sizes the widget to fit inside
    // width x height with the picture's aspect, both sides even: full width when the
    // picture is wider than the box, else full height. An empty name does nothing; a name
    // the atlas lacks logs "Icon : <name> doesn't exist !" and leaves the size alone.
    static void SetSprite(eng::UISprite* sprite, const std::string& spriteName, int width, int height);
    // The fitted size alone, for a picture of aspect (width / height) `aspect`.
    static glm::ivec2 FitSize(float aspect, int width, int height);
    // The sum of local positions from `trans` up to (not including) the UI root.
    static glm::vec2 GetLocalPosition(const eng::Transform* trans);
};
