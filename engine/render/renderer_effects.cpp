// Streamed geometry of the frame: line ribbons, particle squares and projector decals,
// built on the CPU facing the camera and drawn in one call per blend mode.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/projector.h"
#include "engine/render/render_list.h"
#include "engine/render/renderer_local.h"

#include <algorithm>

namespace eng {
namespace {
// Lines, particles and projectors of one world become coloured world-space triangles for one
// camera. CollectColored refills two vertex lists, additive particles in one and everything else
// in the other, and DrawColored uploads a list and draws it in one call. Lines and particles are
// turned toward the camera, so the lists fit only the view they were collected for. Quad takes its
// corners in order around the rim and splits them along the a-c diagonal.
void Quad(std::vector<ColoredVertex>& out, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
          const glm::vec3& d, const glm::vec4& col) {
    out.insert(out.end(), {{a, col}, {b, col}, {c, col}, {a, col}, {c, col}, {d, col}});
}

// Height of the highest receiving surface under (x, z) between top and top - distance.
float ReceiverHeight(World& world, const Projector& pj, const glm::vec3& origin) {
    // Starting at the lowest height in reach rules out deeper surfaces: from y 12 with distance
    // 10, only tops above 2 and up to 12 count.
    float best = origin.y - pj.distance;
    bool found = false;
    for (MeshRenderer* r : RenderList<MeshRenderer>::Items()) {
        if (&r->world() != &world || !r->mesh || !r->isActiveAndEnabled() || r->alwaysVisible) continue;
        int layer = r->gameObject().layer();
        if (((pj.receiverMask >> layer) & 1u) == 0) continue;
        if (r->gameObject().transform().IsChildOf(pj.transform())) continue;
        Bounds b = r->WorldBounds();
        // Only the projector's centre is tested, against the bounding box rather than the
        // triangles.
        if (origin.x < b.min.x || origin.x > b.max.x || origin.z < b.min.z || origin.z > b.max.z) continue;
        if (b.max.y <= origin.y && b.max.y > best) {
            best = b.max.y;
            found = true;
        }
    }
    // With no receiver the floor is taken to be at height 0, whatever the distance.
    return found ? best : 0.0f;
}
} // namespace

void Renderer::Impl::CollectColored(World& world, Camera& cam, const glm::vec3& camRight, const glm::vec3& camUp) {
    colored.clear();
    additive.clear();
    const glm::vec3 camPos = cam.transform().position();
    for (LineRenderer* l : RenderList<LineRenderer>::Items()) {
        if (&l->world() != &world || !l->isActiveAndEnabled() || !cam.SeesLayer(l->gameObject().layer())) continue;
        glm::vec3 a = l->WorldStart(), b = l->WorldEnd();
        glm::vec3 along = b - a;
        // Perpendicular to both the line and the direction to the camera from its midpoint, so the
        // ribbon shows its full width.
        glm::vec3 side = glm::cross(along, camPos - (a + b) * 0.5f);
        float len = glm::length(side);
        // The cross product vanishes when the line has no length or points straight at the camera,
        // and the division below needs a length.
        if (len < 1e-6f) continue;
        side *= (l->width * 0.5f) / len;
        Quad(colored, a - side, b - side, b + side, a + side, l->color);
    }
    for (ParticleEmitter* e : RenderList<ParticleEmitter>::Items()) {
        if (&e->world() != &world || !e->isActiveAndEnabled() || !cam.SeesLayer(e->gameObject().layer())) continue;
        auto& out = e->additive ? additive : colored;
        for (const ParticleEmitter::Particle& p : e->particles()) {
            // A particle without a positive life counts as fully aged, which avoids dividing by
            // zero.
            float t = p.life > 0.0f ? p.age / p.life : 1.0f;
            // Halved because the square extends both ways from its centre: size 0.1 reaches 0.05
            // each way.
            float s = (e->startSize + (e->endSize - e->startSize) * t) * 0.5f;
            glm::vec4 c = e->startColor + (e->endColor - e->startColor) * t;
            glm::vec3 r = camRight * s, u = camUp * s;
            Quad(out, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, c);
        }
    }
    for (Projector* pj : RenderList<Projector>::Items()) {
        if (&pj->world() != &world || !pj->isActiveAndEnabled() || !cam.SeesLayer(pj->gameObject().layer())) continue;
        const Transform& t = pj->transform();
        glm::vec3 o = t.position();
        float y = ReceiverHeight(world, *pj, o) + 0.02f;
        glm::vec3 fx = t.right(), fz = t.forward();
        fx.y = 0;
        fz.y = 0;
        // An axis pointing straight up or down has no horizontal part left to normalize, so the
        // decal is skipped.
        if (glm::length(fx) < 1e-4f || glm::length(fz) < 1e-4f) continue;
        fx = glm::normalize(fx) * (pj->size.x * 0.5f);
        fz = glm::normalize(fz) * (pj->size.y * 0.5f);
        glm::vec3 c(o.x, y, o.z);
        Quad(colored, c - fx - fz, c - fx + fz, c + fx + fz, c + fx - fz, pj->color);
    }
}

void Renderer::Impl::DrawColored(std::vector<ColoredVertex>& verts, const glm::mat4& viewProj, const FrameLights& l,
                                 bool add) {
    (void)add;
    if (verts.empty()) return;
    GlProgram* p = Program("colored");
    if (!p) {
        for (ColoredVertex& v : verts) v.color = {1, 0, 1, 1};
        p = Program("fallback");
        if (!p) return;
    }
    p->Use();
    p->Set("uViewProj", viewProj);
    SetCommonUniforms(*p, l);
    glBindVertexArray(coloredVao);
    // These attributes hold the four columns of the matrix.
    if (p == Program("fallback")) { // identity model matrix for the fallback's instance inputs
        glVertexAttrib4f(4, 1, 0, 0, 0);
        glVertexAttrib4f(5, 0, 1, 0, 0);
        glVertexAttrib4f(6, 0, 0, 1, 0);
        glVertexAttrib4f(7, 0, 0, 0, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, coloredVbo);
    const auto bytes = static_cast<GLsizeiptr>(verts.size() * sizeof(ColoredVertex));
    // At least doubling keeps regrowth rare: from 1000 bytes, a need of 1100 gives 2000 and a need
    // of 5000 gives 5000.
    if (bytes > coloredCapacity) coloredCapacity = std::max<GLsizeiptr>(bytes, coloredCapacity * 2);
    // Fresh storage each time lets the driver keep the old contents for draws still in flight
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, coloredCapacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, verts.data());
    // Quads can face either way, so culling is off for this draw and switched on again after it.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
    stats.triangles += static_cast<long>(verts.size() / 3);
    glBindVertexArray(0);
}

} // namespace eng
