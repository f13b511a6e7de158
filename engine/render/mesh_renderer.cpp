// Mesh renderer component.
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_list.h"

#include <cmath>

namespace eng {

MeshRenderer::MeshRenderer() { RenderList<MeshRenderer>::Add(this); }

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), material(std::move(mat)) {
    RenderList<MeshRenderer>::Add(this);
}

MeshRenderer::~MeshRenderer() { RenderList<MeshRenderer>::Remove(this); }

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const glm::mat4& m = transform().localToWorld();
    glm::vec3 c = glm::vec3(m * glm::vec4(mesh->bounds.center(), 1.0f));
    glm::vec3 e = mesh->bounds.extents();
    glm::vec3 w(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) w[i] += std::abs(m[j][i]) * e[j];
    return {c - w, c + w};
}

} // namespace eng
