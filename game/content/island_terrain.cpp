// Island ground: heights, mesh, collider and walkable triangles.
#include "game/content/island_terrain.h"

#include "game/core/ids/const.h"

#include <algorithm>
#include <cmath>

namespace {

float Falloff(float u) { return u < 1.0f ? (1.0f - u * u) * (1.0f - u * u) : 0.0f; }

// A small fixed per-face variation so the ground does not look painted flat.
float Jitter(int i, int j) {
    unsigned h = (static_cast<unsigned>(i) * 73856093u) ^ (static_cast<unsigned>(j) * 19349663u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 1023u) / 1023.0f;
}

glm::vec4 FaceColour(const IslandTerrain::Shape& s, float y, float ny, float jitter) {
    glm::vec4 c;
    if (y < Const::SEA_LEVEL - 0.3f) c = s.sand * glm::vec4(0.72f, 0.74f, 0.78f, 1.0f);
    else if (ny < 0.78f || y > s.rockLevel) c = s.rock;
    else if (y < IslandTerrain::BEACH_TOP) c = s.sand;
    else if (y < IslandTerrain::BEACH_TOP + 0.5f) c = glm::mix(s.sand, s.grassDry, 0.6f);
    else c = glm::mix(s.grass, s.grassDry, std::clamp((y - 2.0f) / 4.0f, 0.0f, 0.7f));
    const float k = 0.94f + 0.12f * jitter;
    return glm::vec4(glm::vec3(c) * k, 1.0f);
}

} // namespace

const std::vector<IslandTerrain::Shape>& IslandTerrain::All() {
    static const std::vector<Shape> shapes = {
        // Start Island (islands 1 and 2): small and round, a gentle rise, wide beaches.
        {"Island_01", {{0, 0, 26, 5.5f}, {8, 6, 12, 2.5f}}, 0.35f, 9.0f,
         {0.36f, 0.62f, 0.26f, 1}, {0.55f, 0.62f, 0.30f, 1}, {0.89f, 0.81f, 0.58f, 1}, {0.52f, 0.50f, 0.47f, 1}},
        // Deserted Forest (island 3): long, two wooded ridges, deep green.
        {"Island_03", {{-12, 0, 22, 5.5f}, {12, 4, 22, 5.5f}, {0, -4, 16, 3.0f}}, 0.45f, 9.0f,
         {0.20f, 0.48f, 0.20f, 1}, {0.33f, 0.50f, 0.22f, 1}, {0.86f, 0.78f, 0.55f, 1}, {0.46f, 0.45f, 0.43f, 1}},
        // Deserted Forest (island 4): two rocky hills, dry grass, grey crags.
        {"Island_04", {{-10, -6, 20, 6.0f}, {12, 8, 18, 9.0f}, {0, 0, 26, 2.5f}}, 0.5f, 6.0f,
         {0.45f, 0.55f, 0.27f, 1}, {0.64f, 0.60f, 0.34f, 1}, {0.84f, 0.76f, 0.56f, 1}, {0.50f, 0.48f, 0.46f, 1}},
        // New Stage (islands 5 and 6): the big island with its mountain.
        {"Island_05", {{0, 0, 34, 5.5f}, {6, 10, 14, 10.0f}, {-14, -8, 14, 5.0f}}, 0.55f, 7.5f,
         {0.28f, 0.52f, 0.24f, 1}, {0.42f, 0.52f, 0.26f, 1}, {0.80f, 0.74f, 0.56f, 1}, {0.40f, 0.39f, 0.40f, 1}},
    };
    return shapes;
}

const IslandTerrain::Shape* IslandTerrain::Find(const std::string& scene) {
    for (const Shape& s : All())
        if (s.scene == scene) return &s;
    return nullptr;
}

