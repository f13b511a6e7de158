// Item icons are told apart by their shapes, not their colours alone: every pair of item
// icons (the building materials and structures, the tools on the action buttons) differs
// in its outline (the opaque silhouettes overlap by well under their union) or in its drawn
// lines (the borders between differently painted regions, whatever their colours), so
// two pictures that only paint the same regions in other hues fail.
#include "engine/ui/atlas.h"
#include "game/content/build_icons.h"
#include "game/ui/action_icons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Silhouette {
    std::string name;
    int w = 0, h = 0;
    std::vector<bool> solid; // the drawn lines, thickened by a pixel
    std::vector<bool> cover; // the opaque silhouette
};

Silhouette Read(const eng::Atlas& atlas, const std::string& name) {
    Silhouette s;
    s.name = name;
    const eng::AtlasSprite* r = atlas.Find(name);
    if (!r) {
        ADD_FAILURE() << "no icon " << name;
        return s;
    }
    s.w = r->w;
    s.h = r->h;
    const auto& px = atlas.pixels();
    auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(r->y + y) * atlas.width() + (r->x + x)) * 4]; };
    // A border pixel: a neighbour differs clearly in colour or cover (colour counts only
    // where both are painted).
    auto differs = [&](int x0, int y0, int x1, int y1) {
        if (x1 < 0 || y1 < 0 || x1 >= r->w || y1 >= r->h) return at(x0, y0)[3] > 127;
        const std::uint8_t* a = at(x0, y0);
        const std::uint8_t* b = at(x1, y1);
        if ((a[3] > 127) != (b[3] > 127)) return true;
        if (a[3] <= 127) return false;
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90;
    };
    for (int y = 0; y < r->h; ++y)
        for (int x = 0; x < r->w; ++x) s.cover.push_back(at(x, y)[3] > 127);
    std::vector<bool> edge(static_cast<std::size_t>(r->w * r->h));
    for (int y = 0; y < r->h; ++y)
        for (int x = 0; x < r->w; ++x)
            edge[y * r->w + x] = differs(x, y, x + 1, y) || differs(x, y, x, y + 1) || differs(x, y, x - 1, y) ||
                                 differs(x, y, x, y - 1);
    // Thickened by a pixel, so a line one pixel over still counts as the same line.
    s.solid.assign(edge.size(), false);
    for (int y = 0; y < r->h; ++y)
        for (int x = 0; x < r->w; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < r->w && ny < r->h && edge[ny * r->w + nx]) s.solid[y * r->w + x] = true;
                }
    return s;
}

// Intersection over union of two masks of one size.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    if (a.size() != b.size()) return 0.0;
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

void ExpectDistinct(const std::vector<Silhouette>& icons) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        int area = 0;
        for (bool b : icons[i].solid) area += b;
        EXPECT_GT(area, 40) << icons[i].name << " is (nearly) empty";
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            const double outline = Overlap(icons[i].cover, icons[j].cover);
            const double lines = Overlap(icons[i].solid, icons[j].solid);
            EXPECT_TRUE(outline < 0.8 || lines < 0.6)
                << icons[i].name << " and " << icons[j].name << " differ only in colour (outlines overlap "
                << outline << ", lines " << lines << ")";
        }
    }
}

TEST(IconShapesTest, EveryItemIconHasAnOutlineOfItsOwn) {
    std::vector<Silhouette> icons;
    for (const std::string& n : BuildIcons::ItemIcons()) icons.push_back(Read(BuildIcons::Atlas(), n));
    ASSERT_GT(icons.size(), 10u);
    ExpectDistinct(icons);
}

TEST(IconShapesTest, TheActionButtonsToolsHaveOutlinesOfTheirOwn) {
    eng::Atlas atlas("test-actions", 1024, 1024);
    ActionIcons::PaintInto(atlas);
    std::vector<Silhouette> icons;
    for (const char* n : {"Icon_Hook", "Icon_FishingRod", "Icon_Hammer", "Icon_Spear", "Icon_Axe", "Icon_Cup"})
        icons.push_back(Read(atlas, n));
    ExpectDistinct(icons);
}

} // namespace
