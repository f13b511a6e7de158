// Renderer frame: cameras by depth, culling, batching into instanced draws, the sky,
// streamed lines/particles/decals, then the overlay passes.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/projector.h"
#include "engine/render/render_list.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer_local.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

namespace eng {

// Defined in renderer_resources.cpp beside the list of passes and declared by hand here, so the
// two signatures must be changed together.
void RunOverlayPasses(int width, int height);

namespace {
// First sort key of the opaque items: lit and unlit share rank 0, so they can mix by distance, and
// the sea comes after all of them, when the depth buffer can already reject water hidden by land.
// The last return covers a value outside the enum.
int ShaderRank(const Material& m) {
    switch (m.shader) {
    case Material::shading::lit:
    case Material::shading::unlit: return 0;
    case Material::shading::sea: return 1;
    case Material::shading::sky: return 2;
    }
    return 0;
}

// The share of a camera's view height that a world box's diagonal covers.
class ScreenSize {
public:
    // At distance d a perspective view is 2 * d * tan(fov / 2) high, so 0.5 / tan(fov / 2) is the
    // part of the share that does not depend on the object. With a field of view of 90 degrees it
    // is 0.5, and something 2 across at distance 10 covers 0.1 of the height. An orthographic size
    // counts as half the view height: size 5 gives 0.1 per unit at any distance. The clamps keep
    // both divisions away from zero.
    explicit ScreenSize(const Camera& cam) : mOrtho(cam.orthographic) {
        mScale = mOrtho ? 0.5f / std::max(cam.orthographicSize, 1e-6f)
                        : 0.5f / std::tan(glm::radians(std::clamp(cam.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    }
    float Of(const Bounds& b, const glm::vec3& camPos) const {
        return OfSize(2.0f * glm::length(b.extents()), glm::length(b.center() - camPos));
    }
    // Something `size` across at `distance`.
    float OfSize(float size, float distance) const {
        if (mOrtho) return size * mScale;
        // At the camera itself the share is taken as huge, so a comparison against a screen-size
        // limit comes out as near and the full model is kept.
        return distance > 1e-4f ? size * mScale / distance : 1e30f;
    }

private:
    bool mOrtho;
    float mScale;
};

// Picks the sun in two steps: the one named in the settings if it is active and belongs to this
// world, else the first active light of this world in list order. With neither, FrameLights keeps
// its defaults, a black sun of intensity 0. sunColor already contains the intensity; sunIntensity
// is passed apart for the sea program.
FrameLights GatherLights(World& world, const Camera& cam) {
    FrameLights l;
    RenderSettings& rs = RenderSettings::Get();
    Light* sun = rs.sun.get();
    if (sun && (!sun->isActiveAndEnabled() || &sun->world() != &world)) sun = nullptr;
    if (!sun)
        for (Light* li : RenderList<Light>::Items())
            if (&li->world() == &world && li->isActiveAndEnabled()) {
                sun = li;
                break;
            }
    if (sun) {
        l.sunDir = sun->Direction();
        l.sunIntensity = sun->intensity;
        l.sunColor = sun->color * sun->intensity;
    }
    l.ambient = rs.ambient;
    l.fog = rs.fog;
    l.fogColor = rs.fogColor;
    l.fogDensity = rs.fogDensity * RenderQuality::Get().fogScale;
    l.cameraPos = cam.transform().position();
    // Without a skybox the camera's background stands in for the horizon, so the sea fades into
    // the colour that is behind it.
    l.horizon = rs.skybox ? rs.skybox->skyHorizon : glm::vec3(cam.backgroundColor);
    return l;
}
} // namespace

// Draws one frame: each active camera of this world in turn, into the multisampled buffer or
// straight into the caller's framebuffer, then the overlays on the caller's framebuffer. The
// caller must bind its target first. Statistics start from zero here and add up over the cameras.
void Renderer::Render(World& world, int width, int height) {
    auto t0 = std::chrono::steady_clock::now();
    Impl& d = *mImpl;
    d.stats = {};
    ++d.frame;
    float time = static_cast<float>(Time::time());
    // The frame lands in whatever framebuffer is bound now (the window's, or a caller's).
    GLint target = 0;
    // Read before BindMultisampled, which changes the binding; the resolve below needs the
    // caller's framebuffer again.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const int samples = d.FrameSamples(RenderQuality::Get().antiAliasing);
    const bool multisampled = samples > 1 && d.BindMultisampled(width, height, samples);
    // Bound again because a refused multisampled frame leaves another framebuffer bound.
    if (!multisampled) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    d.stats.samples = multisampled ? samples : 0;

    std::vector<Camera*> cams;
    for (Camera* c : RenderList<Camera>::Items())
        if (&c->world() == &world && c->isActiveAndEnabled()) cams.push_back(c);
    // Higher depth draws later and so on top; the stable sort keeps cameras of equal depth in list
    // order, so they do not swap from frame to frame.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    glViewport(0, 0, width, height);
    // With no camera nothing else would clear the frame, and the last picture would show through.
    if (cams.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : cams) d.RenderCamera(world, *c, width, height, time);
    if (multisampled) {
        // Resolved into the target; the overlays (axis-aligned, blended at their edges)
        // draw on it straight.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msaaFbo);
        // With a resolve copy the samples are merged into it first, and the second blit then reads
        // single-sample pixels. Only colour is carried over, as the overlays run with the depth
        // test off.
        if (d.resolveFbo) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.resolveFbo);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, d.resolveFbo);
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }
    RunOverlayPasses(width, height);
    if (d.frame % 60 == 0) d.EvictUnused();
    d.CheckErrors();
    // Time spent in this call, not the GPU's drawing time, which may still lie ahead.
    d.stats.submitMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The order matters: clear, gather and cull, sort, upload matrices, opaque batches, sky,
// transparent batches, then coloured geometry. Each later step relies on the depth, colour or GL
// state the earlier ones left behind.
void Renderer::Impl::RenderCamera(World& world, Camera& cam, int width, int height, float time) {
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const glm::mat4 view = cam.ViewMatrix();
    const RenderQuality& quality = RenderQuality::Get();
    const glm::mat4 proj = cam.ProjectionMatrix(aspect, quality.viewDistance);
    const glm::mat4 viewProj = proj * view;
    const Frustum frustum(viewProj);
    const FrameLights lights = GatherLights(world, cam);
    const RenderSettings& rs = RenderSettings::Get();

    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    if (cam.clearColor) {
        glm::vec4 bg = cam.backgroundColor;
        if (rs.fog && !rs.skybox) bg = glm::vec4(rs.fogColor, 1.0f);
        // The sky dome ends below the horizon: under its rim the colour the sky has there
        // (as its program works it out 8 degrees down).
        if (rs.skybox && rs.skybox->shader == Material::shading::sky) {
            // About 0.5 (sin 8° is 0.139, and 0.139 to the power 0.35 is 0.50), so the clear
            // colour lies halfway between horizon and bottom. It must follow the sky program if
            // that curve or the dome's rim changes.
            static const float kRimShare = std::pow(std::sin(glm::radians(8.0f)), 0.35f);
            bg = glm::vec4(glm::mix(rs.skybox->skyHorizon, rs.skybox->skyBottom, kRimShare), 1.0f);
        }
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the picture of the cameras before this one and drops only their depth, so this
        // camera's objects land on top of it.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // Gather what this camera sees.
    auto prep0 = std::chrono::steady_clock::now();
    items.clear();
    const glm::vec3 camPos = lights.cameraPos;
    const ScreenSize screen(cam);
    groupFar.clear();
    int partItems = 0; // items beyond the first of a renderer drawn in parts
    for (MeshRenderer* r : RenderList<MeshRenderer>::Items()) {
        if (&r->world() != &world || !r->mesh || !r->isActiveAndEnabled()) continue;
        if (!cam.SeesLayer(r->gameObject().layer())) continue;
        if (r->mesh->indices.empty()) continue;
        if (const LodGroup* group = r->lodGroup.get(); group && group->mesh && !group->mesh->indices.empty()) {
            // The first member met decides for the whole group and adds the merged model once;
            // later members only look the verdict up. A far group of 40 members gives at most one
            // item and adds 40 to groupedRenderers. The map is cleared per camera because the
            // verdict depends on the camera.
            auto [it, first] = groupFar.try_emplace(group, false);
            if (first) {
                // Far when a member at the group's nearest point would be.
                const glm::vec3 nearest = glm::clamp(camPos, group->bounds.min, group->bounds.max);
                const float d = glm::length(nearest - camPos);
                // With a 90 degree view (scale 0.5), a member size of 2, a limit of 0.02 and a
                // lodScale of 1, the group turns far beyond distance 50. Inside the group's box
                // the distance is 0, which a perspective camera reads as near.
                it->second = screen.OfSize(group->memberSize, d) < group->memberScreenSize * quality.lodScale;
                if (it->second) {
                    if (frustum.Intersects(group->bounds)) {
                        const Material* gm = group->material ? group->material.get() : Material::Magenta().get();
                        // The identity matrix means the merged mesh holds world positions, as the
                        // group's bounds do.
                        items.push_back({gm, group->mesh.get(), glm::mat4(1.0f), d, group->firstIndex,
                                         group->indexCount});
                        ++stats.farGroups;
                    } else {
                        ++stats.culledRenderers;
                    }
                }
            }
            if (it->second) {
                ++stats.groupedRenderers;
                continue;
            }
        }
        const Material* mat = r->material ? r->material.get() : Material::Magenta().get();
        Bounds b;
        // World bounds are worked out only when culling or the choice of a distance mesh will read
        // them.
        const bool needBounds = !r->alwaysVisible || r->lodMesh;
        if (needBounds) b = r->WorldBounds();
        if (!r->alwaysVisible && !frustum.Intersects(b)) {
            ++stats.culledRenderers;
            continue;
        }
        const glm::mat4& m = r->transform().localToWorld();
        Mesh* mesh = r->mesh.get();
        // The fourth column is the translation, so sorting goes by the distance to the object's
        // origin, while the screen size above goes by the centre of its bounds.
        const glm::vec3 toCam = glm::vec3(m[3]) - camPos;
        const float dist = std::sqrt(glm::dot(toCam, toCam));
        if (r->lodMesh && screen.Of(b, camPos) < r->lodScreenSize * quality.lodScale) {
            mesh = r->lodMesh.get();
            ++stats.farRenderers;
        }
        // Looks at the mesh chosen just above, so a distance mesh is split by its own parts and
        // not by those of the full one.
        if (!mesh->parts.empty()) {
            // Only the parts in view, each a range of the mesh's indices; the renderer
            // counts once among the visible.
            const std::size_t before = items.size();
            for (const MeshPart& part : mesh->parts) {
                if (part.indexCount == 0) continue;
                if (!frustum.Intersects(part.bounds.Transformed(m))) {
                    ++stats.culledParts;
                    continue;
                }
                items.push_back({mat, mesh, m, dist, part.firstIndex, part.indexCount});
            }
            // Five parts in view give five items and add 4 to partItems, which makes one visible
            // renderer in the sum after the loop. With no part in view the renderer counts as
            // culled.
            if (items.size() > before) partItems += static_cast<int>(items.size() - before) - 1;
            else ++stats.culledRenderers;
            continue;
        }
        items.push_back({mat, mesh, m, dist});
    }
    stats.visibleRenderers += static_cast<int>(items.size()) - partItems;
    // Must come before the matrices are packed: DrawBatches takes an item's index as the index of
    // its matrix.
    SortItems();
    // One upload of every instance matrix of this camera.
    instances.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) instances[i] = items[i].model;
    stats.prepareMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prep0).count();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(glm::mat4));
    if (bytes > instanceCapacity) {
        // Doubling keeps reallocations rare: a buffer of 6400 bytes (100 matrices) asked for 6464
        // grows to 12800.
        instanceCapacity = std::max<GLsizeiptr>(bytes, instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_STREAM_DRAW);
    } else {
        // Fresh storage of the same size lets the driver keep the old contents for draws still
        // queued, so the upload below need not wait for them.
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_STREAM_DRAW); // orphan
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());

