// The picture keeps the game's left-handed frame: what lies at +x ahead of the camera is
// drawn in the right half, a positive turn about +y moves it left, a ray through the
// right half of the screen finds it, and ribbons and decals land on the side they are
// put on. Offscreen pictures on Mesa's software GL.
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Blob {
    int count = 0;
    glm::vec2 centre{0.0f}; // pixels from the top-left corner
};

class WorldFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
        eng::RenderSettings::Reset();
        camGo = world.CreateObject("cam");
        cam = camGo->AddComponent<eng::Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
    }

    static eng::MaterialPtr Flat(const glm::vec4& colour) {
        auto m = std::make_shared<eng::Material>();
        m->shader = eng::Material::shading::unlit;
        m->color = colour;
        return m;
    }

    eng::GameObject* RedBox(const glm::vec3& at) {
        eng::GameObject* g = world.CreateObject("red box");
        g->transform().SetPosition(at);
        g->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({1, 1, 1}), Flat({1, 0, 0, 1}));
        g->AddComponent<eng::BoxCollider>()->SetSize({1, 1, 1});
        return g;
    }

    void Frame() {
        gl->renderer().Render(world, gl->width(), gl->height());
        pixels = gl->renderer().ReadPixels(gl->width(), gl->height());
    }

    // Where the pixels of one pure colour channel are.
    Blob Find(int channel) const {
        Blob b;
        for (int y = 0; y < gl->height(); ++y)
            for (int x = 0; x < gl->width(); ++x) {
                const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * gl->width() + x) * 4];
                bool hit = p[channel] > 200;
                for (int c = 0; c < 3; ++c)
                    if (c != channel && p[c] > 60) hit = false;
                if (!hit) continue;
                ++b.count;
                b.centre += glm::vec2(static_cast<float>(x), static_cast<float>(y));
            }
        if (b.count) b.centre /= static_cast<float>(b.count);
        return b;
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::GameObject* camGo = nullptr;
    eng::Camera* cam = nullptr;
    std::vector<unsigned char> pixels;
};

TEST_F(WorldFrameTest, PlusXAheadIsOnTheRightAndAPositiveYawMovesItLeft) {
    RedBox({2, 0, 8});
    Frame();
    const Blob ahead = Find(0);
    ASSERT_GT(ahead.count, 20);
    EXPECT_GT(ahead.centre.x, gl->width() * 0.55f) << "+x must be drawn right of the centre";
    EXPECT_NEAR(ahead.centre.y, gl->height() * 0.5f, 3.0f) << "level with the camera";

    // Turning right (a positive turn about +y) swings the view toward the box: it moves left.
    camGo->transform().SetLocalEulerAngles({0, 10, 0});
    Frame();
    const Blob turned = Find(0);
    ASSERT_GT(turned.count, 20);
    EXPECT_LT(turned.centre.x, ahead.centre.x - 5.0f);
    // Far enough right, the box sits left of the centre.
    camGo->transform().SetLocalEulerAngles({0, 25, 0});
    Frame();
    EXPECT_LT(Find(0).centre.x, gl->width() * 0.45f);

    // Looking down (a positive turn about +x), what is ahead rises in the picture.
    camGo->transform().SetLocalEulerAngles({10, 0, 0});
    Frame();
    EXPECT_LT(Find(0).centre.y, gl->height() * 0.4f);

    // The same with an orthographic camera.
    camGo->transform().SetLocalEulerAngles({0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 3.0f;
    Frame();
    EXPECT_GT(Find(0).centre.x, gl->width() * 0.6f);
}

TEST_F(WorldFrameTest, ARayThroughTheBoxsPixelsHitsIt) {
    RedBox({2, 0, 8});
    eng::Physics::SyncTransforms();
    for (float yaw : {0.0f, 10.0f}) {
        SCOPED_TRACE(yaw);
        camGo->transform().SetLocalEulerAngles({0, yaw, 0});
        Frame();
        const Blob b = Find(0);
        ASSERT_GT(b.count, 20);
        // Screen points run from the bottom-left corner.
        const glm::vec2 at(b.centre.x + 0.5f, static_cast<float>(gl->height()) - b.centre.y - 0.5f);
        const glm::vec2 size(static_cast<float>(gl->width()), static_cast<float>(gl->height()));
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(cam->ScreenPointToRay(at, size), 100.0f, eng::kAllLayers, hit));
        EXPECT_EQ(hit.gameObject()->name(), "red box");
        // Its mirror image across the centre line shows nothing.
        const glm::vec2 mirrored(size.x - at.x, at.y);
        EXPECT_FALSE(eng::Physics::Raycast(cam->ScreenPointToRay(mirrored, size), 100.0f, eng::kAllLayers, hit));
    }
    // A ray through the centre runs along the camera's forward, from the near plane.
    camGo->transform().SetLocalEulerAngles({0, 30, 0});
    const eng::Ray mid = cam->ScreenPointToRay({80, 48}, {160, 96});
    EXPECT_NEAR(glm::dot(mid.direction, camGo->transform().forward()), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(mid.origin - camGo->transform().position(), camGo->transform().forward()), cam->nearClip,
                1e-4f);
    // A degenerate viewport still aims ahead.
    EXPECT_NEAR(glm::dot(cam->ScreenPointToRay({1, 1}, {0, 0}).direction, camGo->transform().forward()), 1.0f,
                1e-4f);
}

TEST_F(WorldFrameTest, RibbonsAndDecalsLandOnTheirSide) {
    // A green ribbon from the middle toward +x, seen from the front.
    auto* line = world.CreateObject("rope")->AddComponent<eng::LineRenderer>();
    line->SetPositions({0.5f, 0, 8}, {3, 0, 8});
    line->width = 0.4f;
    line->color = {0, 1, 0, 1};
    Frame();
    Blob rope = Find(1);
    ASSERT_GT(rope.count, 20);
    EXPECT_GT(rope.centre.x, gl->width() * 0.6f);
    line->gameObject().SetActive(false);

    // Looking straight down on a grey slab, a blue footprint cast at +x of the camera.
    camGo->transform().SetPosition({0, 6, 0});
    camGo->transform().SetLocalEulerAngles({90, 0, 0});
    eng::GameObject* slab = world.CreateObject("slab");
    slab->transform().SetPosition({0, -0.25f, 0});
    slab->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({12, 0.5f, 12}), Flat({0.5f, 0.5f, 0.5f, 1}));
    auto* pj = world.CreateObject("footprint")->AddComponent<eng::Projector>();
    pj->transform().SetPosition({2, 2, 0});
    pj->size = {1, 1};
    pj->color = {0, 0, 1, 1};
    Frame();
    Blob decal = Find(2);
    ASSERT_GT(decal.count, 20);
    EXPECT_GT(decal.centre.x, gl->width() * 0.6f) << "+x is to the right seen from above as well";
    EXPECT_NEAR(decal.centre.y, gl->height() * 0.5f, 3.0f);
    // Cast ahead (+z), it shows at the top of the picture: the camera's up is +z here.
    pj->transform().SetPosition({0, 2, 2});
    Frame();
    decal = Find(2);
    ASSERT_GT(decal.count, 20);
    EXPECT_LT(decal.centre.y, gl->height() * 0.4f);
    EXPECT_NEAR(decal.centre.x, gl->width() * 0.5f, 3.0f);
}

} // namespace
