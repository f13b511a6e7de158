// Draws a mesh with a material at its object's transform. Culled by its object's layer
// against each camera's mask and by its world bounds against the view. Plain data when
// headless.
#pragma once

#include "engine/core/component.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshRenderer();
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    ~MeshRenderer() override;

    MeshPtr mesh;
    MaterialPtr material;
    // Drawn instead of `mesh` when the object looks small: when its bounds' diagonal
    // covers less than `lodScreenSize` of the view's height (a fraction, so the choice is
    // the same on every screen; the render quality scales it). None: always `mesh`. Both
    // should have about the same bounds.
    MeshPtr lodMesh;
    float lodScreenSize = 0.1f;
    // A merged distance model this renderer is part of: while the group looks far it is
    // drawn instead of this renderer and the other members (none: on its own).
    LodGroupPtr lodGroup;
    // Skip frustum culling of the whole (the sea and other surfaces that reach the
    // horizon); a mesh with parts still leaves out the parts out of view.
    bool alwaysVisible = false;

    // World-space axis-aligned bounds of the mesh under the object's transform.
    Bounds WorldBounds() const;
};

} // namespace eng
