// The island's ground in two parts: the shallows and the land drawn with back faces culled,
// and the deep sea floor drawn only while the view is near the water. Together they are
// the whole ground, and the pictures from above the sea and under it are the ones the whole
// ground drawn double-sided gives.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/content/island_terrain.h"
#include "game/content/quality_levels.h"
#include "game/content/raft_scene_content.h"
#include "game/core/ids/const.h"
#include "game/islands/sea_floor_ctrl.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

int GridFaces() {
    const int n = static_cast<int>(2.0f * IslandTerrain::HALF / IslandTerrain::CELL);
    return 2 * n * n;
}

TEST(IslandGroundParts, TheShallowsAndTheFloorAreTheWholeGroundFacingUp) {
    // The floor starts under the lowest trough of the roughest sea.
    for (int grade = 0; grade <= QualityLevels::TOP; ++grade)
        EXPECT_LT(IslandTerrain::FloorTop(),
                  Const::SEA_LEVEL - RaftSceneContent::SeaMaterial(grade)->waveHeight - 0.5f);
    for (const IslandTerrain::Shape& s : IslandTerrain::All()) {
        SCOPED_TRACE(s.scene);
        const eng::MeshPtr ground = IslandTerrain::BuildMesh(s), floor = IslandTerrain::BuildFloorMesh(s);
        const int groundFaces = static_cast<int>(ground->indices.size() / 3);
        const int floorFaces = static_cast<int>(floor->indices.size() / 3);
        EXPECT_EQ(groundFaces + floorFaces, GridFaces());
        EXPECT_GT(floorFaces, groundFaces) << "most of the square is deep sea";
        auto faces = [](const eng::Mesh& m, auto&& check) {
            for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
                check(m.vertices[m.indices[i]], m.vertices[m.indices[i + 1]], m.vertices[m.indices[i + 2]]);
        };
        int badGround = 0, badFloor = 0, facingDown = 0;
        auto upward = [&](const eng::Vertex& a, const eng::Vertex& b, const eng::Vertex& c) {
            // The front is the side (b - a) x (c - a) points to.
            facingDown += glm::cross(b.position - a.position, c.position - a.position).y <= 0.0f;
        };
        faces(*ground, [&](const eng::Vertex& a, const eng::Vertex& b, const eng::Vertex& c) {
            badGround += std::max({a.position.y, b.position.y, c.position.y}) < IslandTerrain::FloorTop();
            upward(a, b, c);
        });
        faces(*floor, [&](const eng::Vertex& a, const eng::Vertex& b, const eng::Vertex& c) {
            badFloor += std::max({a.position.y, b.position.y, c.position.y}) >= IslandTerrain::FloorTop();
            upward(a, b, c);
        });
        EXPECT_EQ(badGround, 0) << "faces wholly under the floor's top left in the shallows";
        EXPECT_EQ(badFloor, 0) << "faces reaching over the floor's top left to the floor";
        EXPECT_EQ(facingDown, 0);
        EXPECT_GT(ground->bounds.max.y, Const::SEA_LEVEL) << "the land is in the shallows' part";
    }
}

