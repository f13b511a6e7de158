// Collects boxes, planks, cylinders and the like, each placed and turned, into one mesh:
// how every structure model is built.
#pragma once

#include "engine/render/mesh.h"

#include <glm/glm.hpp>

class ModelParts {
public:
    ModelParts();

    void Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c, const glm::mat4& turn = glm::mat4(1));
    // A box without its bottom face, for a piece standing on the floor or on another piece.
    void Block(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c);
    void Plank(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c, float bevel = 0.03f,
               const glm::mat4& turn = glm::mat4(1));
    // Upright from base.y to base.y + h.
    void Cylinder(const glm::vec3& base, float r, float h, const glm::vec4& c, int seg = 10);
    void Cone(const glm::vec3& base, float r, float h, const glm::vec4& c, int seg = 8);
    void Sphere(const glm::vec3& centre, float r, const glm::vec4& c, const glm::vec3& scale = glm::vec3(1));
    // A log lying along x, centred.
    void LogX(const glm::vec3& centre, float r, float len, const glm::vec4& c);
    // A log lying along z, centred.
    void LogZ(const glm::vec3& centre, float r, float len, const glm::vec4& c);
    void Add(const eng::MeshPtr& piece, const glm::vec3& at, const glm::mat4& local);
    // The finished mesh, its bounds worked out.
    eng::MeshPtr Done();

    // Turns of `deg` degrees about x, y and z.
    static glm::mat4 TurnX(float deg);
    static glm::mat4 TurnY(float deg);
    static glm::mat4 TurnZ(float deg);

private:
    eng::MeshPtr mMesh;
};