float IslandTerrain::Height(const Shape& s, float x, float z) {
    float h = FLOOR;
    for (const Hill& hill : s.hills) {
        const float dx = x - hill.x, dz = z - hill.z;
        h += hill.h * Falloff(std::sqrt(dx * dx + dz * dz) / hill.r);
    }
    h += s.ripple * std::sin(0.37f * x + 0.6f) * std::cos(0.29f * z - 0.4f);
    return h;
}

namespace {

// The ground's faces, the shallow part (`floor` false) or the deep sea floor (true).
eng::MeshPtr GroundFaces(const IslandTerrain::Shape& s, bool floor) {
    using T = IslandTerrain;
    auto mesh = std::make_shared<eng::Mesh>();
    const int n = static_cast<int>(2.0f * T::HALF / T::CELL);
    const float top = T::FloorTop();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float x0 = -T::HALF + i * T::CELL, z0 = -T::HALF + j * T::CELL, x1 = x0 + T::CELL, z1 = z0 + T::CELL;
            const glm::vec3 a{x0, T::Height(s, x0, z0), z0}, b{x0, T::Height(s, x0, z1), z1};
            const glm::vec3 c{x1, T::Height(s, x1, z1), z1}, d{x1, T::Height(s, x1, z0), z0};
            // Two faces, each coloured by its own height and slope (seen from above: a, b, c
            // and a, c, d run clockwise in this left-handed frame, so their fronts look up).
            for (int t = 0; t < 2; ++t) {
                const glm::vec3 p = a, q = t == 0 ? b : c, r = t == 0 ? c : d;
                if ((std::max({p.y, q.y, r.y}) < top) != floor) continue;
                glm::vec3 nrm = glm::normalize(glm::cross(q - p, r - p));
                if (nrm.y < 0.0f) nrm = -nrm;
                const float y = (p.y + q.y + r.y) / 3.0f;
                mesh->AddFlatTriangle(p, q, r, FaceColour(s, y, nrm.y, Jitter(i * 2 + t, j)));
            }
        }
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

float IslandTerrain::FloorTop() { return Const::SEA_LEVEL - FLOOR_DEPTH; }

eng::MeshPtr IslandTerrain::BuildMesh(const Shape& s) { return GroundFaces(s, false); }

eng::MeshPtr IslandTerrain::BuildFloorMesh(const Shape& s) { return GroundFaces(s, true); }

std::shared_ptr<eng::MeshData> IslandTerrain::BuildCollision(const Shape& s) {
    auto data = std::make_shared<eng::MeshData>();
    const int n = static_cast<int>(2.0f * HALF / CELL);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const float x = -HALF + i * CELL, z = -HALF + j * CELL;
            data->vertices.emplace_back(x, Height(s, x, z), z);
        }
    auto at = [n](int i, int j) { return i * (n + 1) + j; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            for (int v : {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)})
                data->indices.push_back(v);
        }
    return data;
}

eng::NavGeometry IslandTerrain::BuildNav(const Shape& s) {
    eng::NavGeometry geo;
    const int n = static_cast<int>(2.0f * HALF / CELL);
    const float dry = Const::SEA_LEVEL + 0.1f;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float x0 = -HALF + i * CELL, z0 = -HALF + j * CELL, x1 = x0 + CELL, z1 = z0 + CELL;
            const glm::vec3 a{x0, Height(s, x0, z0), z0}, b{x0, Height(s, x0, z1), z1};
            const glm::vec3 c{x1, Height(s, x1, z1), z1}, d{x1, Height(s, x1, z0), z0};
            // Beasts keep out of the sea: only squares wholly above it.
            if (std::min({a.y, b.y, c.y, d.y}) < dry) continue;
            geo.AddTriangle(a, b, c);
            geo.AddTriangle(a, c, d);
        }
    return geo;
}

glm::vec2 IslandTerrain::Shore(const Shape& s, glm::vec2 dir) {
    dir = glm::normalize(dir);
    float r = 0.0f;
    while (r < HALF && Height(s, dir.x * r, dir.y * r) > Const::SEA_LEVEL) r += 0.25f;
    return dir * r;
}
