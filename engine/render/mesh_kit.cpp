// Procedural low-poly meshes.
#include "engine/render/mesh_kit.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace eng {
namespace {
constexpr float kTau = 6.28318530718f;
// The sea disc's sectors: a view sees three or four of them.
constexpr int kSeaSectors = 12;

MeshPtr Finish(MeshPtr m) {
    m->RecalculateBounds();
    return m;
}
} // namespace

MeshPtr MeshKit::Box(const glm::vec3& size, const glm::vec4& color) { return BevelledPlank(size, 0.0f, color); }

MeshPtr MeshKit::BevelledPlank(const glm::vec3& size, float bevel, const glm::vec4& color) {
    auto m = std::make_shared<Mesh>();
    glm::vec3 h = size * 0.5f;
    float b = std::clamp(bevel, 0.0f, std::min({size.x, size.y, size.z}) / 3.0f);
    // Top face inset by the bevel, the body below full size.
    float yt = h.y, yb = yt - b;
    glm::vec3 t0(-h.x + b, yt, -h.z + b), t1(h.x - b, yt, -h.z + b), t2(h.x - b, yt, h.z - b), t3(-h.x + b, yt, h.z - b);
    glm::vec3 m0(-h.x, yb, -h.z), m1(h.x, yb, -h.z), m2(h.x, yb, h.z), m3(-h.x, yb, h.z);
    glm::vec3 d0(-h.x, -h.y, -h.z), d1(h.x, -h.y, -h.z), d2(h.x, -h.y, h.z), d3(-h.x, -h.y, h.z);
    m->AddFlatQuad(t3, t2, t1, t0, color); // top
    m->AddFlatQuad(d0, d1, d2, d3, color); // bottom
    if (b > 0.0f) {
        glm::vec4 edge = glm::vec4(glm::vec3(color) * 0.9f, color.a);
        m->AddFlatQuad(m3, m2, t2, t3, edge);
        m->AddFlatQuad(m2, m1, t1, t2, edge);
        m->AddFlatQuad(m1, m0, t0, t1, edge);
        m->AddFlatQuad(m0, m3, t3, t0, edge);
    }
    m->AddFlatQuad(d3, d2, m2, m3, color); // +z
    m->AddFlatQuad(d2, d1, m1, m2, color); // +x
    m->AddFlatQuad(d1, d0, m0, m1, color); // -z
    m->AddFlatQuad(d0, d3, m3, m0, color); // -x
    return Finish(m);
}

MeshPtr MeshKit::Cylinder(float radius, float height, int segments, const glm::vec4& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        glm::vec3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        glm::vec3 p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        glm::vec3 up(0, height, 0);
        m->AddFlatQuad(p1, p0, p0 + up, p1 + up, color);
        m->AddFlatTriangle(up, p1 + up, p0 + up, color);
        m->AddFlatTriangle(glm::vec3(0), p0, p1, color);
    }
    return Finish(m);
}

MeshPtr MeshKit::Cone(float radius, float height, int segments, const glm::vec4& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    glm::vec3 tip(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        glm::vec3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        glm::vec3 p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        m->AddFlatTriangle(p1, p0, tip, color);
        m->AddFlatTriangle(glm::vec3(0), p0, p1, color);
    }
    return Finish(m);
}

MeshPtr MeshKit::Sphere(float radius, int rings, int segments, const glm::vec4& color) {
    auto m = std::make_shared<Mesh>();
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    auto at = [&](int r, int s) {
        float th = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
        float ph = kTau * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)) * radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            if (r == 0) m->AddFlatTriangle(a, c, d, color); // a is the north pole
            else if (r == rings - 1) m->AddFlatTriangle(a, b, d, color);
            else m->AddFlatQuad(a, b, c, d, color);
        }
    }
    return Finish(m);
}

MeshPtr MeshKit::SkyDome(int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 8);
    // Elevations in degrees from the lowest ring to the zenith. Below -8 degrees the view
    // always meets the sea (its rim lies well within a degree of the horizon for any
    // camera on or above the water), so the dome stops there: the rasteriser would
    // otherwise test every hidden pixel against it.
    static const float kRings[] = {-8, -3, 0, 1.5f, 3.5f, 6.5f, 11, 17, 26, 38, 54, 72, 90};
    const int rings = static_cast<int>(sizeof kRings / sizeof kRings[0]);
    auto at = [&](int r, int s) {
        const float el = glm::radians(kRings[r]);
        const float az = kTau * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(std::cos(el) * std::cos(az), std::sin(el), std::cos(el) * std::sin(az));
    };
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Corners below and above, seen from outside (the sky draws both sides).
            const glm::vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            if (r + 2 == rings) m->AddFlatTriangle(a, b, d, glm::vec4(1.0f));
            else m->AddFlatQuad(a, b, c, d, glm::vec4(1.0f));
        }
    return Finish(m);
}

