// The islands' ground: each island scene's shape (hills over a sea floor), the height at
// any point, the ground mesh in beach, grass and rock, its collider, the walkable
// triangles its beasts' navigation mesh is built from, and the landing spots. The
// position files under assets/Assets/ were authored on these heights
// (tools/island_positions.py holds the same shapes).
#pragma once

#include "engine/nav/nav_geometry.h"
#include "engine/physics/mesh_data.h"
#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class IslandTerrain {
public:
    struct Hill {
        float x, z, r, h;
    };
    struct Shape {
        std::string scene;
        std::vector<Hill> hills;
        float ripple;
        float rockLevel;  // ground above this is bare rock
        glm::vec4 grass, grassDry, sand, rock;
    };

    static constexpr float FLOOR = -3.0f;  // the sea floor far out
    static constexpr float HALF = 60.0f;   // the ground covers [-60, 60] in x and z
    static constexpr float CELL = 1.5f;    // ground mesh resolution
    static constexpr float BEACH_TOP = 0.7f;
    // Ground wholly this far under the sea's level is never seen through the (opaque) sea
    // from above it, crests included: the sea floor, drawn only while the view is under water.
    static constexpr float FLOOR_DEPTH = 1.0f;

    // The four island scenes' shapes; none for another name.
    static const Shape* Find(const std::string& scene);
    static const std::vector<Shape>& All();

    static float Height(const Shape& s, float x, float z);
    // The ground mesh with per-face colours: sand near the sea, grass, rock on steep or
    // high ground, darker sand under water. Its faces' fronts look up (the ground is only
    // ever seen from above). The faces wholly deeper than FLOOR_DEPTH under the sea are
    // left to BuildFloorMesh; the two together are the whole ground.
    static eng::MeshPtr BuildMesh(const Shape& s);
    static eng::MeshPtr BuildFloorMesh(const Shape& s);
    // The height under which a face counts as sea floor.
    static float FloorTop();
    static std::shared_ptr<eng::MeshData> BuildCollision(const Shape& s);
    // The ground above the sea, walkable where gentle enough.
    static eng::NavGeometry BuildNav(const Shape& s);

    // The first point from the centre outwards along `dir` (x, z) where the ground meets
    // the sea: the beach's edge.
    static glm::vec2 Shore(const Shape& s, glm::vec2 dir);
};
