// Triangle mesh data on the CPU: flat-shaded vertices (position, normal, colour, uv),
// indices and local bounds. Plain data, usable headless; the GL renderer uploads a copy
// the first time it draws the mesh and again whenever `version` changes, packed to 24
// bytes a vertex (normals in 10 bits a component, colours in 8, uv as half floats).
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    // The axis-aligned box around this one under `m`.
    Bounds Transformed(const glm::mat4& m) const;
};

// A range of a mesh's indices with the local bounds of what it draws: a big mesh (the
// sea reaching the horizon all around) split so that the parts out of view are left out.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
};

class Mesh {
public:
    Mesh();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    // None: the mesh draws whole. Else parts in index order that together cover every
    // index once; each is culled against the view on its own, and neighbouring parts in
    // view draw in one call.
    std::vector<MeshPart> parts;

    // A unique id per mesh for the GPU cache; never reused.
    std::uint64_t id() const { return mId; }
    // Bump after editing vertices or indices so the renderer uploads again.
    unsigned version() const { return mVersion; }
    void MarkChanged() { ++mVersion; }

    void RecalculateBounds();
    std::size_t triangleCount() const { return indices.size() / 3; }

    // Appends a triangle with its own three vertices and the face normal (flat shading).
    // Its front, the side drawn and lit, is where (b - a) x (c - a) points; seen from
    // there the corners run clockwise, as the game's left-handed frame has it.
    void AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    // Appends a quad a-b-c-d (fronted like the triangle a-b-c) as two flat triangles.
    void AddFlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                     const glm::vec4& color);
    // Appends another mesh transformed by `m` (normals by its rotation part).
    void Append(const Mesh& other, const glm::mat4& m = glm::mat4(1.0f));

private:
    std::uint64_t mId;
    unsigned mVersion = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace eng
