// UI speed: layout and hit testing of a 400-widget bag-and-chest screen, draw calls of
// that screen, and the glyph atlas for the game's Chinese strings.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace eng;

namespace {
// The constructor builds the whole screen under one UIRoot, and the benchmarks then only read it.
// Grid and the HUD loop add to widgets by hand while Sprite does not, so changing what a slot or
// HUD entry holds means changing its count too: 42 slots of 9 and 12 HUD entries of 2 give 402.
struct Screen {
    World world;
    Atlas atlas{"bench", 256, 256};
    int widgets = 0;

    Screen() {
        // Both names get the same flat pixels, 32 x 32 at 4 bytes each, so the screen needs no
        // picture files.
        std::vector<std::uint8_t> px(32 * 32 * 4, 200);
        atlas.Add("frame", 32, 32, px.data(), 6);
        atlas.Add("icon", 32, 32, px.data());
        GameObject* root = world.CreateObject("root");
        root->AddComponent<UIRoot>();
        Grid(root, "bag", 22, {-200, 0});
        Grid(root, "chest", 20, {200, 0});
        for (int i = 0; i < 12; ++i) { // HUD: bars, buttons, labels on the edges
            GameObject* g = world.CreateObject("hud" + std::to_string(i), root);
            // The remainder keeps the cast within 0 to 8: entries 0 to 8 take one side value each,
            // and entries 9 to 11 use 0 to 2 again.
            g->AddComponent<UIAnchor>()->Set(static_cast<UIAnchor::side>(i % 9), {0, 0});
            Sprite(g, "frame", 3);
            auto* l = g->AddComponent<UILabel>();
            l->SetText("生命 100");
            l->SetDepth(4);
            widgets += 2;
        }
    }
    // Adds a sprite to an existing object and returns it, so that a caller can adjust it further,
    // as the bar does with its type. Each sprite is a raycast target, which gives the hit test the
    // whole screen to search.
    UISprite* Sprite(GameObject* g, const char* name, int depth) {
        auto* s = g->AddComponent<UISprite>();
        s->SetSprite(&atlas, name);
        s->SetSize({56, 56});
        s->SetDepth(depth);
        s->SetRaycastTarget(true);
        return s;
    }
    // Makes a centred panel with a five-column grid below it: 22 slots fill four rows and leave
    // two over, 20 fill four exactly. Each part of a slot is its own child object, so the layout
    // has a deep tree to walk.
    void Grid(GameObject* root, const std::string& name, int slots, glm::vec2 offset) {
        GameObject* panel = world.CreateObject(name, root);
        panel->AddComponent<UIAnchor>()->Set(UIAnchor::side::center, offset);
        panel->AddComponent<UIPanel>()->SetDepth(1);
        GameObject* grid = world.CreateObject(name + "Grid", panel);
        grid->transform().SetLocalPosition({-120, -150, 0});
        auto* gg = grid->AddComponent<UIGrid>();
        gg->columns = 5;
        for (int i = 0; i < slots; ++i) {
            GameObject* cell = world.CreateObject("cell" + std::to_string(i), grid);
            Sprite(cell, "frame", 1);
            GameObject* icon = world.CreateObject("icon", cell);
            Sprite(icon, "icon", 2);
            GameObject* count = world.CreateObject("count", cell);
            auto* l = count->AddComponent<UILabel>();
            // The numbers run 1, 4, 7 and so on up to 64 in slot 21, so the count labels within a
            // grid all differ.
            l->SetText(std::to_string(i * 3 + 1));
            l->SetDepth(3);
            l->SetSize({30, 20});
            // Frame, icon, count, plus a durability bar and its back on tool slots.
            GameObject* bar = world.CreateObject("bar", cell);
            Sprite(bar, "frame", 2)->SetType(UISprite::type::filled);
            GameObject* back = world.CreateObject("back", cell);
            Sprite(back, "frame", 1);
            GameObject* hl = world.CreateObject("hl", cell);
            Sprite(hl, "frame", 2);
            GameObject* tag = world.CreateObject("tag", cell);
            Sprite(tag, "icon", 2);
            GameObject* lock = world.CreateObject("lock", cell);
            Sprite(lock, "icon", 2);
            GameObject* nm = world.CreateObject("name", cell);
            auto* n2 = nm->AddComponent<UILabel>();
            n2->SetText("木板");
            n2->SetDepth(3);
            widgets += 9;
        }
    }
};
} // namespace

// LayoutAll and CollectAll take no screen, so s must stay alive through the loop although only its
// widget count is read.
static void BM_LayoutAndHitTest(benchmark::State& st) {
    Log::SetQuiet(true);
    Screen s;
    std::vector<UIDrawItem> items;
    float x = 0;
    for (auto _ : st) {
        UIRoot::LayoutAll();
        UIRoot::CollectAll(items);
        // Moves the pointer along y = 240 in steps of 37, from 37 to 703 and then back to 0, so 20
        // iterations make one sweep and the hit test does not keep asking about one point.
        x = x > 700 ? 0 : x + 37;
        benchmark::DoNotOptimize(UICamera::HitTest({x, 240}));
    }
    st.counters["widgets"] = static_cast<double>(s.widgets);
}
BENCHMARK(BM_LayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// One batcher serves all iterations, so the time is that of rebuilding and not of setting up a new
// batcher. The draw call count is read after the loop and describes the last build.
static void BM_DrawScreen(benchmark::State& st) {
    Log::SetQuiet(true);
    Screen s;
    UIBatcher b;
    for (auto _ : st) {
        b.Build();
        benchmark::DoNotOptimize(b.vertices().data());
    }
    st.counters["draw_calls"] = static_cast<double>(b.batches().size());
}
BENCHMARK(BM_DrawScreen)->Unit(benchmark::kMicrosecond);

// Reading the table and picking its characters happen before the loop; the time covers loading the
// font and fetching each character at three sizes, so 1000 characters would mean 3000 Get calls.
static void BM_ChineseAtlas(benchmark::State& st) {
    Log::SetQuiet(true);
    // The game's Chinese strings: the text table, every CJK character in it.
    std::ifstream in(std::string(SALTWAKE_BENCH_ASSETS) + "/Text/texts.tsv");
    std::stringstream ss;
    ss << in.rdbuf();
    std::set<char32_t> chars;
    // Printable ASCII (32 to 126) is kept as well, while the table's tabs and line ends fall below
    // 32 and drop out. The set leaves each character once, however often the texts use it.
    for (char32_t c : TextLayout::DecodeUtf8(ss.str()))
        if (TextLayout::IsCjk(c) || (c >= 32 && c < 127)) chars.insert(c);
    auto file = Font::FindCjkFont(nullptr);
    for (auto _ : st) {
        // Loaded inside the loop so that each iteration pays for the load; a font made once
        // outside would carry its state from one round to the next.
        auto font = Font::Load(*file, nullptr);
        for (int size : {16, 20, 24})
            for (char32_t c : chars) benchmark::DoNotOptimize(font->Get(c, size));
    }
    st.counters["chars"] = static_cast<double>(chars.size());
}
BENCHMARK(BM_ChineseAtlas)->Unit(benchmark::kMillisecond);
