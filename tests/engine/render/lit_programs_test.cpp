// Lit surfaces: a one-sided material shows its front alone (its back is culled, and no
// light is worked out for it); a two-sided one shows both sides, each lit by the sun on
// its own side. A quad in front of the camera, the sun behind it or behind the camera.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LitProgramsTest, OneSidedShowsItsFrontAloneTwoSidedBothLitOnTheirOwnSide) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    eng::RenderSettings::Reset();
    eng::RenderSettings::Get().ambient = glm::vec3(0.2f);
    eng::World world;
    world.CreateObject("cam")->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
    eng::GameObject* sunGo = world.CreateObject("sun");
    auto* sun = sunGo->AddComponent<eng::Light>();
    sun->color = glm::vec3(1.0f);
    sun->intensity = 0.6f;
    // A grey quad 3 m ahead whose front faces the camera (-z).
    auto quad = std::make_shared<eng::Mesh>();
    quad->AddFlatQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {0.5f, 0.5f, 0.5f, 1});
    quad->RecalculateBounds();
    ASSERT_LT(quad->vertices[0].normal.z, 0.0f);
    auto mat = std::make_shared<eng::Material>();
    eng::GameObject* q = world.CreateObject("quad");
    q->transform().SetPosition({0, 0, 3});
    q->AddComponent<eng::MeshRenderer>(quad, mat);
    auto centre = [&] {
        gl->renderer().Render(world, gl->width(), gl->height());
        const auto px = gl->renderer().ReadPixels(gl->width(), gl->height());
        return static_cast<int>(px[(static_cast<std::size_t>(gl->height() / 2) * gl->width() + gl->width() / 2) * 4]);
    };
    const int lit = static_cast<int>(std::lround(0.5 * (0.2 + 0.6) * 255)), dark = static_cast<int>(std::lround(0.5 * 0.2 * 255));
    struct Case {
        bool twoSided, turned, sunFromCamera;
        int red;
    };
    for (const Case c : {Case{false, false, true, lit}, Case{false, false, false, dark}, Case{false, true, true, 0},
                         Case{true, false, true, lit}, Case{true, false, false, dark}, Case{true, true, true, lit},
                         Case{true, true, false, dark}}) {
        SCOPED_TRACE(testing::Message() << (c.twoSided ? "two-sided" : "one-sided") << (c.turned ? ", back" : ", front")
                                        << " to the camera, sun " << (c.sunFromCamera ? "behind the camera" : "behind the quad"));
        mat->doubleSided = c.twoSided;
        q->transform().SetLocalEulerAngles({0, c.turned ? 180.0f : 0.0f, 0});
        // The sun shines along +z from behind the camera, or back toward it.
        sunGo->transform().SetLocalEulerAngles({0, c.sunFromCamera ? 0.0f : 180.0f, 0});
        EXPECT_NEAR(centre(), c.red, 2);
    }
}

} // namespace
