// Trees far off are drawn by their distance models, near ones in full, and a distance
// model shows the same outline and colours as the full model in far fewer faces.
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/content/island_models.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::vector<const char*>& FarModelled() {
    static const std::vector<const char*> names = {IslandModels::TREE, IslandModels::TREE_RICH,
                                                   IslandModels::TREE_RICHEST};
    return names;
}

class IslandFarModels : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
        eng::RenderSettings::Reset();
        QualityLevels::Apply(QualityLevels::TOP);
        IslandModels::Register();
        RaftSceneContent::BuildSun(world);
        view = RaftSceneContent::BuildCamera(world);
        camera = view->GetComponent<eng::Camera>();
        camera->backgroundColor = glm::vec4(0, 0, 0, 1);
    }
    // The picture of `thing` with its renderer drawing `mesh`; how many pixels it covers and
    // their mean colour.
    struct Shot {
        int covered = 0;
        glm::dvec3 mean{0.0};
    };
    Shot Shoot() {
        world.Step(1.0f / 60.0f);
        gl->renderer().Render(world, gl->width(), gl->height());
        const auto px = gl->renderer().ReadPixels(gl->width(), gl->height());
        Shot s;
        for (std::size_t i = 0; i + 3 < px.size(); i += 4)
            if (px[i] + px[i + 1] + px[i + 2] > 0) {
                ++s.covered;
                s.mean += glm::dvec3(px[i], px[i + 1], px[i + 2]);
            }
        if (s.covered) s.mean /= static_cast<double>(s.covered);
        return s;
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::GameObject* view = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(IslandFarModels, AFarOneIsDrawnByItsDistanceModelANearOneInFull) {
    for (const char* name : FarModelled()) {
        SCOPED_TRACE(name);
        eng::GameObject* thing = eng::Templates::Build(world, name);
        ASSERT_NE(thing, nullptr);
        auto* r = thing->GetComponent<eng::MeshRenderer>();
        ASSERT_TRUE(r && r->lodMesh);
        EXPECT_LT(r->lodMesh->indices.size() * 2, r->mesh->indices.size()) << "under half the faces";
        // Its bounds' diagonal covers a share of the view's height of about
        // diagonal * 0.87 / distance (60 degrees of view): far at 4x the switch's distance,
        // near at a quarter of it.
        const float diagonal = 2.0f * glm::length(r->mesh->bounds.extents());
        const float switchAt = diagonal * 0.866f / (r->lodScreenSize * QualityLevels::Of(QualityLevels::TOP).lodScale);
        const glm::vec3 centre = r->mesh->bounds.center();
        for (float k : {4.0f, 0.25f}) {
            view->transform().SetPosition(centre - glm::vec3(0, 0, switchAt * k));
            view->transform().SetLocalEulerAngles({0, 0, 0});
            Shoot();
            EXPECT_EQ(gl->renderer().stats().farRenderers, k > 1.0f ? 1 : 0) << "at " << switchAt * k << " m";
            EXPECT_EQ(gl->renderer().stats().visibleRenderers, 1);
        }
        world.Destroy(thing);
        world.Step(1.0f / 60.0f);
    }
}

TEST_F(IslandFarModels, ADistanceModelLooksLikeTheFullOne) {
    for (const char* name : FarModelled()) {
        SCOPED_TRACE(name);
        eng::GameObject* thing = eng::Templates::Build(world, name);
        ASSERT_NE(thing, nullptr);
        auto* r = thing->GetComponent<eng::MeshRenderer>();
        ASSERT_TRUE(r && r->lodMesh);
        const eng::MeshPtr full = r->mesh, far = r->lodMesh;
        r->lodMesh = nullptr;
        // Close enough to fill most of the picture's height: far stricter than at the
        // distance where the model is used, where it covers a tenth of the view.
        const glm::vec3 centre = full->bounds.center();
        const float size = 2.0f * glm::length(full->bounds.extents());
        for (float yaw : {0.0f, 90.0f, 200.0f}) {
            SCOPED_TRACE(testing::Message() << "seen from " << yaw << " degrees");
            const float a = glm::radians(yaw);
            view->transform().SetPosition(centre + 1.0f * size * glm::vec3(-std::sin(a), 0.25f, -std::cos(a)));
            view->transform().SetLocalEulerAngles({10.0f, yaw, 0});
            r->mesh = full;
            const Shot near = Shoot();
            r->mesh = far;
            const Shot distant = Shoot();
            ASSERT_GT(near.covered, 200);
            EXPECT_NEAR(distant.covered, near.covered, 0.12 * near.covered) << "the outline";
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(distant.mean[c], near.mean[c], 12.0) << "colour channel " << c;
        }
        world.Destroy(thing);
        world.Step(1.0f / 60.0f);
    }
}

} // namespace
