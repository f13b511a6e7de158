// Mesh kit shapes: closed, and every face winds and points away from the shape's centre
// (so back-face culling keeps the outside and the sun lights it), and the sea disc faces up and keeps
// its dense middle when the still water beyond `flatFrom` is one annulus. Drawn offscreen from every
// side, each shape looks the same with back faces culled as with none culled: no outside face is lost.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Shape {
    std::string name;
    std::function<eng::MeshPtr()> make;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class MeshKitNormalsTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshKitNormalsTest, EveryFaceWindsAndPointsOutward) {
    const eng::MeshPtr m = GetParam().make();
    ASSERT_FALSE(m->indices.empty());
    ASSERT_EQ(m->indices.size() % 3, 0u);
    const glm::vec3 centre = m->bounds.center();
    int inward = 0, mislit = 0, degenerate = 0;
    glm::vec3 vectorArea(0.0f);
    float area = 0.0f;
    for (std::size_t t = 0; t < m->indices.size(); t += 3) {
        const eng::Vertex& a = m->vertices[m->indices[t]];
        const eng::Vertex& b = m->vertices[m->indices[t + 1]];
        const eng::Vertex& c = m->vertices[m->indices[t + 2]];
        glm::vec3 wound = glm::cross(b.position - a.position, c.position - a.position);
        vectorArea += wound;
        area += glm::length(wound);
        if (glm::length(wound) < 1e-9f) {
            ++degenerate; // a triangle with no area leaves a hole where a face should be
            continue;
        }
        wound = glm::normalize(wound);
        const glm::vec3 mid = (a.position + b.position + c.position) / 3.0f;
        if (glm::dot(wound, mid - centre) <= 0.0f) ++inward;
        for (const eng::Vertex* v : {&a, &b, &c})
            if (glm::dot(v->normal, wound) < 0.99f) ++mislit;
    }
    EXPECT_EQ(inward, 0) << "triangles winding towards the centre";
    EXPECT_EQ(mislit, 0) << "vertex normals that disagree with the winding";
    EXPECT_EQ(degenerate, 0);
    // A closed surface's face areas cancel out; an open side or a missing cap does not.
    EXPECT_LT(glm::length(vectorArea), 1e-4f * area) << "the shape is not closed";
}

std::vector<Shape> AllShapes() {
    return {Shape{"Box", [] { return eng::MeshKit::Box({1.6f, 1.0f, 0.9f}); }},
            Shape{"BevelledPlank", [] { return eng::MeshKit::BevelledPlank({0.6f, 0.14f, 2.0f}, 0.04f); }},
            Shape{"Cylinder", [] { return eng::MeshKit::Cylinder(0.4f, 0.9f, 10); }},
            Shape{"Cone", [] { return eng::MeshKit::Cone(0.6f, 1.2f, 7); }},
            Shape{"Sphere", [] { return eng::MeshKit::Sphere(0.35f, 6, 10); }},
            Shape{"Extrusion", [] {
                      return eng::MeshKit::Extrusion({{0, 0}, {1, 0}, {1, 0.6f}, {0.5f, 1.0f}, {0, 0.6f}}, 0.8f);
                  }}};
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shapes, MeshKitNormalsTest, ::testing::ValuesIn(AllShapes()), ShapeName);

class MeshKitCullingTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshKitCullingTest, EverySideLooksTheSameWithBackFacesCulled) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    eng::RenderSettings::Reset();
    eng::World world;
    eng::GameObject* sun = world.CreateObject("sun");
    sun->transform().SetLocalEulerAngles({50, 30, 0});
    sun->AddComponent<eng::Light>();
    const eng::MeshPtr mesh = GetParam().make();
    auto culled = std::make_shared<eng::Material>();
    auto open = std::make_shared<eng::Material>(*culled);
    open->doubleSided = true;
    eng::GameObject* shape = world.CreateObject("shape");
    // Centred on the origin whatever the shape's own origin is.
    shape->transform().SetPosition(-mesh->bounds.center());
    auto* r = shape->AddComponent<eng::MeshRenderer>(mesh, culled);
    eng::GameObject* camGo = world.CreateObject("cam");
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    const glm::vec3 e = mesh->bounds.extents();
    const float reach = std::max({e.x, e.y, e.z}) * 4.0f;
    // From the six sides and four corners above and below.
    const glm::vec3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0.001f}, {0, -1, 0.001f}, {0, 0, 1}, {0, 0, -1},
                               {1, 1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, 1}};
    for (const glm::vec3& side : sides) {
        SCOPED_TRACE(testing::Message() << "seen from " << side.x << "," << side.y << "," << side.z);
        camGo->transform().SetPosition(glm::normalize(side) * reach);
        camGo->transform().LookAt(glm::vec3(0.0f));
        const auto [covered, differing] = CompareCulling(*gl, world, *r, culled, open);
        EXPECT_GT(covered, 40) << "the shape fills part of the view";
        // A face culled by mistake shows the inside (or nothing) over its whole area; a
        // pixel or two along the outline may round either way.
        EXPECT_LE(differing, 2 + covered / 200) << "pixels where culling hid an outside face";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshKitCullingTest, ::testing::ValuesIn(AllShapes()), ShapeName);

