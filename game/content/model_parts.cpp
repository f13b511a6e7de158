// Building one mesh from placed pieces.
#include "game/content/model_parts.h"

#include "engine/render/mesh_kit.h"

#include <glm/gtc/matrix_transform.hpp>

// Every piece is appended to this one mesh, so a finished model is a single mesh however many
// pieces it has.
ModelParts::ModelParts() : mMesh(std::make_shared<eng::Mesh>()) {}

void ModelParts::Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c, const glm::mat4& turn) {
    Add(eng::MeshKit::Box(size, c), centre, turn);
}

// A box of five faces: the top and four sides. The underside is left out, so use it where the
// bottom cannot be seen.
void ModelParts::Block(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c) {
    eng::Mesh m;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 t0(-h.x, h.y, -h.z), t1(h.x, h.y, -h.z), t2(h.x, h.y, h.z), t3(-h.x, h.y, h.z);
    const glm::vec3 d0(-h.x, -h.y, -h.z), d1(h.x, -h.y, -h.z), d2(h.x, -h.y, h.z), d3(-h.x, -h.y, h.z);
    m.AddFlatQuad(t3, t2, t1, t0, c);
    m.AddFlatQuad(d3, d2, t2, t3, c);
    m.AddFlatQuad(d2, d1, t1, t2, c);
    m.AddFlatQuad(d1, d0, t0, t1, c);
    m.AddFlatQuad(d0, d3, t3, t0, c);
    mMesh->Append(m, glm::translate(glm::mat4(1), centre));
}

void ModelParts::Plank(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& c, float bevel,
                       const glm::mat4& turn) {
    Add(eng::MeshKit::BevelledPlank(size, bevel, c), centre, turn);
}

void ModelParts::Cylinder(const glm::vec3& base, float r, float h, const glm::vec4& c, int seg) {
    Add(eng::MeshKit::Cylinder(r, h, seg, c), base, glm::mat4(1));
}

void ModelParts::Cone(const glm::vec3& base, float r, float h, const glm::vec4& c, int seg) {
    Add(eng::MeshKit::Cone(r, h, seg, c), base, glm::mat4(1));
}

// The scale acts about the sphere's own centre: radius 0.5 with scale (1, 2, 1) stands 2 high and
// stays at `centre`.
void ModelParts::Sphere(const glm::vec3& centre, float r, const glm::vec4& c, const glm::vec3& scale) {
    Add(eng::MeshKit::Sphere(r, 5, 8, c), centre, glm::scale(glm::mat4(1), scale));
}

void ModelParts::LogX(const glm::vec3& centre, float r, float len, const glm::vec4& c) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(-90.0f), glm::vec3(0, 0, 1));
    // The rightmost matrix acts first: the cylinder, which rises from its base, is shifted down by
    // half its length, then laid along x. A log of length 2 thus reaches 1 to each side of
    // `centre`.
    Add(eng::MeshKit::Cylinder(r, len, 8, c), centre, turn * glm::translate(glm::mat4(1), {0, -len * 0.5f, 0}));
}

void ModelParts::LogZ(const glm::vec3& centre, float r, float len, const glm::vec4& c) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0));
    Add(eng::MeshKit::Cylinder(r, len, 8, c), centre, turn * glm::translate(glm::mat4(1), {0, -len * 0.5f, 0}));
}

// `local` is applied before the move, so a piece turns about its own origin and not the model's.
void ModelParts::Add(const eng::MeshPtr& piece, const glm::vec3& at, const glm::mat4& local) {
    mMesh->Append(*piece, glm::translate(glm::mat4(1), at) * local);
}

// Returns the working mesh itself, not a copy. Pieces added later would change it, and its bounds
// would be stale until Done is called again.
eng::MeshPtr ModelParts::Done() {
    mMesh->RecalculateBounds();
    return mMesh;
}

// Angles are in degrees. TurnX(90) carries +y to +z; in a product such as TurnY(a) * TurnX(b), the
// X turn happens first.
glm::mat4 ModelParts::TurnX(float deg) { return glm::rotate(glm::mat4(1), glm::radians(deg), glm::vec3(1, 0, 0)); }
glm::mat4 ModelParts::TurnY(float deg) { return glm::rotate(glm::mat4(1), glm::radians(deg), glm::vec3(0, 1, 0)); }
glm::mat4 ModelParts::TurnZ(float deg) { return glm::rotate(glm::mat4(1), glm::radians(deg), glm::vec3(0, 0, 1)); }
