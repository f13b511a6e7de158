// Procedural low-poly meshes: boxes, bevelled planks, cylinders, cones, spheres,
// extrusions and the radial sea disc. Every shape is flat-shaded, centred as stated,
// with one vertex colour, and comes with its bounds computed.
#pragma once

#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class MeshKit {
public:
    // Axis-aligned box of `size`, centred on the origin.
    static MeshPtr Box(const glm::vec3& size, const glm::vec4& color = glm::vec4(1.0f));
    // A box whose top edges are cut at `bevel` (clamped to a third of the smaller side).
    static MeshPtr BevelledPlank(const glm::vec3& size, float bevel, const glm::vec4& color = glm::vec4(1.0f));
    // Upright along +y from y = 0 to `height`; `segments` at least 3.
    static MeshPtr Cylinder(float radius, float height, int segments, const glm::vec4& color = glm::vec4(1.0f));
    static MeshPtr Cone(float radius, float height, int segments, const glm::vec4& color = glm::vec4(1.0f));
    // Centred on the origin; `rings` at least 2, `segments` at least 3.
    static MeshPtr Sphere(float radius, int rings, int segments, const glm::vec4& color = glm::vec4(1.0f));
    // A unit dome from 8 degrees below the horizon to the zenith whose rings crowd at the
    // horizon (y = 0) and thin out toward the top, for a sky whose gradient is worked out
    // per vertex; below its open rim the frame shows the clear colour.
    static MeshPtr SkyDome(int segments);
    // A closed polygon in the xy plane (counter-clockwise drawn with x right and y up,
    // convex or star-shaped around its centroid) extruded along +z by `depth`.
    static MeshPtr Extrusion(const std::vector<glm::vec2>& outline, float depth,
                             const glm::vec4& color = glm::vec4(1.0f));
    // A flat disc in the xz plane: `rings` rings whose spacing grows from `innerStep` at the
    // centre so the mesh is dense near the middle and reaches `radius` in few rings. The
    // rings past `flatFrom` (where the water no longer waves) are left out but for the rim:
    // a flat annulus draws the same with one ring of quads, or with `flatRings` rings
    // spaced in even proportion when what is worked out per vertex (fog, the horizon's
    // blend) must follow the distance across it. The triangles come in parts (bands of
    // rings cut into sectors) so that a view leaves out what lies behind it.
    static MeshPtr SeaDisc(float radius, float innerStep, int rings, int segments, float flatFrom = 1e30f,
                           int flatRings = 1);
};

} // namespace eng
