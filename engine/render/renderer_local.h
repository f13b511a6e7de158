// Private state of the GL renderer: programs, GPU copies of meshes, textures and the
// per-frame draw lists.
#pragma once

#include "engine/render/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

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
    unsigned version = 0;
    long lastUsedFrame = 0;
};

struct DrawItem {
    const Material* material;
    Mesh* mesh;
    glm::mat4 model;
    float depth; // distance to the camera, for ordering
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
    long frame = 0;
    std::vector<GLenum> reportedErrors; // each kind of GL error is logged once
    double startSeconds = -1.0;

    std::vector<DrawItem> items;
    std::vector<DrawItem> sorted; // scratch of SortItems
    std::vector<glm::mat4> instances;
    std::vector<ColoredVertex> colored;
    std::vector<ColoredVertex> additive;

    ~Impl();
    GlProgram* Program(const std::string& name);
    bool BuildProgram(const std::string& name, const std::string& vertex, const std::string& fragment);
    GpuMesh* Upload(Mesh& mesh);
    void PointInstances(GLintptr offset);
    GLuint Texture(const std::string& path);
    void EvictUnused();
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
