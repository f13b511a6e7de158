// The GPU's copy of a mesh: vertices packed to 24 bytes keep their normals, colours and
// texture coordinates to within the packing's step (signs included), and a mesh past the
// reach of 16-bit indices still draws its last triangles.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer_local.h"
#include "tests/engine/render/offscreen_gl.h"

#include <glm/gtc/packing.hpp>
#include <gtest/gtest.h>

namespace {

// GL's reading of a signed normalised 10-bit field.
float Snorm10(std::uint32_t bits) {
    int v = static_cast<int>(bits & 0x3ffu);
    if (v >= 512) v -= 1024;
    return std::max(static_cast<float>(v) / 511.0f, -1.0f);
}

TEST(PackedVertexTest, KeepsNormalsColoursAndUvToTheirStep) {
    const glm::vec3 normals[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0.6f, -0.48f, 0.64f}};
    for (const glm::vec3& n : normals) {
        SCOPED_TRACE(testing::Message() << n.x << "," << n.y << "," << n.z);
        eng::Vertex v;
        v.position = {1.5f, -2.25f, 1000.125f};
        v.normal = n;
        v.color = {0.62f, 0.44f, 0.26f, 1.0f};
        v.uv = {0.25f, 1.0f};
        const eng::PackedVertex p = eng::PackedVertex::From(v);
        EXPECT_EQ(p.position, v.position);
        EXPECT_NEAR(Snorm10(p.normal), n.x, 1.0f / 511.0f);
        EXPECT_NEAR(Snorm10(p.normal >> 10), n.y, 1.0f / 511.0f);
        EXPECT_NEAR(Snorm10(p.normal >> 20), n.z, 1.0f / 511.0f);
        const glm::vec4 c = glm::unpackUnorm4x8(p.color);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], v.color[i], 0.5f / 255.0f);
        EXPECT_FLOAT_EQ(glm::unpackHalf1x16(p.uv[0]), 0.25f);
        EXPECT_FLOAT_EQ(glm::unpackHalf1x16(p.uv[1]), 1.0f);
    }
}

TEST(PackedVertexTest, AMeshPastSixteenBitIndicesDrawsItsLastTriangles) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    eng::RenderSettings::Reset();
    eng::World world;
    world.CreateObject("cam")->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
    // 70,000 vertices of specks out of sight, then a quad in the middle of the view.
    auto mesh = std::make_shared<eng::Mesh>();
    while (mesh->vertices.size() < 70000)
        mesh->AddFlatTriangle({-50, 50, 0}, {-50, 50.01f, 0}, {-49.99f, 50, 0}, {0, 0, 0, 1});
    mesh->AddFlatQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {0, 1, 0, 1});
    mesh->RecalculateBounds();
    auto mat = std::make_shared<eng::Material>();
    mat->shader = eng::Material::shading::unlit;
    eng::GameObject* g = world.CreateObject("big");
    g->transform().SetPosition({0, 0, 4});
    g->AddComponent<eng::MeshRenderer>(mesh, mat);
    gl->renderer().Render(world, gl->width(), gl->height());
    const auto px = gl->renderer().ReadPixels(gl->width(), gl->height());
    const std::size_t centre = (static_cast<std::size_t>(gl->height() / 2) * gl->width() + gl->width() / 2) * 4;
    EXPECT_EQ(px[centre + 1], 255);
}

} // namespace