    glEnable(GL_DEPTH_TEST);
    // "Or equal" lets fragments at the far plane pass against a cleared depth of 1, which the
    // magenta sky dome in DrawSky needs.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A face's front is the side (b - a) x (c - a) points to; in the left-handed frame
    // that side sees its corners run clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // SortItems puts all opaque items first, so the first transparent one splits the list in two;
    // with none, the second half is empty.
    std::size_t firstTransparent = 0;
    while (firstTransparent < items.size() && !items[firstTransparent].material->transparent) ++firstTransparent;
    DrawBatches(0, firstTransparent, viewProj, lights, time);

    if (rs.skybox) {
        // Cutting the view down to its rotation keeps the dome centred on the camera wherever it
        // goes.
        glm::mat4 viewRot = glm::mat4(glm::mat3(view));
        // Before the transparent items, which need the sky in the colour buffer to blend over it.
        // DrawSky turns depth writes back on, so they are switched off only after it.
        DrawSky(*rs.skybox, proj * viewRot, lights);
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against opaque depth but write none, so they do not
    // cut holes into one another.
    glDepthMask(GL_FALSE);
    DrawBatches(firstTransparent, items.size(), viewProj, lights, time);

    const glm::mat4 invView = glm::inverse(view);
    // The first two columns of the inverse view are the camera's right and up in world space.
    CollectColored(world, cam, glm::vec3(invView[0]), glm::vec3(invView[1]));
    DrawColored(colored, viewProj, lights, false);
    // Adds light to what is there instead of covering it, so these vertices need no sorting among
    // themselves.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    DrawColored(additive, viewProj, lights, true);
    // Restored for the next camera and for the overlay passes.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::Impl::SortItems() {
    // Opaque first, grouped by program, material and mesh, each group near to far;
    // transparent after, far to near.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->transparent != b.material->transparent) return !a.material->transparent;
        // Depth alone decides here, so equal transparent meshes share a draw only when they happen
        // to be neighbours in distance.
        if (a.material->transparent) return a.depth > b.depth;
        // Materials and meshes compare by address: the order between them means nothing, it only
        // brings equal ones together for instancing.
        return std::make_tuple(ShaderRank(*a.material), a.material, a.mesh, a.depth) <
               std::make_tuple(ShaderRank(*b.material), b.material, b.mesh, b.depth);
    });
    // Then the opaque groups of one program by their nearest member, so what covers the
    // most of the view is drawn first and the depth test spares the shading behind it.
    struct Group {
        int rank;
        float nearest;
        std::size_t begin, end;
    };
    std::vector<Group> groups;
    std::size_t i = 0;
    while (i < items.size() && !items[i].material->transparent) {
        std::size_t j = i + 1;
        while (j < items.size() && items[j].material == items[i].material && items[j].mesh == items[i].mesh) ++j;
        // The first item is the nearest, since the sort above ended on depth.
        groups.push_back({ShaderRank(*items[i].material), items[i].depth, i, j});
        i = j;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        // Groups at 40 and 5 of rank 0 and a sea at 1 come out as 5, 40, sea: rank wins over
        // distance.
        return std::tie(a.rank, a.nearest) < std::tie(b.rank, b.nearest);
    });
    // Built aside because the ranges point into items. Only the opaque front is written back; the
    // transparent tail stays where it was.
    sorted.clear();
    for (const Group& g : groups) sorted.insert(sorted.end(), items.begin() + g.begin, items.begin() + g.end);
    std::copy(sorted.begin(), sorted.end(), items.begin());
}

