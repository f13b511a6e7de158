// Distance models: a renderer draws its far mesh once its bounds cover less than its
// share of the view's height, the same share whatever the distance, field of view or
// projection makes of it. Offscreen pictures: the near mesh is red, the far one blue.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class LodTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
        eng::RenderSettings::Reset();
        cam = world.CreateObject("cam")->AddComponent<eng::Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
        auto mat = std::make_shared<eng::Material>();
        mat->shader = eng::Material::shading::unlit;
        box = world.CreateObject("box")->AddComponent<eng::MeshRenderer>(
            eng::MeshKit::Box({1, 1, 1}, {1, 0, 0, 1}), mat);
        box->lodMesh = eng::MeshKit::Box({1, 1, 1}, {0, 0, 1, 1});
        box->lodScreenSize = 0.1f;
    }

    // Which mesh the box was drawn with: 'n' near, 'f' far, '-' not seen.
    char Drawn() {
        gl->renderer().Render(world, gl->width(), gl->height());
        const std::vector<unsigned char> px = gl->renderer().ReadPixels(gl->width(), gl->height());
        int red = 0, blue = 0;
        for (std::size_t i = 0; i < px.size(); i += 4) {
            red += px[i] > 200 && px[i + 2] < 50;
            blue += px[i + 2] > 200 && px[i] < 50;
        }
        const int far = gl->renderer().stats().farRenderers;
        if (red && !blue && far == 0) return 'n';
        if (blue && !red && far == 1) return 'f';
        return red || blue ? '?' : '-';
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::Camera* cam = nullptr;
    eng::MeshRenderer* box = nullptr;
};

TEST_F(LodTest, FarMeshOnceTheBoxLooksSmallerThanItsShare) {
    // A unit cube's diagonal is sqrt(3); with a vertical field of view f it covers
    // sqrt(3) / (2 d tan(f / 2)) of the view's height at distance d.
    struct Case {
        float fov, distance;
        char drawn;
    };
    const float at60 = std::sqrt(3.0f) / (2.0f * std::tan(glm::radians(30.0f)) * 0.1f); // 15 m
    const float at30 = std::sqrt(3.0f) / (2.0f * std::tan(glm::radians(15.0f)) * 0.1f); // 32.3 m
    for (const Case c : {Case{60, at60 * 0.95f, 'n'}, Case{60, at60 * 1.05f, 'f'}, Case{60, 3.0f, 'n'},
                         Case{30, at60 * 1.05f, 'n'}, Case{30, at30 * 0.95f, 'n'}, Case{30, at30 * 1.05f, 'f'}}) {
        SCOPED_TRACE(testing::Message() << "fov " << c.fov << ", " << c.distance << " m");
        cam->fieldOfView = c.fov;
        box->transform().SetPosition({0, 0, c.distance});
        EXPECT_EQ(Drawn(), c.drawn);
    }
    // A larger share switches nearer.
    box->lodScreenSize = 0.2f;
    cam->fieldOfView = 60;
    box->transform().SetPosition({0, 0, at60 * 0.6f});
    EXPECT_EQ(Drawn(), 'f');
}

TEST_F(LodTest, OrthographicViewsMeasureAgainstTheirHeight) {
    cam->orthographic = true;
    box->transform().SetPosition({0, 0, 5});
    // sqrt(3) of a view 2 * size high.
    cam->orthographicSize = std::sqrt(3.0f) / 0.2f * 0.95f;
    EXPECT_EQ(Drawn(), 'n');
    cam->orthographicSize = std::sqrt(3.0f) / 0.2f * 1.05f;
    EXPECT_EQ(Drawn(), 'f');
}

} // namespace
