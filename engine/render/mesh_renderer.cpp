// Mesh renderer component.
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_list.h"

#include <cmath>

namespace eng {

// Each constructor enters the component in the shared render list and the destructor takes it out;
// the world bounds are computed on demand.
MeshRenderer::MeshRenderer() { RenderList<MeshRenderer>::Add(this); }

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), material(std::move(mat)) {
    RenderList<MeshRenderer>::Add(this);
}

MeshRenderer::~MeshRenderer() { RenderList<MeshRenderer>::Remove(this); }

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh this returns a default-constructed Bounds.
    if (!mesh) return {};
    return mesh->bounds.Transformed(transform().localToWorld());
}

} // namespace eng
