// Mesh parts: a mesh split into index ranges draws only the parts in view, and the
// picture is the very one the whole mesh draws, from every side; the sea disc comes in
// such parts that together hold each of its triangles once.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(MeshPartsTest, TheSeaDiscsPartsHoldEveryTriangleOnceWithinTheirBounds) {
    const eng::MeshPtr m = eng::MeshKit::SeaDisc(1800.0f, 0.6f, 56, 72, 160.0f, 8);
    ASSERT_GT(m->parts.size(), 8u);
    std::uint32_t next = 0;
    for (const eng::MeshPart& p : m->parts) {
        EXPECT_EQ(p.firstIndex, next) << "parts follow one another";
        next = p.firstIndex + p.indexCount;
        for (std::uint32_t i = p.firstIndex; i < next; ++i) {
            const glm::vec3 v = m->vertices[m->indices[i]].position;
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(v, p.bounds.min)) && glm::all(glm::lessThanEqual(v, p.bounds.max)))
                << "index " << i << " outside its part's bounds";
        }
        // The waves move the surface up and down: the bounds leave room for them.
        EXPECT_GE(p.bounds.max.y, 1.0f);
        EXPECT_LE(p.bounds.min.y, -1.0f);
    }
    EXPECT_EQ(next, m->indices.size());
}

TEST(MeshPartsTest, OnlyThePartsInViewDrawAndThePictureIsTheWholeMeshs) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
    eng::RenderSettings::Reset();
    eng::World world;
    auto* cam = world.CreateObject("cam")->AddComponent<eng::Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    cam->transform().SetPosition({3.0f, 1.6f, -2.0f});
    auto mat = std::make_shared<eng::Material>();
    mat->shader = eng::Material::shading::unlit;
    mat->vertexColor = true;
    // A disc whose triangles each have their own colour, so a lost one shows.
    const eng::MeshPtr parted = eng::MeshKit::SeaDisc(300.0f, 0.6f, 30, 48, 40.0f, 4);
    auto flat = std::make_shared<eng::Mesh>();
    for (std::size_t t = 0; t < parted->indices.size(); t += 3) {
        const float k = static_cast<float>(t / 3);
        const glm::vec4 c{std::fmod(k * 0.37f, 1.0f), std::fmod(k * 0.61f, 1.0f), std::fmod(k * 0.13f, 1.0f), 1.0f};
        flat->AddFlatTriangle(parted->vertices[parted->indices[t]].position,
                              parted->vertices[parted->indices[t + 1]].position,
                              parted->vertices[parted->indices[t + 2]].position, c);
    }
    flat->RecalculateBounds();
    auto whole = std::make_shared<eng::Mesh>(*flat);
    flat->parts = parted->parts; // the same triangles in the same order: the same ranges
    auto* r = world.CreateObject("disc")->AddComponent<eng::MeshRenderer>(flat, mat);
    r->alwaysVisible = true;
    for (float yaw : {0.0f, 70.0f, 135.0f, 200.0f, 290.0f}) {
        SCOPED_TRACE(yaw);
        cam->transform().SetLocalEulerAngles({25.0f, yaw, 0.0f});
        r->mesh = flat;
        gl->renderer().Render(world, gl->width(), gl->height());
        const std::vector<unsigned char> withParts = gl->renderer().ReadPixels(gl->width(), gl->height());
        const int culled = gl->renderer().stats().culledParts;
        const long drawn = gl->renderer().stats().triangles;
        r->mesh = whole;
        gl->renderer().Render(world, gl->width(), gl->height());
        const std::vector<unsigned char> all = gl->renderer().ReadPixels(gl->width(), gl->height());
        EXPECT_GT(culled, 0) << "the parts behind the camera are left out";
        EXPECT_LT(drawn, gl->renderer().stats().triangles);
        EXPECT_TRUE(withParts == all) << "every part in view drawn";
        EXPECT_GT(std::count_if(all.begin(), all.end(), [](unsigned char c) { return c > 0; }), 1000);
    }
}

} // namespace
