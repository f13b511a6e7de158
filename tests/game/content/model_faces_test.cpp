// Every model the game draws shows its outside: the structures (in full and from afar), the
// vessels, build mode's border piece, the debris, the tools and food in hand. Drawn
// offscreen from all round above the horizon and from overhead, each looks the same with back faces culled as
// with both sides drawn, so no outside face is lost to culling in the game's frame.
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/content/build_content.h"
#include "game/content/debris_content.h"
#include "game/content/hand_tools_content.h"
#include "game/content/structure_models.h"
#include "game/content/vessel_models.h"
#include "game/core/ids/stct_kinds.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Model {
    std::string name;
    std::function<eng::MeshPtr()> make;
};

void PrintTo(const Model& m, std::ostream* os) { *os << m.name; }

// A template's whole look as one mesh: every renderer under it in the template's frame.
eng::MeshPtr TemplateMesh(const std::string& name) {
    eng::World world;
    eng::GameObject* go = eng::Templates::Build(world, name);
    auto merged = std::make_shared<eng::Mesh>();
    if (!go) return merged;
    const glm::mat4 toRoot = go->transform().worldToLocal();
    for (eng::MeshRenderer* r : go->GetComponentsInChildren<eng::MeshRenderer>())
        if (r->mesh) merged->Append(*r->mesh, toRoot * r->transform().localToWorld());
    merged->RecalculateBounds();
    return merged;
}

std::vector<Model> AllModels() {
    DebrisContent::Register();
    HandToolsContent::Register();
    std::vector<Model> out;
    for (const StctKind& k : StctKinds::All()) {
        const int sid = k.sid;
        if (StructureModels::MeshOf(sid))
            out.push_back({"stct" + std::to_string(sid), [sid] { return StructureModels::MeshOf(sid); }});
        if (StructureModels::FarMeshOf(sid))
            out.push_back({"far" + std::to_string(sid), [sid] { return StructureModels::FarMeshOf(sid); }});
    }
    out.push_back({"DoorLeaf", [] { return StructureModels::DoorLeafMesh(); }});
    for (int level = 1; level <= 3; ++level)
        out.push_back({"vessel" + std::to_string(level), [level] { return VesselModels::MeshOf(level); }});
    out.push_back({"Border", [] { return BuildContent::BorderMesh(); }});
    std::vector<std::string> templates;
    for (const auto& [name, iid] : DebrisContent::Templates()) templates.push_back(name);
    for (const char* t : {DebrisContent::SPECIAL_BOX, HandToolsContent::HOOK, HandToolsContent::HAMMER,
                          HandToolsContent::SPEAR, HandToolsContent::AXE, HandToolsContent::ROD, HandToolsContent::CUP,
                          HandToolsContent::SEA_WATER, HandToolsContent::FISH, HandToolsContent::FLOAT})
        templates.emplace_back(t);
    for (const std::string& t : templates) out.push_back({t, [t] { return TemplateMesh(t); }});
    return out;
}

std::string ModelName(const ::testing::TestParamInfo<Model>& info) {
    std::string n = info.param.name;
    std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return n + "_" + std::to_string(info.index);
}

class ModelFacesTest : public ::testing::TestWithParam<Model> {};

TEST_P(ModelFacesTest, FromTheSidesAndAboveCullingHidesNothing) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
    const eng::MeshPtr mesh = GetParam().make();
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices.empty()) << "the model has triangles";
    eng::RenderSettings::Reset();
    eng::World world;
    eng::GameObject* sun = world.CreateObject("sun");
    sun->transform().SetLocalEulerAngles({50, 30, 0});
    sun->AddComponent<eng::Light>();
    auto culled = std::make_shared<eng::Material>();
    auto both = std::make_shared<eng::Material>(*culled);
    both->doubleSided = true;
    eng::GameObject* shape = world.CreateObject("model");
    shape->transform().SetPosition(-mesh->bounds.center());
    auto* r = shape->AddComponent<eng::MeshRenderer>(mesh, culled);
    eng::GameObject* camGo = world.CreateObject("cam");
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    cam->nearClip = 0.01f;
    const glm::vec3 e = mesh->bounds.extents();
    const float reach = std::max({e.x, e.y, e.z}) * 4.0f;
    // Pieces standing on a floor may leave out their bottoms, and the player's eye is above
    // the deck: the views are from all round at 20 and 45 degrees up, and from overhead.
    const glm::vec3 sides[] = {{1, 0.4f, 0},  {-1, 0.4f, 0}, {0, 0.4f, 1},  {0, 0.4f, -1}, {0, 1, 0.001f},
                               {1, 1.4f, 1}, {-1, 1.4f, -1}, {1, 1.4f, -1}, {-1, 1.4f, 1}};
    int mostCovered = 0;
    for (const glm::vec3& side : sides) {
        SCOPED_TRACE(testing::Message() << "seen from " << side.x << "," << side.y << "," << side.z);
        camGo->transform().SetPosition(glm::normalize(side) * reach);
        camGo->transform().LookAt(glm::vec3(0.0f));
        const auto [covered, differing] = CompareCulling(*gl, world, *r, culled, both);
        EXPECT_GT(covered, 0) << "the model shows in the view";
        mostCovered = std::max(mostCovered, covered);
        // A face culled by mistake shows the inside (or nothing) over its whole area; a
        // pixel or two along an outline may round either way.
        EXPECT_LE(differing, 2 + covered / 100) << "pixels where culling hid an outside face";
    }
    EXPECT_GT(mostCovered, 40) << "the model fills part of the view from some side";
}

INSTANTIATE_TEST_SUITE_P(Models, ModelFacesTest, ::testing::ValuesIn(AllModels()), ModelName);

} // namespace