MeshPtr MeshKit::Extrusion(const std::vector<glm::vec2>& outline, float depth, const glm::vec4& color) {
    auto m = std::make_shared<Mesh>();
    if (outline.size() < 3) return Finish(m);
    glm::vec2 c(0.0f);
    for (const glm::vec2& p : outline) c += p;
    c /= static_cast<float>(outline.size());
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 p0 = outline[i], p1 = outline[(i + 1) % n];
        glm::vec3 a(p0, 0), b(p1, 0), a2(p0, depth), b2(p1, depth);
        m->AddFlatQuad(a, b, b2, a2, color);
        m->AddFlatTriangle(glm::vec3(c, 0), b, a, color);            // back cap faces -z
        m->AddFlatTriangle(glm::vec3(c, depth), a2, b2, color);      // front cap faces +z
    }
    return Finish(m);
}

MeshPtr MeshKit::SeaDisc(float radius, float innerStep, int rings, int segments, float flatFrom, int flatRings) {
    auto m = std::make_shared<Mesh>();
    rings = std::max(rings, 2);
    segments = std::max(segments, 8);
    // Ring radii grow geometrically: r_k = innerStep * (g^k - 1) / (g - 1), with g chosen so
    // that the last ring lands on `radius`.
    float g = 1.01f;
    for (int it = 0; it < 60; ++it) {
        float lo = 1.0001f, hi = 2.0f;
        for (int k = 0; k < 60; ++k) {
            float mid = 0.5f * (lo + hi);
            float r = innerStep * (std::pow(mid, static_cast<float>(rings)) - 1.0f) / (mid - 1.0f);
            (r > radius ? hi : lo) = mid;
        }
        g = 0.5f * (lo + hi);
    }
    m->vertices.push_back({glm::vec3(0), glm::vec3(0, 1, 0), glm::vec4(1), glm::vec2(0)});
    // Radii with the share of the disc's rings they stand for (the texture's u).
    std::vector<std::pair<float, float>> kept;
    float previous = 0.0f;
    for (int k = 1; k < rings && previous < flatFrom; ++k) {
        previous = innerStep * (std::pow(g, static_cast<float>(k)) - 1.0f) / (g - 1.0f);
        kept.emplace_back(previous, static_cast<float>(k) / static_cast<float>(rings));
    }
    // The still annulus in flatRings rings, spaced evenly in proportion.
    if (previous >= flatFrom && previous > 0.0f)
        for (int i = 1; i < flatRings; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(flatRings);
            const float r = previous * std::pow(radius / previous, f);
            kept.emplace_back(r, kept.back().second + (1.0f - kept.back().second) * f);
        }
    kept.emplace_back(radius, 1.0f);
    for (const auto& [r, u] : kept)
        for (int s = 0; s < segments; ++s) {
            float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            m->vertices.push_back(
                {glm::vec3(std::cos(a) * r, 0, std::sin(a) * r), glm::vec3(0, 1, 0), glm::vec4(1), glm::vec2(u, 0)});
        }
    rings = static_cast<int>(kept.size());
    auto idx = [&](int ring, int s) -> std::uint32_t {
        if (ring == 0) return 0;
        return static_cast<std::uint32_t>(1 + (ring - 1) * segments + (s % segments));
    };
    // The triangles in parts a view can leave out: bands of rings by their inner radius,
    // each cut into sectors, band after band and sector after sector, so the sectors of a
    // band in view follow one another in the indices and draw in one call.
    static constexpr float kBandsFrom[] = {0.0f, 4.0f, 12.0f, 40.0f, 160.0f};
    const int bands = static_cast<int>(std::size(kBandsFrom));
    const int sectors = std::min(kSeaSectors, segments);
    auto bandOf = [&](int ring) { // of the quads between ring and ring + 1 (0: the centre fan)
        const float inner = ring == 0 ? 0.0f : kept[static_cast<std::size_t>(ring - 1)].first;
        int b = 0;
        while (b + 1 < bands && inner >= kBandsFrom[b + 1]) ++b;
        return b;
    };
    auto sectorOf = [&](int s) { return s * sectors / segments; };
    // The waves lift and lower the surface: the parts' bounds reach this far up and down.
    constexpr float kWaveReach = 3.0f;
    for (int band = 0; band < bands; ++band)
        for (int sector = 0; sector < sectors; ++sector) {
            MeshPart part;
            part.firstIndex = static_cast<std::uint32_t>(m->indices.size());
            for (int k = 0; k < rings; ++k) {
                if (bandOf(k) != band) continue;
                for (int s = 0; s < segments; ++s) {
                    if (sectorOf(s) != sector) continue;
                    if (k == 0) {
                        m->indices.insert(m->indices.end(), {0, idx(1, s + 1), idx(1, s)});
                    } else {
                        std::uint32_t a = idx(k, s), b = idx(k, s + 1), c = idx(k + 1, s + 1), d = idx(k + 1, s);
                        m->indices.insert(m->indices.end(), {a, b, c, a, c, d});
                    }
                }
            }
            part.indexCount = static_cast<std::uint32_t>(m->indices.size()) - part.firstIndex;
            if (part.indexCount == 0) continue;
            glm::vec3 lo(1e30f), hi(-1e30f);
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
                lo = glm::min(lo, m->vertices[m->indices[i]].position);
                hi = glm::max(hi, m->vertices[m->indices[i]].position);
            }
            part.bounds = {lo - glm::vec3(0.0f, kWaveReach, 0.0f), hi + glm::vec3(0.0f, kWaveReach, 0.0f)};
            m->parts.push_back(part);
        }
    return Finish(m);
}

} // namespace eng
