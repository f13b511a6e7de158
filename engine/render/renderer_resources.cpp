// Renderer resources: programs (with the magenta fallback), mesh uploads, textures and
// overlay registration.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/png_image.h"
#include "engine/render/renderer_local.h"
#include "engine/render/shader_sources.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <utility>

namespace eng {
namespace {
struct OverlayEntry {
    int token;
    Renderer::OverlayPass pass;
};
std::vector<OverlayEntry>& Overlays() {
    static std::vector<OverlayEntry> list;
    return list;
}
int& NextOverlayToken() {
    static int next = 1;
    return next;
}
} // namespace

int Renderer::AddOverlayPass(OverlayPass pass) {
    int token = NextOverlayToken()++;
    Overlays().push_back({token, std::move(pass)});
    return token;
}

void Renderer::RemoveOverlayPass(int token) {
    std::erase_if(Overlays(), [token](const OverlayEntry& e) { return e.token == token; });
}

void RunOverlayPasses(int width, int height) {
    auto copy = Overlays(); // a pass may add or remove passes
    for (auto& e : copy) {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        e.pass(width, height);
    }
}

Renderer::Renderer() : mImpl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer::Impl::~Impl() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [path, t] : textures)
        if (t) glDeleteTextures(1, &t);
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (coloredVbo) glDeleteBuffers(1, &coloredVbo);
    if (coloredVao) glDeleteVertexArrays(1, &coloredVao);
}

bool Renderer::Init() {
    Impl& d = *mImpl;
    for (const ShaderSource& s : ShaderSources::All()) d.BuildProgram(s.name, s.vertex, s.fragment);
    glGenBuffers(1, &d.instanceBuffer);
    glGenVertexArrays(1, &d.coloredVao);
    glGenBuffers(1, &d.coloredVbo);
    glBindVertexArray(d.coloredVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.coloredVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                          reinterpret_cast<void*>(offsetof(ColoredVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                          reinterpret_cast<void*>(offsetof(ColoredVertex, color)));
    glBindVertexArray(0);
    d.skyDome = MeshKit::Sphere(1.0f, 12, 24);
    return d.programs.count("fallback") && d.programs["fallback"]->ok();
}

bool Renderer::ReplaceProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
    return mImpl->BuildProgram(name, vertex, fragment);
}

bool Renderer::ProgramOk(const std::string& name) const {
    auto it = mImpl->programs.find(name);
    return it != mImpl->programs.end() && it->second->ok();
}

const Renderer::Stats& Renderer::stats() const { return mImpl->stats; }

std::vector<unsigned char> Renderer::ReadPixels(int width, int height) const {
    std::vector<unsigned char> raw(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom-up; images run top-down.
    std::vector<unsigned char> out(raw.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    out.data() + static_cast<std::size_t>(y) * row);
    return out;
}

bool Renderer::Impl::BuildProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
    auto p = std::make_unique<GlProgram>();
    std::string error;
    bool ok = p->Build(vertex, fragment, &error);
    if (!ok) Log::Error("shader \"" + name + "\" failed to build, drawing with the magenta fallback: " + error);
    programs[name] = std::move(p);
    return ok;
}

GlProgram* Renderer::Impl::Program(const std::string& name) {
    auto it = programs.find(name);
    if (it != programs.end() && it->second->ok()) return it->second.get();
    return nullptr;
}

GpuMesh* Renderer::Impl::Upload(Mesh& mesh) {
    GpuMesh& g = meshes[mesh.id()];
    g.lastUsedFrame = frame;
    if (g.vao && g.version == mesh.version()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    auto attr = [](GLuint loc, GLint n, std::size_t off) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(off));
    };
    attr(0, 3, offsetof(Vertex, position));
    attr(1, 3, offsetof(Vertex, normal));
    attr(2, 4, offsetof(Vertex, color));
    attr(3, 2, offsetof(Vertex, uv));
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribDivisor(4 + i, 1);
    }
    PointInstances(0); // never leave an enabled array without a buffer
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    g.version = mesh.version();
    return &g;
}

void Renderer::Impl::PointInstances(GLintptr offset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(offset + static_cast<GLintptr>(i * sizeof(glm::vec4))));
}

GLuint Renderer::Impl::Texture(const std::string& path) {
    auto it = textures.find(path);
    if (it != textures.end()) return it->second;
    GLuint tex = 0;
    std::optional<std::string> bytes = Assets::ReadText(path);
    std::string error = "missing";
    std::optional<Image> img;
    if (bytes) img = PngImage::Decode(*bytes, &error);
    if (!img) {
        Log::Error("texture \"" + path + "\" cannot be loaded (" + error + "), drawing with the magenta fallback");
    } else {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img->width, img->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img->rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    textures[path] = tex;
    return tex;
}

void Renderer::Impl::CheckErrors() {
    // A call or enum the context does not have (say a desktop-only one on OpenGL ES)
    // shows here rather than as a wrong picture on someone's phone.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (std::find(reportedErrors.begin(), reportedErrors.end(), e) != reportedErrors.end()) continue;
        reportedErrors.push_back(e);
        const char* what = e == GL_INVALID_ENUM                    ? "invalid enum"
                           : e == GL_INVALID_VALUE                 ? "invalid value"
                           : e == GL_INVALID_OPERATION             ? "invalid operation"
                           : e == GL_INVALID_FRAMEBUFFER_OPERATION ? "invalid framebuffer operation"
                           : e == GL_OUT_OF_MEMORY                 ? "out of memory"
                                                                   : "unknown";
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(e));
        Log::Error(std::string("GL error ") + code + " (" + what + ") during frame " + std::to_string(frame) +
                   " on " + GlContext::Describe() + "; later errors of this kind are not logged");
    }
}

void Renderer::Impl::EvictUnused() {
    // Meshes whose CPU side is gone and that were not drawn for a while leave the GPU.
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.lastUsedFrame + 120 < frame) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
