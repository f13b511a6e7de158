// Private state of the GL renderer: programs, GPU copies of meshes, textures and the
// per-frame draw lists.
#pragma once

#include "engine/render/gl_program.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Camera;
class MeshRenderer;

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    unsigned version = 0;
    long lastUsedFrame = 0;
};

// A mesh vertex as the GPU gets it, 24 bytes instead of 48: the position, the normal in
// 10 bits a component, the colour in 8, the texture coordinates as half floats.
struct PackedVertex {
    glm::vec3 position;
    std::uint32_t normal;
    std::uint32_t color;
    std::uint16_t uv[2];

    static PackedVertex From(const Vertex& v);
};
static_assert(sizeof(PackedVertex) == 24);

struct DrawItem {
    const Material* material;
    Mesh* mesh;
    glm::mat4 model;
    float depth; // distance to the camera, for ordering
    // A part of the mesh's indices (a merged distance model's), or the whole when count 0;
    // neighbouring parts of one mesh draw in one call.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct ColoredVertex {
    glm::vec3 position;
    glm::vec4 color;
};

struct FrameLights {
    glm::vec3 sunDir{0.0f, -1.0f, 0.0f};
    glm::vec3 sunColor{0.0f};
    float sunIntensity = 0.0f;
    glm::vec3 ambient{0.4f};
    bool fog = false;
    glm::vec3 fogColor{0.5f};
    float fogDensity = 0.01f;
    glm::vec3 cameraPos{0.0f};
    glm::vec3 horizon{0.7f};
};

struct Renderer::Impl {
    std::map<std::string, std::unique_ptr<GlProgram>> programs;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::string, GLuint> textures; // 0: failed, already logged
    GLuint instanceBuffer = 0;
    GLsizeiptr instanceCapacity = 0;
    GLuint coloredVao = 0, coloredVbo = 0;
    GLsizeiptr coloredCapacity = 0;
    MeshPtr skyDome;
    Stats stats;
    Caps caps;       // in use
    Caps driverCaps; // as the driver offers them
    long frame = 0;
    // The multisampled frame: colour and depth of msaaSize at msaaSamples, or none.
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    // OpenGL ES resolves a multisampled buffer only into one of the very same format, which
    // the window's may not be: there the frame is resolved into this single-sample copy
    // first and copied on from it.
    GLuint resolveFbo = 0, resolveColor = 0;
    int msaaWidth = 0, msaaHeight = 0, msaaSamples = 0;
    bool msaaBroken = false;   // the driver refused it once: drawn straight from then on
    int msaaLoggedWish = 0;    // the sample count last logged as beyond the driver
    bool softwareLogged = false; // the software rasteriser's "no multisampling" said
    std::vector<GLenum> reportedErrors; // each kind of GL error is logged once
    double startSeconds = -1.0;

    std::deque<GLsync> fences; // one per frame in flight, oldest first
    bool fencesLogged = false;

    // This camera's verdict on each merged distance model met: drawn in place of its
    // members, or not.
    std::unordered_map<const LodGroup*, bool> groupFar;

    std::vector<DrawItem> items;
    std::vector<DrawItem> sorted; // scratch of SortItems
    std::vector<glm::mat4> instances;
    std::vector<PackedVertex> packed;         // scratch of Upload
    std::vector<std::uint16_t> shortIndices;  // scratch of Upload
    std::vector<ColoredVertex> colored;
    std::vector<ColoredVertex> additive;

    ~Impl();
    GlProgram* Program(const std::string& name);
    bool BuildProgram(const std::string& name, const std::string& vertex, const std::string& fragment);
    GpuMesh* Upload(Mesh& mesh);
    void PointInstances(GLintptr offset);
    GLuint Texture(const std::string& path);
    void EvictUnused();
    // Samples to draw with for a wish of `wanted` (0: none), logged once per wish the
    // driver cannot meet.
    int FrameSamples(int wanted);
    // Binds the multisampled frame, made or remade at this size; false when the driver
    // refuses it (logged once).
    bool BindMultisampled(int width, int height, int samples);
    void FreeMultisampled();
    // Logs GL errors raised since the last check, the first of each kind only.
    void CheckErrors();

    void RenderCamera(World& world, Camera& cam, int width, int height, float time);
    void SortItems();
    void SetCommonUniforms(GlProgram& p, const FrameLights& l);
    void DrawBatches(std::size_t begin, std::size_t end, const glm::mat4& viewProj, const FrameLights& l, float time);
    void DrawSky(const Material& sky, const glm::mat4& viewRotProj, const FrameLights& l);
    void CollectColored(World& world, Camera& cam, const glm::vec3& camRight, const glm::vec3& camUp);
    void DrawColored(std::vector<ColoredVertex>& verts, const glm::mat4& viewProj, const FrameLights& l, bool add);
};

} // namespace eng
