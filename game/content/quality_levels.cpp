// Quality grades: the render settings and the sea of each.
#include "game/content/quality_levels.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_quality.h"
#include "game/content/raft_scene_content.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
// Lower grades: no multisampling, distance models nearer (but never on the starting boat
// seen from the start camera), a shorter view with the fog closing in sooner, no sun
// glints, and a sea of fewer rings and segments reaching just past the view.
constexpr std::array<QualityLevels::Level, 3> kLevels{{
    {0, 1.4f, 500.0f, 1.6f, false, 560.0f, 1.0f, 26, 40, 4},
    {0, 1.2f, 1000.0f, 1.3f, true, 1060.0f, 0.8f, 40, 56, 6},
    {4, 1.0f, 2000.0f, 1.0f, true, 1800.0f, 0.6f, 56, 72, 8},
}};
// Past this distance from the disc's centre the water no longer waves.
constexpr float kFlatFrom = 160.0f;

int gCurrent = QualityLevels::TOP;
bool gApplied = false;
} // namespace

const QualityLevels::Level& QualityLevels::Of(int grade) { return kLevels[std::clamp(grade, 0, TOP)]; }

int QualityLevels::Current() { return gCurrent; }

void QualityLevels::Apply(int grade) {
    grade = std::clamp(grade, 0, TOP);
    const Level& l = Of(grade);
    eng::RenderQuality& q = eng::RenderQuality::Get();
    q.antiAliasing = l.antiAliasing;
    q.lodScale = l.lodScale;
    q.viewDistance = l.viewDistance;
    q.fogScale = l.fogScale;
    q.sunDetail = l.sunDetail;
    if (!gApplied || grade != gCurrent)
        eng::Log::Info("render quality grade " + std::to_string(grade) + ": " +
                       (l.antiAliasing > 1 ? std::to_string(l.antiAliasing) + "x multisampling" : "no multisampling") +
                       ", view " + std::to_string(static_cast<int>(l.viewDistance)) + " m");
    gApplied = true;
    gCurrent = grade;
    if (!eng::World::HasCurrent()) return;
    if (eng::GameObject* sea = eng::World::Current().Find("Sea"))
        if (auto* r = sea->GetComponent<eng::MeshRenderer>()) {
            r->mesh = SeaMesh(grade);
            r->material = RaftSceneContent::SeaMaterial(grade);
        }
}

eng::MeshPtr QualityLevels::SeaMesh(int grade) {
    static std::array<eng::MeshPtr, 3> discs;
    grade = std::clamp(grade, 0, TOP);
    eng::MeshPtr& m = discs[static_cast<std::size_t>(grade)];
    if (!m) {
        const Level& l = Of(grade);
        m = eng::MeshKit::SeaDisc(l.seaRadius, l.seaInnerStep, l.seaRings, l.seaSegments, kFlatFrom,
                                  l.seaStillRings);
    }
    return m;
}
