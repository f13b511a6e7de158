// Renderer resources: programs (with the magenta fallback), mesh uploads, textures and
// overlay registration.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/png_image.h"
#include "engine/render/renderer_local.h"
#include "engine/render/shader_sources.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace eng {
namespace {
// A registered pass with the token that removes it.
struct OverlayEntry {
    int token;
    Renderer::OverlayPass pass;
};
// Shared by all renderers and built on first use, so a pass can be registered before any Renderer
// exists.
std::vector<OverlayEntry>& Overlays() {
    static std::vector<OverlayEntry> list;
    return list;
}
// Starts at 1 and only counts up, so 0 can serve callers as "no pass" and a token is not handed
// out again after its pass is removed.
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
    // An unknown token, or one removed before, changes nothing.
    std::erase_if(Overlays(), [token](const OverlayEntry& e) { return e.token == token; });
}

// Runs the passes in the order they were added. Because it walks a copy, a pass added meanwhile
// first runs in the next frame, and one removed meanwhile still runs in this one.
void RunOverlayPasses(int width, int height) {
    auto copy = Overlays(); // a pass may add or remove passes
    for (auto& e : copy) {
        // Set again before each pass, because the one before may have changed it.
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        e.pass(width, height);
    }
}

Renderer::Renderer() : mImpl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete: the unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

// Frees GL objects by name, so the context that made them must still be current when the renderer
// goes.
Renderer::Impl::~Impl() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [path, t] : textures)
        if (t) glDeleteTextures(1, &t);
    FreeMultisampled();
    for (GLsync f : fences) glDeleteSync(f);
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (coloredVbo) glDeleteBuffers(1, &coloredVbo);
    if (coloredVao) glDeleteVertexArrays(1, &coloredVao);
}

// Needs a current GL context and must run before the first Render, which uses the instance buffer
// and the dome made here. It succeeds only if the fallback program built; other programs may fail
// later and are then replaced in drawing.
bool Renderer::Init() {
    Impl& d = *mImpl;
    // Programs are built the first time something draws with them; the fallback now, as
    // the one that must work.
    if (const ShaderSource* f = ShaderSources::Find("fallback")) d.BuildProgram(f->name, f->vertex, f->fragment);
    glGenBuffers(1, &d.instanceBuffer);
    glGenVertexArrays(1, &d.coloredVao);
    glGenBuffers(1, &d.coloredVbo);
    glBindVertexArray(d.coloredVao);
    // glVertexAttribPointer records the buffer bound at that moment, so the vertex buffer has to
    // be bound before the two attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, d.coloredVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                          reinterpret_cast<void*>(offsetof(ColoredVertex, position)));
    // Colour sits at location 2, as in the mesh layout of Upload; 1 and 3, the normal and texture
    // coordinates there, stay off.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                          reinterpret_cast<void*>(offsetof(ColoredVertex, color)));
    glBindVertexArray(0);
    d.skyDome = MeshKit::SkyDome(32);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A driver that does not know the query raises an error, which is read as no multisampling.
    d.driverCaps.maxSamples = glGetError() == GL_NO_ERROR ? maxSamples : 0;
    // Sync objects are core from OpenGL 3.2 and OpenGL ES 3.0 on.
    d.driverCaps.fences = epoxy_gl_version() >= (epoxy_is_desktop_gl() ? 32 : 30);
    d.driverCaps.software = GlContext::SoftwareRaster();
    d.caps = d.driverCaps;
    return d.programs.count("fallback") && d.programs["fallback"]->ok();
}

const Renderer::Caps& Renderer::caps() const { return mImpl->caps; }

// Starts again from the driver's own values, so an empty limit lifts an earlier one. A limit can
// only take away: the smaller sample count, fences only if both have them, software if either says
// so.
void Renderer::LimitCaps(const std::optional<Caps>& limit) {
    Impl& d = *mImpl;
    d.caps = d.driverCaps;
    if (limit) {
        d.caps.maxSamples = std::min(d.caps.maxSamples, limit->maxSamples);
        d.caps.fences = d.caps.fences && limit->fences;
        d.caps.software = d.caps.software || limit->software;
    }
    // The logged flags are cleared so that the messages can appear again under the new limits.
    d.msaaLoggedWish = 0;
    d.softwareLogged = false;
    d.fencesLogged = false;
    // EndFrame stops looking at the queue once fences are off, so those still waiting are freed
    // here.
    if (!d.caps.fences) {
        for (GLsync f : d.fences) glDeleteSync(f);
        d.fences.clear();
    }
}

