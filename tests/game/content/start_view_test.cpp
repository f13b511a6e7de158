// The first picture a player sees: the start camera, orbiting the starting boat, draws
// every tile of it in full (no distance model in the back row), all the way round and at
// every quality grade.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "game/core/player/start_cam_ctrl.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

namespace {

TEST(StartViewTest, TheOrbitingStartCameraSeesTheWholeBoatInFull) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    eng::RenderSettings::Reset();
    eng::World world;
    RaftSceneContent::BuildSun(world);
    RaftSceneContent::BuildSky(world);
    RaftSceneContent::BuildSea(world);
    RaftSceneContent::BuildStartRaft(world);
    eng::GameObject* start = RaftSceneContent::BuildStartCamera(world);
    auto* orbit = start->AddComponent<StartCamCtrl>();
    orbit->RotateSpeed = 15.0f;
    world.Step(1.0f / 60.0f);
    for (int grade = 0; grade <= QualityLevels::TOP; ++grade) {
        QualityLevels::Apply(grade);
        for (int step = 0; step < 24; ++step) {
            SCOPED_TRACE(testing::Message() << "grade " << grade << ", orbit step " << step);
            gl->renderer().Render(world, gl->width(), gl->height());
            const auto& s = gl->renderer().stats();
            EXPECT_EQ(s.visibleRenderers, 9 + 1) << "the nine tiles and the sea";
            EXPECT_EQ(s.farRenderers, 0);
            world.Step(1.0f / 60.0f);
        }
    }
    QualityLevels::Apply(QualityLevels::TOP);
}

} // namespace