std::vector<float> RingRadii(const eng::Mesh& m) {
    std::vector<float> radii;
    for (const eng::Vertex& v : m.vertices) {
        float r = glm::length(glm::vec2(v.position.x, v.position.z));
        if (r > 0.0f && (radii.empty() || std::abs(radii.back() - r) > 1e-3f * r)) radii.push_back(r);
    }
    return radii;
}

TEST(SeaDiscTest, FacesUpAndReachesTheRim) {
    for (float flatFrom : {1e30f, 160.0f}) {
        SCOPED_TRACE(flatFrom);
        const eng::MeshPtr m = eng::MeshKit::SeaDisc(1800.0f, 0.6f, 56, 72, flatFrom);
        for (std::size_t t = 0; t < m->indices.size(); t += 3) {
            const glm::vec3 a = m->vertices[m->indices[t]].position, b = m->vertices[m->indices[t + 1]].position,
                            c = m->vertices[m->indices[t + 2]].position;
            ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down";
        }
        EXPECT_NEAR(m->bounds.max.x, 1800.0f, 0.5f);
        EXPECT_NEAR(m->bounds.min.z, -1800.0f, 1.0f);
        EXPECT_NEAR(RingRadii(*m).front(), 0.6f, 1e-4f);
    }
}

TEST(SeaDiscTest, StillWaterIsOneAnnulusAndTheWavingPartIsUnchanged) {
    const eng::MeshPtr full = eng::MeshKit::SeaDisc(1800.0f, 0.6f, 56, 72);
    const eng::MeshPtr flat = eng::MeshKit::SeaDisc(1800.0f, 0.6f, 56, 72, 160.0f);
    const std::vector<float> a = RingRadii(*full), b = RingRadii(*flat);
    ASSERT_EQ(a.size(), 56u);
    ASSERT_LT(b.size(), a.size());
    // Every ring up to the first one at or past 160 m stays where it was, then the rim.
    std::size_t k = 0;
    while (a[k] < 160.0f) {
        EXPECT_FLOAT_EQ(b[k], a[k]);
        ++k;
    }
    ASSERT_EQ(b.size(), k + 2);
    EXPECT_FLOAT_EQ(b[k], a[k]);
    EXPECT_FLOAT_EQ(b.back(), 1800.0f);
    EXPECT_EQ(flat->indices.size(), 72u * 3u + (b.size() - 1) * 72u * 6u);
}

TEST(SeaDiscTest, TheStillAnnulusSplitsInEvenProportion) {
    const std::vector<float> one = RingRadii(*eng::MeshKit::SeaDisc(1800.0f, 0.6f, 56, 72, 160.0f));
    const std::vector<float> split = RingRadii(*eng::MeshKit::SeaDisc(1800.0f, 0.6f, 56, 72, 160.0f, 6));
    ASSERT_EQ(split.size(), one.size() + 5);
    // The waving part as before, then six rings out to the rim, each the same ratio out.
    const std::size_t still = one.size() - 2; // the first ring at or past 160 m
    for (std::size_t k = 0; k <= still; ++k) EXPECT_FLOAT_EQ(split[k], one[k]);
    const float ratio = std::pow(1800.0f / one[still], 1.0f / 6.0f);
    for (std::size_t k = still + 1; k < split.size(); ++k) EXPECT_NEAR(split[k] / split[k - 1], ratio, 1e-3f) << k;
    EXPECT_FLOAT_EQ(split.back(), 1800.0f);
}

} // namespace