// Called by DrawBatches when the program changes. The values are the same for all batches of a
// camera, so they are not set again per batch.
void Renderer::Impl::SetCommonUniforms(GlProgram& p, const FrameLights& l) {
    p.Set("uSunDir", l.sunDir);
    p.Set("uSunColor", l.sunColor);
    p.Set("uAmbient", l.ambient);
    p.Set("uFogOn", l.fog ? 1 : 0);
    p.Set("uFogColor", l.fogColor);
    p.Set("uFogDensity", l.fogDensity);
    p.Set("uCameraPos", l.cameraPos);
}

// Turns each run of neighbouring items with the same material and mesh into one instanced draw, or
// into a few range draws for parts. It relies on the order from SortItems, on the matrices
// uploaded in that order, and on the caller's blend and depth state.
void Renderer::Impl::DrawBatches(std::size_t begin, std::size_t end, const glm::mat4& viewProj, const FrameLights& l,
                                 float time) {
    GlProgram* current = nullptr;
    std::size_t i = begin;
    while (i < end) {
        const Material* mat = items[i].material;
        Mesh* mesh = items[i].mesh;
        std::size_t j = i + 1;
        while (j < end && items[j].material == mat && items[j].mesh == mesh) ++j;

        // Resolve the program and the texture; anything missing draws magenta.
        bool fallback = false;
        const bool textured = !mat->texturePath.empty();
        const bool sunDetail = RenderQuality::Get().sunDetail;
        const char* progName = mat->shader == Material::shading::sea ? (sunDetail ? "sea" : "sea_plain")
                               : mat->doubleSided                     ? (textured ? "lit_tex_2s" : "lit_2s")
                               : textured                             ? "lit_tex"
                                                                      : "lit";
        GlProgram* p = Program(progName);
        GLuint tex = 0;
        // The sky has a program for the dome only, so a mesh that wears a sky material shows
        // magenta.
        if (!p || mat->shader == Material::shading::sky) fallback = true;
        if (!fallback && textured) {
            tex = Texture(mat->texturePath);
            if (!tex) fallback = true;
        }
        if (fallback) {
            // The ordinary lit program is tried first, fed with the magenta material; the plain
            // fallback program comes next, and if that is missing too the batch is skipped.
            p = Program(mat->doubleSided ? "lit_2s" : "lit");
            if (!p) p = Program("fallback");
            if (!p) {
                i = j;
                continue;
            }
        }
        if (p != current) {
            p->Use();
            p->Set("uViewProj", viewProj);
            SetCommonUniforms(*p, l);
            current = p;
        }
        if (mat->shader == Material::shading::sea && !fallback) {
            p->Set("uTime", time * mat->waveSpeed);
            p->Set("uWaveHeight", mat->waveHeight);
            p->Set("uDeep", mat->seaDeep);
            p->Set("uShallow", mat->seaShallow);
            p->Set("uHorizon", l.horizon);
            p->Set("uSunIntensity", l.sunIntensity);
            // The water meets the horizon colour well before the far plane.
            p->Set("uHorizonFade", glm::vec2(0.075f, 0.7f) * RenderQuality::Get().viewDistance);
        } else if (p != Program("fallback")) {
            const Material& m = fallback ? *Material::Magenta() : *mat;
            p->Set("uColor", m.color);
            p->Set("uUseVertexColor", m.vertexColor ? 1.0f : 0.0f);
            p->Set("uLit", m.shader == Material::shading::lit ? 1.0f : 0.0f);
            if (tex) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, tex);
                p->Set("uTex", 0);
            }
        }
        if (mat->doubleSided) glDisable(GL_CULL_FACE);
        // Before the bind below, as an upload ends with no vertex array bound.
        GpuMesh* g = Upload(*mesh);
        glBindVertexArray(g->vao);
        // A count of 0 means the whole mesh: the matrices of the run lie side by side, so one call
        // draws them all from the offset of item i.
        if (items[i].indexCount == 0) {
            PointInstances(static_cast<GLintptr>(i * sizeof(glm::mat4)));
            const auto count = static_cast<GLsizei>(j - i);
            glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, g->indexType, nullptr, count);
            ++stats.drawCalls;
            stats.triangles += static_cast<long>(g->indexCount / 3) * count;
        } else {
            // Parts of one mesh (a merged distance model's, or a mesh's own parts): in index
            // order, each run of neighbouring parts under one model matrix in one call.
            // The instance matrices were packed before this sort: each run points at its
            // own item's.
            std::vector<std::size_t>& order = partOrder;
            order.resize(j - i);
            for (std::size_t k = 0; k < order.size(); ++k) order[k] = i + k;
            std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                // Equal ranges fall back to the item index, which keeps the order the same from
                // run to run.
                return std::tie(items[a].firstIndex, a) < std::tie(items[b].firstIndex, b);
            });
            const std::size_t indexSize = g->indexType == GL_UNSIGNED_SHORT ? 2 : 4;
            for (std::size_t k = 0; k < order.size();) {
                const DrawItem& head = items[order[k]];
                const std::uint32_t first = head.firstIndex;
                std::uint32_t last = first + head.indexCount;
                std::size_t n = k + 1;
                // Parts at 0 (300 indices), 300 (60) and 600 (60) become two calls: 360 indices
                // from 0 and 60 from 600. The model must match too, since a call reads a single
                // matrix.
                while (n < order.size() && items[order[n]].firstIndex == last && items[order[n]].model == head.model)
                    last += items[order[n++]].indexCount;
                // Keeps a range that ends past the uploaded indices from reading beyond the
                // buffer.
                last = std::min(last, static_cast<std::uint32_t>(g->indexCount));
                PointInstances(static_cast<GLintptr>(order[k] * sizeof(glm::mat4)));
                if (last > first) {
                    // The offset is in bytes: index 600 lies at 1200 with 16-bit indices and at
                    // 2400 with 32-bit ones.
                    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(last - first), g->indexType,
                                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * indexSize), 1);
                    ++stats.drawCalls;
                    stats.triangles += static_cast<long>((last - first) / 3);
                }
                k = n;
            }
        }
        if (mat->doubleSided) glEnable(GL_CULL_FACE);
        i = j;
    }
    glBindVertexArray(0);
}

