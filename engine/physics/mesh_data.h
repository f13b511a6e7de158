// Triangle mesh for mesh colliders: local-space vertices and index triples.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace eng {

struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices; // three per triangle, each an index into vertices
};

} // namespace eng
