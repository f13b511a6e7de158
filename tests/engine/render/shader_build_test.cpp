// Every shader builds as GLSL ES 3.00 (glslangValidator) and on the context the test
// process made (desktop GL 3.3 core, or OpenGL ES 3.0 in the ES run); a broken shader or a
// missing texture logs its name and draws magenta, a GL error is logged once per kind.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader_sources.h"
#include "support/log_capture.h"
#include "tests/engine/render/offscreen_gl.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// Puts every shader through two compilers, glslangValidator as a child process and the GL driver
// behind the shared offscreen context, then renders a box to see what is drawn when a shader or
// texture fails. The validator tests go through the shell and judge by exit code alone. The
// drawing tests share one renderer, so a program replaced in one test stays replaced until
// TearDown rebuilds it. Their pixel helpers render a new frame on each call, so a change to a
// material, a program or GL state shows in the next pixel read.
bool HaveValidator() { return std::system("command -v glslangValidator >/dev/null 2>&1") == 0; }

std::string RunValidator(const fs::path& file, int& code) {
    // popen reads standard output only, so standard error is joined to it to get all messages into
    // the failure text.
    std::string cmd = "glslangValidator " + file.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    // pclose waits for the child and returns a wait status, not an exit code: an exit code of 2
    // has to be unpacked with WEXITSTATUS. A failed popen or a child ended by a signal yields -1,
    // which callers see as a failure.
    int status = p ? pclose(p) : -1;
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(ShaderBuildTest, EveryShaderCompilesAsGlslEs300) {
    if (!HaveValidator()) GTEST_SKIP() << "glslangValidator is not on PATH; the GLSL ES 3.00 check is skipped";
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("saltwake_glsl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const eng::ShaderSource& s : eng::ShaderSources::All()) {
        // The validator picks the shader stage from the file extension.
        for (auto [ext, body] : {std::pair{".vert", &s.vertex}, std::pair{".frag", &s.fragment}}) {
            fs::path f = dir / (s.name + ext);
            // The unnamed stream is destroyed at the end of the statement, which flushes and
            // closes the file before the validator opens it.
            std::ofstream(f) << eng::ShaderSources::kEsHeader << *body;
            int code = -1;
            std::string out = RunValidator(f, code);
            EXPECT_EQ(code, 0) << s.name << ext << ":\n" << out;
        }
    }
    // The check itself must catch desktop-only GLSL: an implicit int-to-float conversion.
    fs::path bad = dir / "bad.frag";
    std::ofstream(bad) << eng::ShaderSources::kEsHeader << "out vec4 c; void main() { float x = 1; c = vec4(x); }\n";
    int code = 0;
    RunValidator(bad, code);
    EXPECT_NE(code, 0);
    fs::remove_all(dir);
}

// On the desktop context, and in the ES run on the OpenGL ES 3.0 one, from the same text.
TEST(ShaderBuildTest, EveryShaderBuildsOnTheContextAskedFor) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
    const bool es = eng::SdlBackend::UsesGles(OffscreenGlConfig());
    ASSERT_EQ(eng::GlContext::Es(), es) << eng::GlContext::Describe();
    // Versions are compared as two digits, so 3.0 is 30 and 3.3 is 33.
    EXPECT_GE(eng::GlContext::Version(), es ? 30 : 33);
    for (const eng::ShaderSource& s : eng::ShaderSources::All()) EXPECT_TRUE(gl->renderer().ProgramOk(s.name)) << s.name;
}

class FallbackDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        // Returning from here keeps the test body from running with a null box, but TearDown still
        // runs.
        SKIP_WITHOUT_OFFSCREEN_GL(gl, why);
        eng::RenderSettings::Reset();
        auto* camGo = world.CreateObject("cam");
        // The box reaches from -1 to 1 on each axis, so its near face is 2 units ahead of the
        // camera and covers the centre pixel.
        camGo->transform().SetPosition({0, 0, -3});
        auto* cam = camGo->AddComponent<eng::Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
        box = world.CreateObject("box")->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({2, 2, 2}),
                                                                          std::make_shared<eng::Material>());
        box->material->shader = eng::Material::shading::unlit;
        box->material->color = {0.2f, 0.8f, 0.2f, 1};
    }
    void TearDown() override {
        // gl is null when SetUp found no context.
        if (gl)
            for (const char* name : {"lit", "sky"}) {
                const auto* src = eng::ShaderSources::Find(name);
                // Both programs are rebuilt whichever test ran, since later tests in this process
                // draw with the same renderer.
                gl->renderer().ReplaceProgram(name, src->vertex, src->fragment);
            }
        // Drops the skybox that a test may have set in the global settings.
        eng::RenderSettings::Reset();
    }
    // Centre pixel of a fresh frame.
    std::array<int, 3> Centre() { return Frame(gl->width() / 2, gl->height() / 2); }
    // Pixel (x, y) from the top left of a fresh frame.
    std::array<int, 3> Frame(int x, int y) {
        gl->renderer().Render(world, gl->width(), gl->height());
        auto px = gl->renderer().ReadPixels(gl->width(), gl->height());
        // Four bytes per pixel, row by row: in the 160 by 96 view the centre (80, 48) starts at
        // (48 * 160 + 80) * 4 = 31040.
        std::size_t i = (static_cast<std::size_t>(y) * gl->width() + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::MeshRenderer* box = nullptr;
};

TEST_F(FallbackDrawTest, AWorkingMaterialDrawsItsColour) {
    auto c = Centre();
    // Unlit, so the colour arrives unshaded: 0.2 * 255 = 51 and 0.8 * 255 = 204.
    EXPECT_NEAR(c[0], 51, 3);
    EXPECT_NEAR(c[1], 204, 3);
    EXPECT_NEAR(c[2], 51, 3);
}

TEST_F(FallbackDrawTest, MissingTextureIsLoggedByNameAndDrawsMagenta) {
    LogCapture log;
    box->material->texturePath = "Textures/no_such_texture.png";
    auto c = Centre();
    EXPECT_TRUE(log.Contains("Textures/no_such_texture.png")) << "the log should name the texture";
    // Full magenta also shows that the material's colour is left out: tinted by it, the pixel
    // would be 51, 0, 51.
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 255);
}

TEST_F(FallbackDrawTest, AGlErrorIsLoggedOncePerKind) {
    LogCapture log;
    // GL keeps the error flag until it is queried, so the frame drawn next finds it.
    glEnable(0x1234);  // no such capability: invalid enum
    Centre();
    // The same kind again, which must not add a second line.
    glEnable(0x1234);
    Centre();
    glUseProgram(0);
    glUniform1f(0, 1.0f);  // no program in use: invalid operation
    // Also shows that the renderer binds its own program after the unbinding above.
    auto c = Centre();
    EXPECT_EQ(log.Count("GL error 0x0500 (invalid enum)"), 1);
    EXPECT_EQ(log.Count("GL error 0x0502 (invalid operation)"), 1);
    EXPECT_TRUE(log.Contains(eng::GlContext::Describe())) << "the log should name the context";
    EXPECT_NEAR(c[1], 204, 3) << "the frame itself still draws";
    Centre();
    EXPECT_EQ(log.Count("GL error"), 2) << "a clean frame logs nothing";
}

TEST_F(FallbackDrawTest, BrokenShaderIsLoggedByNameAndDrawsMagenta) {
    LogCapture log;
    // Building fails inside this call, so the log and ProgramOk are checked before a frame is
    // drawn. The box's unlit material is drawn with the "lit" program too, which is why breaking
    // that one turns it magenta.
    EXPECT_FALSE(gl->renderer().ReplaceProgram("lit", "void main() { this is not glsl }", "void main() {}"));
    EXPECT_TRUE(log.Contains("shader \"lit\"")) << "the log should name the shader";
    EXPECT_FALSE(gl->renderer().ProgramOk("lit"));
    auto c = Centre();
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 255);
}

// The sky's fallback is a magenta dome behind everything (drawn at the far depth, which
// OpenGL ES sets through its own call).
TEST_F(FallbackDrawTest, BrokenSkyShaderDrawsAMagentaDomeBehindTheScene) {
    auto sky = std::make_shared<eng::Material>();
    sky->shader = eng::Material::shading::sky;
    // One colour for all three bands makes the expected value independent of where the corner
    // looks: 0.9 * 255 is about 230.
    sky->skyTop = sky->skyHorizon = sky->skyBottom = {0.2f, 0.4f, 0.9f};
    eng::RenderSettings::Get().skybox = sky;
    // Drawn with the working sky first, so the magenta seen later can only come from the replaced
    // program.
    auto corner = Frame(2, 2);
    EXPECT_NEAR(corner[2], 230, 4) << "the working sky shows in the corner";
    LogCapture log;
    EXPECT_FALSE(gl->renderer().ReplaceProgram("sky", "void main() { not glsl }", "void main() {}"));
    EXPECT_TRUE(log.Contains("shader \"sky\""));
    corner = Frame(2, 2);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[1], 0);
    EXPECT_EQ(corner[2], 255);
    auto c = Centre();
    EXPECT_NEAR(c[1], 204, 3) << "the box stays in front of the dome";
    // The message is evaluated only when the check fails, and then the log holds at least one line
    // for back().
    EXPECT_FALSE(log.Contains("GL error")) << log.lines().back();
}

} // namespace