// Draws the dome without culling and without depth writes, then switches both back on. A material
// that is not a sky, or a sky program that failed, goes to the fallback branch.
void Renderer::Impl::DrawSky(const Material& sky, const glm::mat4& viewRotProj, const FrameLights& l) {
    GlProgram* p = sky.shader != Material::shading::sky  ? nullptr
                   : RenderQuality::Get().sunDetail         ? Program("sky")
                                                            : Program("sky_plain");
    GpuMesh* g = Upload(*skyDome);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (p) {
        p->Use();
        p->Set("uViewRotProj", viewRotProj);
        p->Set("uTop", sky.skyTop);
        p->Set("uHorizon", sky.skyHorizon);
        p->Set("uBottom", sky.skyBottom);
        p->Set("uSunDir", l.sunDir);
        p->Set("uSunColor", l.sunColor);
        p->Set("uSunGlow", sky.sunGlow);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, g->indexType, nullptr);
    } else if ((p = Program("fallback")) != nullptr) {
        // A sky that cannot draw shows as a magenta dome around the camera.
        p->Use();
        p->Set("uViewProj", viewRotProj);
        glBindVertexArray(g->vao);
        // With its array disabled an attribute takes the constant set here, so locations 4 to 7
        // form an identity model matrix. Enabled arrays belong to the vertex array object and must
        // be switched on again, or later instanced draws of this mesh would lose their matrices.
        for (GLuint i = 0; i < 4; ++i) glDisableVertexAttribArray(4 + i);
        glVertexAttrib4f(4, 1, 0, 0, 0);
        glVertexAttrib4f(5, 0, 1, 0, 0);
        glVertexAttrib4f(6, 0, 0, 1, 0);
        glVertexAttrib4f(7, 0, 0, 0, 1);
        // Squeezes the dome onto the far plane, so it fills only pixels that no opaque surface
        // covered.
        GlContext::DepthRange(1.0f, 1.0f);
        glDrawElements(GL_TRIANGLES, g->indexCount, g->indexType, nullptr);
        GlContext::DepthRange(0.0f, 1.0f);
        for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(4 + i);
    }
    ++stats.drawCalls;
    stats.triangles += g->indexCount / 3;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

} // namespace eng
