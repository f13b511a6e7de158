// GL side of the UI: shader, buffers, atlas textures, blending state.
#include "engine/ui/ui_gl_renderer.h"

#include "engine/core/log.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_root.h"

#include <epoxy/gl.h>

#include <map>
#include <string>

namespace eng {
namespace {
// Shader bodies stay in the GLSL ES 3.00 / GLSL 3.30 common subset; the version line is prepended.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

struct Texture {
    GLuint id = 0;
    unsigned version = 0;
};

struct GLState {
    GLuint program = 0, vao = 0, vbo = 0;
    GLint screenLoc = -1, texLoc = -1;
    std::map<int, Texture> textures;
    UIBatcher batcher;
    int drawCalls = 0;
    bool failed = false;
};

GLState& State() {
    static GLState s;
    return s;
}

GLuint Compile(GLenum type, const char* body) {
    const std::string src = std::string("#version 330 core\n") + body;
    const char* p = src.c_str();
    GLuint sh = glCreateShader(type);
    glShaderSource(sh, 1, &p, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(sh, sizeof log, nullptr, log);
        Log::Error(std::string("UI shader: ") + log);
    }
    return sh;
}

bool Init(GLState& s) {
    if (s.program || s.failed) return !s.failed;
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    s.program = glCreateProgram();
    glAttachShader(s.program, vs);
    glAttachShader(s.program, fs);
    glLinkProgram(s.program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(s.program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("UI shader program did not link; the UI is not drawn");
        s.failed = true;
        return false;
    }
    s.screenLoc = glGetUniformLocation(s.program, "uScreen");
    s.texLoc = glGetUniformLocation(s.program, "uTex");
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, color)));
    glBindVertexArray(0);
    return true;
}

void Bind(GLState& s, const Atlas& a) {
    Texture& t = s.textures[a.id()];
    if (!t.id) {
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (a.pixelFormat() == Atlas::format::alpha) {
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, t.id);
    }
    if (t.version != a.version()) {
        t.version = a.version();
        const bool alpha = a.pixelFormat() == Atlas::format::alpha;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, a.width(), a.height(), 0, alpha ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, a.pixels().data());
    }
}
} // namespace

void UIGLRenderer::Draw(int width, int height) {
    GLState& s = State();
    UIRoot::SetScreenPixels(width, height);
    s.batcher.Build();
    s.drawCalls = 0;
    if (s.batcher.batches().empty() || !Init(s)) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.program);
    const glm::vec2 screen = UIRoot::screenSize();
    glUniform2f(s.screenLoc, screen.x, screen.y);
    glUniform1i(s.texLoc, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const auto& verts = s.batcher.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(UIVertex)), verts.data(), GL_STREAM_DRAW);
    for (const UIBatch& b : s.batcher.batches()) {
        Bind(s, *b.atlas);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++s.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

int UIGLRenderer::lastDrawCalls() { return State().drawCalls; }

void UIGLRenderer::Shutdown() {
    GLState& s = State();
    for (auto& [id, t] : s.textures) glDeleteTextures(1, &t.id);
    s.textures.clear();
    if (s.vbo) glDeleteBuffers(1, &s.vbo);
    if (s.vao) glDeleteVertexArrays(1, &s.vao);
    if (s.program) glDeleteProgram(s.program);
    s.vbo = s.vao = s.program = 0;
}

} // namespace eng
