// The guide's arrow template.
#include "game/content/guide_content.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/arrow.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace {
constexpr glm::vec4 kArrow{1.0f, 0.82f, 0.1f, 1.0f};

eng::MeshPtr ArrowMesh() {
    // Pointing down: the head's tip at the pointer's origin, the shaft above it.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        const glm::mat4 head = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.4f, 0.0f}), glm::radians(180.0f),
                                           glm::vec3(1, 0, 0));
        m->Append(*eng::MeshKit::Cone(0.28f, 0.4f, 12, kArrow), head);
        m->Append(*eng::MeshKit::Cylinder(0.1f, 0.5f, 10, kArrow), glm::translate(glm::mat4(1.0f), {0.0f, 0.4f, 0.0f}));
        m->RecalculateBounds();
        return m;
    }();
    return mesh;
}

eng::MaterialPtr ArrowMaterial() {
    // Unlit, so it reads as a prompt by day and by night.
    static const eng::MaterialPtr m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "GuideArrowMtrl";
        s->shader = eng::Material::shading::unlit;
        return s;
    }();
    return m;
}
} // namespace

void GuideContent::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Templates::Register(ARROW, [](eng::World& w) {
        eng::GameObject* g = w.CreateObject("GuideArrow");
        eng::GameObject* pointer = w.CreateObject("Pointer", g);
        // The sea's arrow rests a unit and a half over the deck; the purifier's two units.
        pointer->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        auto* r = pointer->AddComponent<eng::MeshRenderer>(ArrowMesh(), ArrowMaterial());
        r->alwaysVisible = true;
        g->AddComponent<Arrow>();
        return g;
    });
}

void GuideContent::Equip(GameManager& gm) { gm.PfbArrow = ARROW; }
