// Offscreen pictures of the streamed geometry: a line ribbon's length and width, particle
// squares covering or adding up, and a projector decal landing on its receiver (or not,
// when the receiver's layer is masked out). An orthographic camera makes 32 px a metre.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

class StreamedDrawTest : public ::testing::Test {
protected:
    static constexpr float kPxPerMetre = 32.0f;

    void SetUp() override {
        gl = OffscreenGl(&why);
        SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
        eng::RenderSettings::Reset();
        camGo = world.CreateObject("cam");
        camGo->transform().SetPosition({0, 0, -5});
        cam = camGo->AddComponent<eng::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = static_cast<float>(gl->height()) / (2.0f * kPxPerMetre);
        cam->backgroundColor = {0, 0, 0, 1};
    }

    void Frame() {
        gl->renderer().Render(world, gl->width(), gl->height());
        pixels = gl->renderer().ReadPixels(gl->width(), gl->height());
    }
    // Colour at `dx`, `dy` metres right of and above the picture's centre.
    std::array<int, 3> At(float dx, float dy) const {
        const int x = gl->width() / 2 + static_cast<int>(dx * kPxPerMetre);
        const int y = gl->height() / 2 - static_cast<int>(dy * kPxPerMetre);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(gl->width()) + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    eng::ParticleEmitter* Emitter(const glm::vec4& colour, bool additive) {
        auto* e = world.CreateObject("fx")->AddComponent<eng::ParticleEmitter>();
        e->startColor = e->endColor = colour;
        e->startSize = e->endSize = 1.0f;
        e->speed = 0.0f;
        e->additive = additive;
        e->Emit(1); // not simulated: it stays at the origin, one metre square
        return e;
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::GameObject* camGo = nullptr;
    eng::Camera* cam = nullptr;
    std::vector<unsigned char> pixels;
};

using Rgb = std::array<int, 3>;
const Rgb kBlack{0, 0, 0};
const Rgb kGrey{128, 128, 128};

// Colours match within rounding of the blend.
testing::AssertionResult Near(const Rgb& got, const Rgb& want) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 2)
            return testing::AssertionFailure()
                   << "got " << got[0] << "," << got[1] << "," << got[2] << " want " << want[0] << "," << want[1]
                   << "," << want[2];
    return testing::AssertionSuccess();
}

TEST_F(StreamedDrawTest, LineIsARibbonOfItsLengthAndWidth) {
    auto* line = world.CreateObject("rope")->AddComponent<eng::LineRenderer>();
    line->SetPositions({-1, 0, 0}, {1, 0, 0});
    line->width = 0.5f;
    line->color = {1, 0, 0, 1};
    Frame();
    const Rgb red{255, 0, 0};
    EXPECT_TRUE(Near(At(0, 0), red));
    EXPECT_TRUE(Near(At(0.8f, 0.15f), red));
    EXPECT_TRUE(Near(At(-0.8f, -0.15f), red));
    EXPECT_TRUE(Near(At(1.3f, 0), kBlack)) << "past the end";
    EXPECT_TRUE(Near(At(0, 0.4f), kBlack)) << "wider than its width";

    // A camera that does not see the line's layer draws none of it.
    line->gameObject().SetLayer(4);
    cam->cullingMask &= ~(1u << 4);
    Frame();
    EXPECT_TRUE(Near(At(0, 0), kBlack));
}

TEST_F(StreamedDrawTest, ParticlesCoverOrAddUp) {
    struct Case {
        bool additive;
        int emitters;
        int red; // expected red at the centre
    };
    for (const Case c : {Case{false, 1, 102}, Case{false, 2, 102}, Case{true, 1, 102}, Case{true, 2, 204}}) {
        SCOPED_TRACE(testing::Message() << "additive " << c.additive << ", emitters " << c.emitters);
        std::vector<eng::ParticleEmitter*> made;
        for (int i = 0; i < c.emitters; ++i) made.push_back(Emitter({0.4f, 0, 0, 1}, c.additive));
        Frame();
        EXPECT_NEAR(At(0, 0)[0], c.red, 2);
        EXPECT_NEAR(At(0.35f, 0.35f)[0], c.red, 2) << "the square's corner";
        EXPECT_TRUE(Near(At(0.7f, 0), kBlack)) << "past the square";
        for (auto* e : made) e->gameObject().SetActive(false);
    }
}

class ProjectorDrawTest : public StreamedDrawTest {
protected:
    void SetUp() override {
        StreamedDrawTest::SetUp();
        if (!gl) return;
        // Look straight down on a grey slab whose top is at y = 0.5.
        camGo->transform().SetPosition({0, 5, 0});
        camGo->transform().SetLocalEulerAngles({90, 0, 0});
        floor = world.CreateObject("floor");
        floor->transform().SetPosition({0, 0.25f, 0});
        auto mat = std::make_shared<eng::Material>();
        mat->shader = eng::Material::shading::unlit;
        mat->color = {0.5f, 0.5f, 0.5f, 1};
        floor->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({4, 0.5f, 4}), mat);
        floor->SetLayer(3);
        pj = world.CreateObject("footprint")->AddComponent<eng::Projector>();
        pj->transform().SetPosition({0, 2, 0});
        pj->size = {1.0f, 2.0f};
        pj->color = {0, 0, 1, 1};
    }
    eng::GameObject* floor = nullptr;
    eng::Projector* pj = nullptr;
};

TEST_F(ProjectorDrawTest, DecalLandsOnTheReceiverWithItsSize) {
    Frame();
    const Rgb blue{0, 0, 255};
    EXPECT_TRUE(Near(At(0, 0), blue));
    EXPECT_TRUE(Near(At(0.4f, 0.9f), blue)) << "two metres along the projector's forward";
    EXPECT_TRUE(Near(At(-0.4f, -0.9f), blue));
    EXPECT_TRUE(Near(At(0.7f, 0), kGrey)) << "one metre across";
    EXPECT_TRUE(Near(At(0, 1.3f), kGrey));
}

TEST_F(ProjectorDrawTest, MaskedOutReceiverLeavesTheDecalUnderIt) {
    pj->receiverMask = ~(1u << 3);
    Frame();
    // With no receiver the decal drops to the water line, inside the slab.
    EXPECT_TRUE(Near(At(0, 0), kGrey));
}

TEST_F(ProjectorDrawTest, ReceiverOutOfReachLeavesTheDecalUnderIt) {
    pj->distance = 1.0f; // the slab's top is 1.5 below the projector
    Frame();
    EXPECT_TRUE(Near(At(0, 0), kGrey));
}

} // namespace
