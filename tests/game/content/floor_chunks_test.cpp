// The merged far floor: a raft's tiles grouped in chunks draw (far away, near by, and
// half and half) the same picture as each tile on its own, with far fewer triangles and
// draws; a hole stays a hole and a removed tile leaves its chunk at the next frame.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/content/floor_chunks.h"
#include "game/content/raft_scene_content.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class FloorChunksTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
        eng::RenderSettings::Reset();
        RaftSceneContent::BuildSun(world);
        root = world.CreateObject("Raft");
        chunks = root->AddComponent<FloorChunks>();
        // Ten by ten tiles, cells 12..31 in both directions (centres -19.5..-1.5), less the
        // one at cell (20, 20).
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                if (!(i == 4 && j == 4)) tiles.push_back(RaftSceneContent::BuildFloorTile(world, 12 + 2 * i, 12 + 2 * j, root));
        camGo = world.CreateObject("cam");
        cam = camGo->AddComponent<eng::Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
        world.Step(1.0f / 60.0f);
    }

    std::vector<unsigned char> Picture() {
        gl->renderer().Render(world, gl->width(), gl->height());
        return gl->renderer().ReadPixels(gl->width(), gl->height());
    }
    // The same view with every tile on its own.
    std::vector<unsigned char> PictureUnmerged() {
        chunks->SetEnabled(false);
        for (eng::GameObject* t : tiles) t->GetComponent<eng::MeshRenderer>()->lodGroup.reset();
        std::vector<unsigned char> px = Picture();
        chunks->SetEnabled(true);
        chunks->Rebuild();
        return px;
    }
    // Pixels that differ by more than a rounding step.
    static int Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(a[i + c]) - int(b[i + c])) > 2) {
                    ++n;
                    break;
                }
        return n;
    }
    void LookFrom(const glm::vec3& eye, const glm::vec3& at) {
        camGo->transform().SetPosition(eye);
        camGo->transform().LookAt(at);
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::GameObject* root = nullptr;
    FloorChunks* chunks = nullptr;
    std::vector<eng::GameObject*> tiles;
    eng::GameObject* camGo = nullptr;
    eng::Camera* cam = nullptr;
};

TEST_F(FloorChunksTest, TilesGroupInChunksOfFourByFourSharingOneMesh) {
    ASSERT_EQ(chunks->chunks().size(), 9u) << "4 + 4 + 2 tiles each way";
    const eng::MeshPtr shared = chunks->chunks().front()->mesh;
    std::uint32_t next = 0;
    for (const eng::LodGroupPtr& c : chunks->chunks()) {
        EXPECT_EQ(c->mesh, shared);
        EXPECT_EQ(c->firstIndex, next) << "ranges follow each other";
        EXPECT_GT(c->indexCount, 0u);
        next = c->firstIndex + c->indexCount;
    }
    EXPECT_EQ(next, shared->indices.size());
    for (eng::GameObject* t : tiles) EXPECT_NE(t->GetComponent<eng::MeshRenderer>()->lodGroup, nullptr);
    // Strips along the runs and boards only around the edges and the hole: far fewer
    // triangles than 99 far tiles.
    const std::size_t alone = 99 * RaftSceneContent::FloorTileFarMesh()->triangleCount();
    EXPECT_LT(shared->triangleCount() * 3, alone);
}

TEST_F(FloorChunksTest, FarNearAndHalfwayTheMergedFloorLooksTheSame) {
    enum class seen { merged, mixed, alone };
    struct View {
        const char* what;
        glm::vec3 eye, at;
        seen how;
    };
    // The raft spans -20.5..-0.5 in x and z.
    for (const View& v : {View{"far away", {-10.5f, 60, -75}, {-10.5f, 0, -10.5f}, seen::merged},
                          View{"from past its corner", {-30, 3, -30}, {-5, 0, -5}, seen::mixed},
                          View{"overhead, close", {-10.5f, 6, -10.5f}, {-10.5f, 0, -10.4f}, seen::alone}}) {
        SCOPED_TRACE(v.what);
        LookFrom(v.eye, v.at);
        const std::vector<unsigned char> merged = Picture();
        const auto s = gl->renderer().stats();
        const int alone = s.visibleRenderers - s.farGroups; // tiles drawn on their own
        switch (v.how) {
        case seen::merged:
            EXPECT_EQ(s.groupedRenderers, 99);
            EXPECT_EQ(alone, 0);
            EXPECT_GT(s.farGroups, 0);
            EXPECT_LT(s.drawCalls, 9) << "neighbouring chunks in one call";
            break;
        case seen::mixed:
            EXPECT_GT(s.groupedRenderers, 0);
            EXPECT_GT(alone, 0);
            EXPECT_LE(s.groupedRenderers + alone, 99) << "no tile drawn twice";
            break;
        case seen::alone:
            EXPECT_EQ(s.groupedRenderers, 0);
            EXPECT_EQ(s.farGroups, 0);
            break;
        }
        EXPECT_LE(Differing(merged, PictureUnmerged()), static_cast<int>(merged.size() / 4 / 500))
            << "pixels that changed";
    }
}

TEST_F(FloorChunksTest, AHoleStaysAndARemovedTileLeavesItsChunk) {
    // Straight above the hole at cell (20, 20), far enough for the chunks to merge: the
    // background shows through it.
    cam->fieldOfView = 20.0f;
    auto centreAt = [&](float x, float z) {
        LookFrom({x + 0.001f, 120, z}, {x, 0, z});
        const std::vector<unsigned char> px = Picture();
        const std::size_t i = (static_cast<std::size_t>(gl->height() / 2) * gl->width() + gl->width() / 2) * 4;
        return px[i] + px[i + 1] + px[i + 2];
    };
    EXPECT_EQ(centreAt(-11.5f, -11.5f), 0);
    EXPECT_GT(gl->renderer().stats().farGroups, 0);
    // The tile at cell (22, 20), next to the hole: there, then removed and gone from the
    // merged picture once a frame has passed.
    EXPECT_GT(centreAt(-9.5f, -11.5f), 0);
    eng::GameObject* next = tiles[5 * 10 + 4 - 1]; // i = 5, j = 4: one index less past the hole
    ASSERT_EQ(next->transform().position(), glm::vec3(-9.5f, 0, -11.5f));
    world.Destroy(next);
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(centreAt(-9.5f, -11.5f), 0);
    EXPECT_GT(gl->renderer().stats().farGroups, 0);
}

} // namespace