// Keeps the CPU from running more than kFramesInFlight frames ahead of the GPU: each frame leaves
// a fence, and once there are too many the oldest is waited for. Without fences, or when one
// cannot be made, glFinish holds the frame until the GPU is done.
void Renderer::EndFrame() {
    Impl& d = *mImpl;
    GLsync fence = d.caps.fences ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
    if (!fence) {
        if (!d.fencesLogged) {
            d.fencesLogged = true;
            Log::Warning("the GL driver offers no fences; each frame is finished before the next");
        }
        glFinish();
        return;
    }
    glFlush(); // the fence reaches the driver's queue now
    d.fences.push_back(fence);
    while (static_cast<int>(d.fences.size()) > kFramesInFlight) {
        GLsync oldest = d.fences.front();
        d.fences.pop_front();
        // Waits in slices of a second; a driver that reports a failure is not waited on.
        GLenum r = GL_TIMEOUT_EXPIRED;
        // Ten slices at most, so a GPU that hangs holds a frame for about ten seconds and not for
        // ever. Any result other than a timeout ends the loop.
        for (int i = 0; i < 10 && r == GL_TIMEOUT_EXPIRED; ++i) r = glClientWaitSync(oldest, 0, 1000000000ull);
        glDeleteSync(oldest);
    }
}

int Renderer::Impl::FrameSamples(int wanted) {
    // One sample per pixel is the same as none, so the result is either 0 or at least 2.
    if (wanted <= 1 || msaaBroken) return 0;
    if (caps.software) {
        // Read each frame, so a run (or a test) can ask for it at any moment.
        const char* force = std::getenv("SALTWAKE_FORCE_MSAA");
        if (!force || std::string_view(force) != "1") {
            if (!softwareLogged) {
                softwareLogged = true;
                // driverCaps tells a real software driver from one that is only claimed through
                // LimitCaps.
                const std::string name = driverCaps.software ? GlContext::RendererName() : "pretended";
                Log::Info("the GL driver rasterises in software (" + name +
                          "); drawing without multisampling (SALTWAKE_FORCE_MSAA=1 draws with it)");
            }
            return 0;
        }
    }
    // A wish of 8 on a driver that offers 4 draws with 4; a wish of 4 where it offers 1 draws with
    // none. Only the last wish logged is remembered, so a different one that cannot be met is
    // logged in its turn.
    const int got = std::min(wanted, caps.maxSamples);
    if (got != wanted && msaaLoggedWish != wanted) {
        msaaLoggedWish = wanted;
        Log::Warning("the GL driver offers " + std::to_string(caps.maxSamples) + " samples per pixel, not " +
                     std::to_string(wanted) + (got > 1 ? "; drawing with " + std::to_string(got)
                                                       : std::string("; drawing without multisampling")));
    }
    return got > 1 ? got : 0;
}

