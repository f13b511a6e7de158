// The HUD's frames: the selection marker over a quick-bar slot is a border only, so the
// icon it marks stays visible under it.
#include "game/ui/hud/hud_atlas.h"

#include "engine/ui/atlas.h"

#include <gtest/gtest.h>

namespace {

TEST(HudAtlasTest, TheSelectionFrameIsClearInsideAndSolidAtItsBorder) {
    eng::Atlas& a = HudAtlas::Get();
    const eng::AtlasSprite* s = a.Find("selected");
    ASSERT_NE(s, nullptr);
    auto alpha = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(s->y + y) * static_cast<std::size_t>(a.width()) +
                                static_cast<std::size_t>(s->x + x)) * 4 + 3;
        return a.pixels()[at];
    };
    EXPECT_EQ(alpha(s->w / 2, s->h / 2), 0) << "the middle shows the slot's icon";
    EXPECT_EQ(alpha(8, 8), 0);
    EXPECT_GT(alpha(1, s->h / 2), 200) << "the border is drawn";
    EXPECT_GT(alpha(s->w / 2, 1), 200);
}

} // namespace
