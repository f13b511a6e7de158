// Quality grades: each lower grade spends less (no multisampling, distance models nearer,
// a shorter view with thicker fog, a coarser sea that still reaches where the water
// meets the horizon); applying a grade sets the render quality and the live sea; the
// device tier's grade changes are heard once each.
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_quality.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "game/core/state/global_define.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QualityLevelsTest, EachLowerGradeSpendsLess) {
    EXPECT_EQ(QualityLevels::Of(QualityLevels::TOP).antiAliasing, 4);
    for (int g = QualityLevels::TOP - 1; g >= 0; --g) {
        SCOPED_TRACE(g);
        const auto& lower = QualityLevels::Of(g);
        const auto& upper = QualityLevels::Of(g + 1);
        EXPECT_EQ(lower.antiAliasing, 0);
        EXPECT_GT(lower.lodScale, upper.lodScale);
        EXPECT_LT(lower.viewDistance, upper.viewDistance);
        EXPECT_GT(lower.fogScale, upper.fogScale);
        EXPECT_LT(QualityLevels::SeaMesh(g)->triangleCount(), QualityLevels::SeaMesh(g + 1)->triangleCount());
    }
    for (int g = 0; g <= QualityLevels::TOP; ++g) {
        // The water turns into the horizon's colour by 0.7 of the view distance: the disc
        // reaches past that, wherever on the raft the castaway stands.
        EXPECT_GT(QualityLevels::SeaMesh(g)->bounds.max.x, QualityLevels::Of(g).viewDistance * 0.7f + 40.0f) << g;
    }
    EXPECT_EQ(&QualityLevels::Of(-3), &QualityLevels::Of(0));
    EXPECT_EQ(&QualityLevels::Of(9), &QualityLevels::Of(QualityLevels::TOP));
}

TEST(QualityLevelsTest, ApplyingAGradeSetsTheRenderQualityAndTheLiveSea) {
    eng::World world;
    eng::GameObject* sea = RaftSceneContent::BuildSea(world);
    auto* r = sea->GetComponent<eng::MeshRenderer>();
    for (int g : {0, 1, 2, 0}) {
        SCOPED_TRACE(g);
        QualityLevels::Apply(g);
        EXPECT_EQ(QualityLevels::Current(), g);
        const eng::RenderQuality& q = eng::RenderQuality::Get();
        EXPECT_EQ(q.antiAliasing, QualityLevels::Of(g).antiAliasing);
        EXPECT_EQ(q.viewDistance, QualityLevels::Of(g).viewDistance);
        EXPECT_EQ(q.lodScale, QualityLevels::Of(g).lodScale);
        EXPECT_EQ(r->mesh, QualityLevels::SeaMesh(g));
        // A sea built now is the grade's too.
        eng::World other;
        EXPECT_EQ(RaftSceneContent::BuildSea(other)->GetComponent<eng::MeshRenderer>()->mesh, QualityLevels::SeaMesh(g));
    }
    QualityLevels::Apply(QualityLevels::TOP);
}

TEST(QualityLevelsTest, GradeChangesAreHeardOnceEach) {
    std::vector<int> heard;
    const int token = GlobalDefine::QualityChanged.Add([&](int g) { heard.push_back(g); });
    GlobalDefine::SetQualityLimit(std::nullopt);
    GlobalDefine::Compute({1280, 768, "Desktop", 8192, 33});
    heard.clear();
    GlobalDefine::SetQualityLimit(0);
    GlobalDefine::SetQualityLimit(0);
    GlobalDefine::SetQualityLimit(1);
    GlobalDefine::SetQualityLimit(std::nullopt);
    GlobalDefine::Compute({1280, 768, "Desktop", 8192, 33}); // the same grade again: nothing new
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
    GlobalDefine::QualityChanged.Remove(token);
}

} // namespace
