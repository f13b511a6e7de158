// GL side of the UI: shader, buffers, atlas textures, blending state.
#include "engine/ui/ui_gl_renderer.h"

#include "engine/core/log.h"
#include "engine/render/gl_program.h"
#include "engine/render/shader_sources.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_root.h"

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>

namespace eng {
namespace {
// Draws the batched UI with OpenGL over whatever is already in the frame. Draw has the batcher
// collect the triangles, sets up the shader and buffers through Init the first time there is
// something to show, then binds an atlas and issues one call per batch. Bind keeps a texture per
// atlas id and uploads it again when the atlas version moves. The state lives in one GLState, and
// Shutdown must run while the GL context is current.
struct Texture {
    GLuint id = 0;
    unsigned version = 0;
};

struct GLState {
    std::unique_ptr<GlProgram> program;
    GLuint vao = 0, vbo = 0;
    std::map<int, Texture> textures;
    UIBatcher batcher;
    int drawCalls = 0;
    bool failed = false;
};

// Never destroyed: a backend held in a static (a test's or a benchmark's shared context) is
// torn down among the static destructors, after a function-local GLState made at the first
// draw would already be gone, and Shutdown would walk a destroyed texture map. The GL
// objects themselves are freed by Shutdown while the context lives.
GLState& State() {
    static GLState* s = new GLState;
    return *s;
}

bool Init(GLState& s) {
    // A failed build is remembered, so the error is logged once and later frames skip the UI
    // without trying again.
    if (s.program || s.failed) return !s.failed;
    const ShaderSource* src = ShaderSources::Find("ui");
    auto program = std::make_unique<GlProgram>();
    std::string error = "no \"ui\" shader source";
    // With no source the test stops before Build, and the message set above is the one logged.
    if (!src || !program->Build(src->vertex, src->fragment, &error)) {
        Log::Error("shader \"ui\" failed to build; the UI is not drawn: " + error);
        s.failed = true;
        return false;
    }
    s.program = std::move(program);
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: the four colour bytes reach the shader as 0 to 1, so 255 becomes 1.0 and 51
    // becomes 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, color)));
    glBindVertexArray(0);
    return true;
}

void Bind(GLState& s, const Atlas& a) {
    // An atlas not seen before gets an entry with id 0, which marks a texture still to be created.
    Texture& t = s.textures[a.id()];
    if (!t.id) {
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (a.pixelFormat() == Atlas::format::alpha) {
            // White with the coverage as alpha. Channel by channel: OpenGL ES has no
            // GL_TEXTURE_SWIZZLE_RGBA.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, t.id);
    }
    if (t.version != a.version()) {
        t.version = a.version();
        const bool alpha = a.pixelFormat() == Atlas::format::alpha;
        // Rows are tightly packed. The default alignment of 4 would read a one-byte-per-pixel row
        // of 510 as 512 and skew the image.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, a.width(), a.height(), 0, alpha ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, a.pixels().data());
    }
}
} // namespace

void UIGLRenderer::Draw(int width, int height) {
    GLState& s = State();
    // The screen size goes in before Build, so the batches are made for the size being drawn.
    UIRoot::SetScreenPixels(width, height);
    s.batcher.Build();
    // Reset before the early return, so lastDrawCalls gives 0 when nothing is drawn.
    s.drawCalls = 0;
    if (s.batcher.batches().empty() || !Init(s)) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses its own source factor: 0.5 over an empty target stores 0.5, where GL_SRC_ALPHA
    // would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    s.program->Use();
    const glm::vec2 screen = UIRoot::screenSize();
    s.program->Set("uScreen", screen);
    s.program->Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const auto& verts = s.batcher.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(UIVertex)), verts.data(), GL_STREAM_DRAW);
    // With depth testing off, later batches cover earlier ones, so their order is the stacking
    // order.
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
    s.program.reset();
    // After a setup that succeeded, zeroed handles and an empty program let a later Draw set
    // everything up again.
    s.vbo = s.vao = 0;
}

} // namespace eng
