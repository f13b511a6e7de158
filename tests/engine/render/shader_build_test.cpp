// Every shader builds as GLSL ES 3.00 (glslangValidator) and on the desktop GL 3.3 core
// context; a broken shader or a missing texture logs its name and draws magenta.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader_sources.h"
#include "support/log_capture.h"
#include "tests/engine/render/offscreen_gl.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

bool HaveValidator() { return std::system("command -v glslangValidator >/dev/null 2>&1") == 0; }

std::string RunValidator(const fs::path& file, int& code) {
    std::string cmd = "glslangValidator " + file.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    int status = p ? pclose(p) : -1;
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(ShaderBuildTest, EveryShaderCompilesAsGlslEs300) {
    if (!HaveValidator()) GTEST_SKIP() << "glslangValidator is not on PATH; the GLSL ES 3.00 check is skipped";
    fs::path dir = fs::temp_directory_path() / ("saltwake_glsl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const eng::ShaderSource& s : eng::ShaderSources::All()) {
        for (auto [ext, body] : {std::pair{".vert", &s.vertex}, std::pair{".frag", &s.fragment}}) {
            fs::path f = dir / (s.name + ext);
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

TEST(ShaderBuildTest, EveryShaderBuildsOnTheDesktopContext) {
    std::string why;
    eng::SdlBackend* gl = OffscreenGl(&why);
    if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
    for (const eng::ShaderSource& s : eng::ShaderSources::All()) EXPECT_TRUE(gl->renderer().ProgramOk(s.name)) << s.name;
}

class FallbackDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = OffscreenGl(&why);
        if (!gl) GTEST_SKIP() << "no offscreen GL 3.3 context here: " << why;
        eng::RenderSettings::Reset();
        auto* camGo = world.CreateObject("cam");
        camGo->transform().SetPosition({0, 0, -3});
        auto* cam = camGo->AddComponent<eng::Camera>();
        cam->backgroundColor = {0, 0, 0, 1};
        box = world.CreateObject("box")->AddComponent<eng::MeshRenderer>(eng::MeshKit::Box({2, 2, 2}),
                                                                          std::make_shared<eng::Material>());
        box->material->shader = eng::Material::shading::unlit;
        box->material->color = {0.2f, 0.8f, 0.2f, 1};
    }
    void TearDown() override {
        if (gl) {
            const auto* src = eng::ShaderSources::Find("lit");
            gl->renderer().ReplaceProgram("lit", src->vertex, src->fragment);
        }
    }
    // Centre pixel of a fresh frame.
    std::array<int, 3> Centre() {
        gl->renderer().Render(world, gl->width(), gl->height());
        auto px = gl->renderer().ReadPixels(gl->width(), gl->height());
        std::size_t i = (static_cast<std::size_t>(gl->height() / 2) * gl->width() + gl->width() / 2) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::string why;
    eng::SdlBackend* gl = nullptr;
    eng::World world;
    eng::MeshRenderer* box = nullptr;
};

TEST_F(FallbackDrawTest, AWorkingMaterialDrawsItsColour) {
    auto c = Centre();
    EXPECT_NEAR(c[0], 51, 3);
    EXPECT_NEAR(c[1], 204, 3);
    EXPECT_NEAR(c[2], 51, 3);
}

TEST_F(FallbackDrawTest, MissingTextureIsLoggedByNameAndDrawsMagenta) {
    LogCapture log;
    box->material->texturePath = "Textures/no_such_texture.png";
    auto c = Centre();
    EXPECT_TRUE(log.Contains("Textures/no_such_texture.png")) << "the log should name the texture";
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 255);
}

TEST_F(FallbackDrawTest, BrokenShaderIsLoggedByNameAndDrawsMagenta) {
    LogCapture log;
    EXPECT_FALSE(gl->renderer().ReplaceProgram("lit", "void main() { this is not glsl }", "void main() {}"));
    EXPECT_TRUE(log.Contains("shader \"lit\"")) << "the log should name the shader";
    EXPECT_FALSE(gl->renderer().ProgramOk("lit"));
    auto c = Centre();
    EXPECT_EQ(c[0], 255);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 255);
}

} // namespace