// Keeps one set of buffers and makes it anew only when the size or the sample count changes. On
// true the multisampled framebuffer is bound; on false the binding is left open and the caller
// must bind its own target.
bool Renderer::Impl::BindMultisampled(int width, int height, int samples) {
    if (msaaFbo && (msaaWidth != width || msaaHeight != height || msaaSamples != samples)) FreeMultisampled();
    if (!msaaFbo) {
        // Errors left over from earlier calls would otherwise look like a refusal of this frame
        // and switch multisampling off for good.
        while (glGetError() != GL_NO_ERROR) {
        } // only this frame's own errors count below
        glGenFramebuffers(1, &msaaFbo);
        glGenRenderbuffers(1, &msaaColor);
        glGenRenderbuffers(1, &msaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
        if (GlContext::Es()) {
            glGenFramebuffers(1, &resolveFbo);
            glGenRenderbuffers(1, &resolveColor);
            glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
            // Noted and not returned at once, so that the check below logs, frees and gives up in
            // one place.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) msaaBroken = true;
            glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        }
        msaaWidth = width;
        msaaHeight = height;
        msaaSamples = samples;
        if (msaaBroken || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE ||
            glGetError() != GL_NO_ERROR) {
            Log::Warning("the GL driver cannot draw a " + std::to_string(samples) +
                         "-sample frame; drawing without multisampling");
            // Leaves all names and sizes at 0. msaaBroken stays set, so FrameSamples returns 0
            // from the next frame on and the driver is not asked again.
            FreeMultisampled();
            msaaBroken = true;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
    return true;
}

void Renderer::Impl::FreeMultisampled() {
    if (msaaFbo) glDeleteFramebuffers(1, &msaaFbo);
    if (msaaColor) glDeleteRenderbuffers(1, &msaaColor);
    if (msaaDepth) glDeleteRenderbuffers(1, &msaaDepth);
    if (resolveFbo) glDeleteFramebuffers(1, &resolveFbo);
    if (resolveColor) glDeleteRenderbuffers(1, &resolveColor);
    // Zeroed names tell BindMultisampled to build anew and make a second call here harmless.
    msaaFbo = msaaColor = msaaDepth = resolveFbo = resolveColor = 0;
    msaaWidth = msaaHeight = msaaSamples = 0;
}

bool Renderer::ReplaceProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
    return mImpl->BuildProgram(name, vertex, fragment);
}

// May build the program on the spot if nothing has drawn with it yet.
bool Renderer::ProgramOk(const std::string& name) const { return mImpl->Program(name) != nullptr; }

const Renderer::Stats& Renderer::stats() const { return mImpl->stats; }

// Reads the framebuffer bound for reading as tightly packed RGBA. The rows are turned over: with a
// height of 3, output row 0 comes from GL row 2.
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
    // Stored even when the build failed: Program then finds the entry and returns null without
    // compiling and logging again at each draw. The program that had this name before is
    // destroyed, so pointers from Program must not be kept across this call.
    programs[name] = std::move(p);
    return ok;
}

// Returns null both for an unknown name and for a program that failed to build; callers then draw
// with a fallback. The first request for a name compiles it.
GlProgram* Renderer::Impl::Program(const std::string& name) {
    auto it = programs.find(name);
    if (it == programs.end()) {
        const ShaderSource* s = ShaderSources::Find(name);
        if (!s) return nullptr;
        BuildProgram(s->name, s->vertex, s->fragment); // logged by name if it fails
        it = programs.find(name);
    }
    return it->second->ok() ? it->second.get() : nullptr;
}

// The layout must match the attributes set in Upload.
PackedVertex PackedVertex::From(const Vertex& v) {
    PackedVertex p;
    p.position = v.position;
    auto ten = [](float f) {
        // Maps -1..1 to -511..511 and keeps the low ten bits in two's complement: 1 becomes 0x1ff,
        // -1 becomes 0x201. A normal of (0, 1, 0) packs to 0x7fc00, with x in the lowest bits and
        // the top two left at 0.
        const int q = static_cast<int>(std::lround(std::clamp(f, -1.0f, 1.0f) * 511.0f));
        return static_cast<std::uint32_t>(q) & 0x3ffu;
    };
    p.normal = ten(v.normal.x) | (ten(v.normal.y) << 10) | (ten(v.normal.z) << 20);
    // Red ends up in the lowest byte, which on a little-endian machine comes first in memory, as
    // the four-byte attribute expects.
    p.color = glm::packUnorm4x8(v.color);
    p.uv[0] = glm::packHalf1x16(v.uv.x);
    p.uv[1] = glm::packHalf1x16(v.uv.y);
    return p;
}

// Returns the GPU copy of a mesh, uploading it only when it is new or its version has moved on.
// Code that edits a mesh must therefore change its version, or the old shape keeps being drawn.
// The pointer stays good while other meshes are added, until EvictUnused drops the entry.
GpuMesh* Renderer::Impl::Upload(Mesh& mesh) {
    GpuMesh& g = meshes[mesh.id()];
    // Marked before the early return, so a mesh that is drawn without changes also counts as in
    // use.
    g.lastUsedFrame = frame;
    if (g.vao && g.version == mesh.version()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    // Bound first because the element buffer and the attribute layout below are recorded in it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    packed.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) packed[i] = PackedVertex::From(mesh.vertices[i]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    // Indices as narrow as the mesh allows.
    g.indexType = mesh.vertices.size() <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (g.indexType == GL_UNSIGNED_SHORT) {
        shortIndices.assign(mesh.indices.begin(), mesh.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
    }
    auto attr = [](GLuint loc, GLint n, GLenum type, GLboolean normalized, std::size_t off) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, type, normalized, sizeof(PackedVertex), reinterpret_cast<void*>(off));
    };
    attr(0, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position));
    attr(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(PackedVertex, normal));
    attr(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, color));
    attr(3, 2, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, uv));
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(4 + i);
        // A divisor of 1 moves on by one matrix per instance instead of per vertex.
        glVertexAttribDivisor(4 + i, 1);
    }
    PointInstances(0); // never leave an enabled array without a buffer
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    g.version = mesh.version();
    return &g;
}

// Aims the model matrix of the bound vertex array at a byte offset in the instance buffer. A mat4
// takes four attributes of 16 bytes each: for item 3 they start at 192, 208, 224 and 240. The
// vertex array must be bound before the call.
void Renderer::Impl::PointInstances(GLintptr offset) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(offset + static_cast<GLintptr>(i * sizeof(glm::vec4))));
}

// Loads on first use and remembers the result by path, a failure as 0. A missing file is thus read
// and logged once, and one that turns up later is not noticed.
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
        // Rows are passed without padding between them.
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
        // Judged by age alone: a mesh last used in frame 100 can go from frame 221 on, and as
        // Render calls this every 60 frames, it goes in frame 240. If it is drawn again, Upload
        // finds no entry and sends it afresh.
        if (it->second.lastUsedFrame + 120 < frame) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // erase returns the next entry; the old iterator is no longer valid.
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
