// Sprite fitting and root-relative positions.
#include "game/ui/tools/ui_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

#include <cmath>

namespace {
// Rounds halves to the even neighbour, as every rounding in the game does.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

// Finds the largest size of the given aspect (width over height) inside the box: one side keeps
// the box's length, the other is worked out.
glm::ivec2 UITools::FitSize(float aspect, int width, int height) {
    // Written as a negation so that a NaN aspect is caught too; the box is then returned
    // unchanged.
    if (!(aspect > 0.0f) || width <= 0 || height <= 0) return {width, height};
    const float box = static_cast<float>(width) / static_cast<float>(height);
    // Half the side is rounded and then doubled, so the result is even: aspect 5 in 96 x 96 gives
    // 9.6, rounded to 10, hence 96 x 20.
    if (aspect > box) return {width, 2 * RoundEven(static_cast<float>(width) * 0.5f / aspect)};
    return {2 * RoundEven(static_cast<float>(height) * 0.5f * aspect), height};
}

void UITools::SetSprite(eng::UISprite* sprite, const std::string& spriteName, int width, int height) {
    if (!sprite || spriteName.empty()) return;
    const eng::Atlas* atlas = sprite->atlas();
    const eng::AtlasSprite* found = atlas ? atlas->Find(spriteName) : nullptr;
    // Set even when the name was not found; in that case the size stays as it was.
    sprite->SetSprite(atlas, spriteName);
    if (!found || found->h <= 0) {
        eng::Log::Warning("Icon : " + spriteName + " doesn't exist !");
        return;
    }
    const glm::ivec2 size = FitSize(static_cast<float>(found->w) / static_cast<float>(found->h), width, height);
    sprite->SetSize(glm::vec2(size));
}

glm::vec2 UITools::GetLocalPosition(const eng::Transform* trans) {
    glm::vec2 sum(0.0f);
    // Adds up local positions below the UI root, whose own position is left out. Scale and
    // rotation of parents are not applied: (10, 5) under (100, -20) gives (110, -15).
    for (const eng::Transform* t = trans; t && !t->gameObject().GetComponent<eng::UIRoot>(); t = t->parent()) {
        const glm::vec3 p = t->localPosition();
        sum += glm::vec2(p.x, p.y);
    }
    return sum;
}
