// The UI batcher: a widget that is clear all over adds no triangles (on a software
// rasteriser an invisible full-screen touch surface would otherwise be shaded each frame),
// while one that is faint but visible keeps its.
#include "engine/ui/ui_batcher.h"
#include "tests/engine/ui/ui_test_scene.h"

#include <gtest/gtest.h>

namespace {

std::size_t Vertices(const eng::UIBatcher& b) {
    std::size_t n = 0;
    for (const auto& batch : b.batches()) n += batch.count;
    return n;
}

TEST(UIBatcherTest, AWidgetClearAllOverAddsNothingAFaintOneKeepsItsTriangles) {
    struct Case {
        const char* name;
        float alpha;
        bool drawn;
    };
    for (const Case& c : {Case{"clear", 0.0f, false}, Case{"faint", 0.01f, true}, Case{"opaque", 1.0f, true}}) {
        SCOPED_TRACE(c.name);
        UITestScene scene;
        scene.Box("visible", nullptr, {100, 100}, {50, 50});
        auto* surface = scene.Box("surface", nullptr, {0, 0}, {4000, 4000}, -1);
        surface->GetComponent<eng::UISprite>()->SetColor({1, 1, 1, c.alpha});
        scene.world.Step(1.0f / 60.0f);
        eng::UIBatcher b;
        b.Build();
        // The small box alone is one quad (six vertices); the surface, clipped to the
        // screen, adds its own when it shows.
        EXPECT_EQ(Vertices(b) > 6, c.drawn) << Vertices(b);
        EXPECT_GE(Vertices(b), 6u) << "the visible box is always drawn";
    }
}

} // namespace
