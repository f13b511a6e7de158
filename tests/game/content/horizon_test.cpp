// Where the sea meets the sky: fog and the sky's horizon are one colour by day and by
// night, so no band of another colour runs between them, and at night the sea near the
// raft is darker than the sky at the horizon. Offscreen pictures from the start camera.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/content/raft_scene_content.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
    double Luma() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

class HorizonTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
        eng::RenderSettings::Reset();
        RaftSceneContent::BuildSun(world);
        RaftSceneContent::BuildSky(world);
        RaftSceneContent::BuildSea(world);
        RaftSceneContent::BuildStartRaft(world);
        start = RaftSceneContent::BuildStartCamera(world);
        world.Step(1.0f / 60.0f);
    }
    void TearDown() override { RaftSceneContent::ApplyDayNight(world, false); }
    void Shoot(bool night) {
        RaftSceneContent::ApplyDayNight(world, night);
        gl->renderer().Render(world, gl->width(), gl->height());
        pixels = gl->renderer().ReadPixels(gl->width(), gl->height());
    }
    // Mean colour of rows [y0, y1) over the left and right fifths (clear of the raft).
    Rgb Rows(int y0, int y1) const {
        Rgb m;
        int n = 0;
        const int w = gl->width();
        for (int y = std::max(y0, 0); y < std::min(y1, gl->height()); ++y)
            for (int x = 0; x < w; ++x) {
                if (x >= w / 5 && x < w * 4 / 5) continue;
                const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                m.r += p[0];
                m.g += p[1];
                m.b += p[2];
                ++n;
            }
        if (n) m = {m.r / n, m.g / n, m.b / n};
        return m;
    }
    // The picture row the horizon crosses: the camera looks down by its pitch.
    int HorizonRow() const {
        const auto* cam = start->GetComponent<eng::Camera>();
        const float pitch = glm::radians(start->transform().localEulerAngles().x);
        const float h = static_cast<float>(gl->height());
        return static_cast<int>(std::lround(h * 0.5f - std::tan(pitch) / std::tan(glm::radians(cam->fieldOfView * 0.5f)) * h * 0.5f));
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::GameObject* start = nullptr;
    std::vector<unsigned char> pixels;
};

TEST_F(HorizonTest, FogAndSkyShareTheHorizonColourByDayAndNight) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        Shoot(night);
        const eng::RenderSettings& rs = eng::RenderSettings::Get();
        ASSERT_TRUE(rs.skybox);
        EXPECT_EQ(rs.fogColor, rs.skybox->skyHorizon);
        EXPECT_EQ(rs.fog, night) << "fog at night only";

        // At night the fogged far sea, just below the horizon, is the colour of the sky
        // just above it: no band between them.
        const int y = HorizonRow();
        if (night) {
            const Rgb sky = Rows(y - 3, y - 1), farSea = Rows(y + 1, y + 3);
            EXPECT_NEAR(farSea.r, sky.r, 6);
            EXPECT_NEAR(farSea.g, sky.g, 6);
            EXPECT_NEAR(farSea.b, sky.b, 6);
        }
        // Every row from the horizon down is bluish, as the sky is, never grey.
        for (int row = y; row < y + 8; ++row) {
            const Rgb c = Rows(row, row + 1);
            EXPECT_GT(c.b, c.r + 4) << "row " << row << " is grey: " << c.r << "," << c.g << "," << c.b;
        }
    }
}

TEST_F(HorizonTest, AtNightTheNearSeaIsDarkerThanTheHorizon) {
    Shoot(true);
    const int y = HorizonRow();
    const Rgb horizon = Rows(y - 3, y - 1);
    const Rgb nearSea = Rows(gl->height() * 9 / 10, gl->height());
    EXPECT_LT(nearSea.Luma(), horizon.Luma()) << "near sea " << nearSea.r << "," << nearSea.g << "," << nearSea.b
                                              << " against the horizon " << horizon.r << "," << horizon.g << ","
                                              << horizon.b;
}

} // namespace