// One island's ground, sea, sky and sun, with a free view; the ground either as the scene
// has it (two parts, culled, the floor switched by the view's height) or whole and
// double-sided, the way it was drawn before the split.
class IslandGroundPicture : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
        eng::RenderSettings::Reset();
        QualityLevels::Apply(QualityLevels::TOP);
        RaftSceneContent::BuildSun(world);
        RaftSceneContent::BuildSky(world);
        RaftSceneContent::BuildSea(world, QualityLevels::TOP);
        view = RaftSceneContent::BuildCamera(world);
    }
    void Build(const IslandTerrain::Shape& s) {
        auto culled = std::make_shared<eng::Material>();
        auto twoSided = std::make_shared<eng::Material>();
        twoSided->doubleSided = true;
        ground = world.CreateObject("Ground");
        ground->AddComponent<eng::MeshRenderer>(IslandTerrain::BuildMesh(s), culled);
        floor = world.CreateObject("SeaFloor");
        floor->AddComponent<eng::MeshRenderer>(IslandTerrain::BuildFloorMesh(s), culled);
        auto* ctrl = floor->AddComponent<SeaFloorCtrl>();
        ctrl->Floor = floor;
        ctrl->View = view;
        auto whole = std::make_shared<eng::Mesh>();
        whole->Append(*IslandTerrain::BuildMesh(s));
        whole->Append(*IslandTerrain::BuildFloorMesh(s));
        whole->RecalculateBounds();
        reference = world.CreateObject("WholeGround");
        reference->AddComponent<eng::MeshRenderer>(whole, twoSided);
    }
    void Look(glm::vec3 at, glm::vec3 euler) {
        view->transform().SetPosition(at);
        view->transform().SetLocalEulerAngles(euler);
    }
    std::vector<unsigned char> Shoot(bool asTheScene) {
        ground->SetActive(asTheScene);
        floor->SetActive(asTheScene);
        reference->SetActive(!asTheScene);
        world.Step(0.0f); // the floor's switch follows the view; the waves stand still
        gl->renderer().Render(world, gl->width(), gl->height());
        return gl->renderer().ReadPixels(gl->width(), gl->height());
    }
    static int Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < a.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(a[i + c]) - int(b[i + c])) > 1) {
                    ++n;
                    break;
                }
        return n;
    }
    bool FloorDrawn() const { return floor->GetComponent<eng::MeshRenderer>()->isActiveAndEnabled(); }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::GameObject* view = nullptr;
    eng::GameObject* ground = nullptr;
    eng::GameObject* floor = nullptr;
    eng::GameObject* reference = nullptr;
};

TEST_F(IslandGroundPicture, FromAboveTheSeaAndUnderItAsTheWholeGround) {
    struct View {
        const char* name;
        glm::vec3 at;
        glm::vec3 euler;
        bool floorDrawn;
    };
    for (const IslandTerrain::Shape& s : IslandTerrain::All()) {
        Build(s);
        const glm::vec2 south = IslandTerrain::Shore(s, {0, -1}), east = IslandTerrain::Shore(s, {1, 0});
        auto above = [&](glm::vec2 p, float lift) {
            return glm::vec3(p.x, std::max(IslandTerrain::Height(s, p.x, p.y), Const::SEA_LEVEL) + lift, p.y);
        };
        const std::vector<View> views = {
            {"the landing, towards the island", above(south + glm::vec2(0, 4), 1.75f), {10, 0, 0}, false},
            {"the landing, out to sea", above(south + glm::vec2(0, 4), 1.75f), {15, 180, 0}, false},
            {"the hilltop, down the slope to the sea", above({0, 0}, 1.75f), {35, 200, 0}, false},
            {"wading, level with the sea, along the beach", above(east + glm::vec2(3, 0), 0.55f), {5, 0, 0}, false},
            {"low over the shallows, straight down", above(east + glm::vec2(2, 0), 0.7f), {89, 90, 0}, false},
            {"under the sea, towards the island", glm::vec3(0, -1.6f, -45), {0, 0, 0}, true},
            {"under the sea, down to the floor", glm::vec3(-40, -1.0f, 10), {40, 70, 0}, true},
        };
        for (const View& v : views) {
            SCOPED_TRACE(testing::Message() << s.scene << ", " << v.name);
            Look(v.at, v.euler);
            const auto scene = Shoot(true);
            EXPECT_EQ(FloorDrawn(), v.floorDrawn);
            // A pixel or two may fall the other way where a ridge meets the sky.
            EXPECT_LE(Differing(scene, Shoot(false)), 3);
            if (v.floorDrawn) {
                // The floor is really in view there: without it the picture changes.
                reference->SetActive(false);
                ground->SetActive(true);
                floor->SetActive(false);
                gl->renderer().Render(world, gl->width(), gl->height());
                EXPECT_GT(Differing(scene, gl->renderer().ReadPixels(gl->width(), gl->height())), 100);
            }
        }
        world.Destroy(ground);
        world.Destroy(floor);
        world.Destroy(reference);
        world.Step(1.0f / 60.0f);
    }
}

} // namespace
