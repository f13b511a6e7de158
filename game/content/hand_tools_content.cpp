// Models, templates and effects of the tools in hand, the hook and the rod.
#include "game/content/hand_tools_content.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/iid.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tools/tool_model.h"
#include "game/ocean/fishing/float_fly.h"
#include "game/ocean/hook/hook_fly.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
// Builds the meshes of the hand tools from simple solids, registers templates that turn them into
// objects, and fits out the castaway's right hand. Register only stores the builders; a mesh is
// made when it is first needed and is then shared through a static. Equip calls Register, creates
// the hand point, the hook gun and the rope as live objects, and stores them in the GameManager
// together with the names of the templates. Names and positions tie the parts together: the charge
// clip finds its targets by child name, and the rod's tip, the muzzle and the float's tie point
// must agree with the meshes.
constexpr glm::vec4 kWood{0.60f, 0.42f, 0.24f, 1.0f};
constexpr glm::vec4 kWoodDark{0.40f, 0.26f, 0.14f, 1.0f};
constexpr glm::vec4 kIron{0.45f, 0.47f, 0.50f, 1.0f};
constexpr glm::vec4 kSteel{0.70f, 0.72f, 0.75f, 1.0f};
constexpr glm::vec4 kStoneTip{0.50f, 0.50f, 0.48f, 1.0f};
constexpr glm::vec4 kRope{0.80f, 0.71f, 0.50f, 1.0f};
constexpr glm::vec4 kTin{0.74f, 0.76f, 0.78f, 1.0f};
constexpr glm::vec4 kSeaWater{0.20f, 0.52f, 0.70f, 1.0f};
constexpr glm::vec4 kRed{0.86f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1.0f};
constexpr glm::vec4 kFish{0.38f, 0.52f, 0.60f, 1.0f};
constexpr glm::vec4 kFishBelly{0.82f, 0.84f, 0.80f, 1.0f};
constexpr glm::vec4 kGun{0.30f, 0.32f, 0.35f, 1.0f};

// Offsets below depend on where a solid has its origin: cylinders and cones start at their base
// and grow along +y, while boxes are centred. A cylinder of 0.4 put at z -0.2 by AlongZ therefore
// ends at +0.2, but a box there would be centred on -0.2.
glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// Turns an upright (+y) part to lie along +z, then moves it.
glm::mat4 AlongZ(const glm::vec3& p) { return glm::rotate(At(p), glm::radians(90.0f), glm::vec3(1, 0, 0)); }

// Ends the building of a mesh: the bounds are taken from the geometry present now, so parts have
// to be appended before this call.
eng::MeshPtr Finish(const std::shared_ptr<eng::Mesh>& m) {
    m->RecalculateBounds();
    return m;
}

// One material serves all the tool models, because their colours come from the vertices. A change
// to it shows on each of them, the hook gun included.
eng::MaterialPtr ToolMaterial() {
    static const eng::MaterialPtr m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Tools";
        return s;
    }();
    return m;
}

// The grapple: a shank with three curved prongs, the eye at the back (-z); big enough to
// be seen where it lands.
eng::MeshPtr HookMesh() {
    // Built on the first call and shared from then on: the thrown hook and the one resting on the
    // gun use this same mesh, so it must not be edited for just one of them.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Cylinder(0.03f, 0.4f, 6, kSteel), AlongZ({0, 0, -0.2f}));
        m->Append(*eng::MeshKit::Cylinder(0.05f, 0.03f, 8, kIron), AlongZ({0, 0, -0.23f}));
        for (int i = 0; i < 3; ++i) {
            // The prongs stand at 0, 120 and 240 degrees around the shank.
            const float a = static_cast<float>(i) * 120.0f;
            glm::mat4 base = glm::rotate(At({0, 0, 0.17f}), glm::radians(a), glm::vec3(0, 0, 1));
            // Turning +y by -120 degrees about x makes the prong run outwards and back towards the
            // eye: its 0.17 length goes about 0.085 out and 0.147 back. The box is centred, hence
            // the shift by half its length in the next step.
            glm::mat4 arm = glm::rotate(base, glm::radians(-120.0f), glm::vec3(1, 0, 0));
            m->Append(*eng::MeshKit::Box({0.035f, 0.17f, 0.035f}, kSteel), glm::translate(arm, glm::vec3(0, 0.085f, 0)));
            // The barb starts at the prong's far end and bends a further 50 degrees, so that it
            // points almost straight out. The hook's reach from its axis is then about 0.17.
            glm::mat4 barb = glm::rotate(glm::translate(arm, glm::vec3(0, 0.17f, 0)), glm::radians(-50.0f), glm::vec3(1, 0, 0));
            m->Append(*eng::MeshKit::Cone(0.025f, 0.09f, 5, kSteel), barb);
        }
        return Finish(m);
    }();
    return mesh;
}

// The launcher: a grip, a stock, a barrel along +z and a small spool of rope on its side.
eng::MeshPtr GunMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Box({0.05f, 0.055f, 0.2f}, kWoodDark), At({0, -0.005f, -0.05f}));
        m->Append(*eng::MeshKit::Box({0.035f, 0.09f, 0.045f}, kWoodDark),
                  glm::rotate(At({0, -0.06f, -0.1f}), glm::radians(-15.0f), glm::vec3(1, 0, 0)));
        // The barrel runs from z -0.08 to 0.16 at height 0.03. Equip puts the \"End\" object at
        // that front end, so the two must change together.
        m->Append(*eng::MeshKit::Cylinder(0.02f, 0.24f, 10, kGun), AlongZ({0, 0.03f, -0.08f}));
        // A quarter turn about z lays the spool's axis along -x. It starts on the stock's side
        // face at x -0.025 and sticks out to -0.06.
        m->Append(*eng::MeshKit::Cylinder(0.028f, 0.035f, 10, kRope),
                  glm::rotate(At({-0.025f, 0.012f, -0.07f}), glm::radians(90.0f), glm::vec3(0, 0, 1)));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr HammerMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // The origin is where the hand grips, 0.12 above the handle's lower end. The handle ends
        // at 0.3, the middle of the head, so no gap shows between them.
        m->Append(*eng::MeshKit::Cylinder(0.022f, 0.42f, 6, kWood), At({0, -0.12f, 0}));
        m->Append(*eng::MeshKit::Box({0.08f, 0.08f, 0.2f}, kIron), At({0, 0.3f, 0.02f}));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr SpearMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Cylinder(0.018f, 1.25f, 6, kWood), AlongZ({0, 0, -0.45f}));
        // The lashing covers z 0.75 to 0.81 and hides the joint at 0.8, where the shaft ends and
        // the point begins.
        m->Append(*eng::MeshKit::Box({0.045f, 0.045f, 0.06f}, kRope), At({0, 0, 0.78f}));
        m->Append(*eng::MeshKit::Cone(0.04f, 0.16f, 6, kStoneTip), AlongZ({0, 0, 0.8f}));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr AxeMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Cylinder(0.022f, 0.46f, 6, kWood), At({0, -0.14f, 0}));
        m->Append(*eng::MeshKit::Extrusion({{-0.03f, -0.05f}, {0.03f, -0.05f}, {0.03f, 0.05f}, {-0.03f, 0.05f}}, 0.05f, kIron),
                  At({0, 0.28f, -0.025f}));
        // The blade is outlined with its edge towards +x, then turned about y so that the edge
        // faces +z. It widens from 0.08 at the root to 0.18 near the edge and reaches 0.15
        // forward.
        m->Append(*eng::MeshKit::Extrusion({{0.0f, -0.04f}, {0.14f, -0.09f}, {0.15f, 0.0f}, {0.14f, 0.09f}, {0.0f, 0.04f}},
                                           0.018f, kSteel),
                  glm::rotate(At({0.02f, 0.28f, 0.0f}), glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        return Finish(m);
    }();
    return mesh;
}

// The rod: cork grip and a long pole rising forward; the reel and the tip are children.
constexpr glm::vec3 kRodTip{0.0f, 0.95f, 1.05f};
eng::MeshPtr RodMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // Grip and pole are built upright and then tilted together towards kRodTip, about 48
        // degrees from the vertical. The pole starts at 0.12 and is len - 0.12 long, so it ends
        // exactly at kRodTip, about 1.42 from the origin. The grip reaches 0.14 and overlaps the
        // pole's start.
        const float len = glm::length(kRodTip);
        const float pitch = std::atan2(kRodTip.z, kRodTip.y); // from +y towards +z
        const glm::mat4 up = glm::rotate(glm::mat4(1.0f), pitch, glm::vec3(1, 0, 0));
        m->Append(*eng::MeshKit::Cylinder(0.024f, 0.22f, 8, kWood), up * At({0, -0.08f, 0}));
        m->Append(*eng::MeshKit::Cylinder(0.011f, len - 0.12f, 6, kWoodDark), up * At({0, 0.12f, 0}));
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr ReelMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Cylinder(0.035f, 0.03f, 10, kIron),
                  glm::rotate(At({0.0f, 0.0f, 0.0f}), glm::radians(90.0f), glm::vec3(0, 0, 1)));
        return Finish(m);
    }();
    return mesh;
}

// Makes a new mesh on each call, unlike the functions around it: a static in here would keep
// whichever variant was asked for first. The two cup templates each hold their own static instead.
eng::MeshPtr CupMesh(bool filled) {
    auto m = std::make_shared<eng::Mesh>();
    m->Append(*eng::MeshKit::Cylinder(0.045f, 0.11f, 10, kTin));
    m->Append(*eng::MeshKit::Cylinder(0.047f, 0.008f, 10, kIron), At({0, 0.1f, 0}));
    if (filled) m->Append(*eng::MeshKit::Cylinder(0.04f, 0.006f, 10, kSeaWater), At({0, 0.1f, 0}));
    return Finish(m);
}

eng::MeshPtr FishMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // The scale stretches the sphere into a body 0.05 * 3.2 * 2 = 0.32 long, lying along z.
        m->Append(*eng::MeshKit::Sphere(0.05f, 4, 8, kFish), glm::scale(glm::mat4(1.0f), glm::vec3(0.7f, 1.1f, 3.2f)));
        m->Append(*eng::MeshKit::Sphere(0.035f, 3, 6, kFishBelly), glm::scale(At({0, -0.02f, 0.01f}), glm::vec3(0.8f, 0.6f, 3.0f)));
        m->Append(*eng::MeshKit::Extrusion({{0.0f, 0.0f}, {0.05f, -0.06f}, {0.05f, 0.06f}}, 0.01f, kFish),
                  glm::rotate(At({-0.005f, 0, -0.15f}), glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        return Finish(m);
    }();
    return mesh;
}

// The bobber: red top, white bottom, along its own +z (up when it floats).
eng::MeshPtr FloatMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Sphere(0.045f, 4, 8, kWhite), At({0, 0, -0.01f}));
        m->Append(*eng::MeshKit::Cone(0.046f, 0.06f, 8, kRed), AlongZ({0, 0, 0.0f}));
        // The stem ends at z 0.1, which is where the float's template puts its \"Point\" child for
        // the line.
        m->Append(*eng::MeshKit::Cylinder(0.006f, 0.05f, 5, kRed), AlongZ({0, 0, 0.05f}));
        return Finish(m);
    }();
    return mesh;
}

// Makes an object without a parent that carries just the mesh; records, colliders and behaviour
// are added by the callers.
eng::GameObject* Model(eng::World& w, const char* name, eng::MeshPtr mesh) {
    eng::GameObject* g = w.CreateObject(name);
    g->AddComponent<eng::MeshRenderer>(std::move(mesh), ToolMaterial());
    return g;
}

// Gives the object its tool id and full hit points. The table is read when the template is built,
// not when it is registered, so it has to be filled by then; an id without a row gets 0. The
// object is returned so that calls can be nested.
eng::GameObject* WithRecord(eng::GameObject* g, int iid) {
    const BTool* t = ToolStore::GetTool(iid);
    g->AddComponent<ToolModel>()->tools = Tools{iid, t ? t->hp : 0};
    return g;
}

// Common set-up of the particle effects. Particles shrink to 30 percent of their first size, so a
// splash goes from 0.09 to 0.027, and the colours passed in fade to alpha 0. The emitter is not
// started here, and a rate of 0 gives it no steady stream.
eng::GameObject* Effect(eng::World& w, const char* name, const glm::vec4& from, const glm::vec4& to, float size,
                        float life, float speed, float spread, float rate) {
    eng::GameObject* g = w.CreateObject(name);
    auto* e = g->AddComponent<eng::ParticleEmitter>();
    e->startColor = from;
    e->endColor = to;
    e->startSize = size;
    e->endSize = size * 0.3f;
    e->lifetime = life;
    e->speed = speed;
    e->spread = spread;
    e->rate = rate;
    e->maxParticles = 128;
    return g;
}

// The lambdas run when a template is built, so registering creates no objects and no meshes. Each
// returns the root of what it built.
void RegisterTemplates() {
    eng::Templates::Register(HandToolsContent::HOOK, [](eng::World& w) {
        // The thrown hook: its catch hangs on it as children, so it has none of its own.
        eng::GameObject* g = WithRecord(Model(w, "Hook", HookMesh()), Iid::HOOK);
        auto* s = g->AddComponent<eng::SphereCollider>();
        // The radius goes a little beyond the prongs' reach of about 0.17. As a trigger the sphere
        // reports contact without pushing what it touches.
        s->SetRadius(0.22f);
        s->SetTrigger(true);
        g->AddComponent<HookFly>();
        return g;
    });
    eng::Templates::Register(HandToolsContent::HAMMER, [](eng::World& w) { return WithRecord(Model(w, "Hammer", HammerMesh()), Iid::HAMMER); });
    eng::Templates::Register(HandToolsContent::SPEAR, [](eng::World& w) { return WithRecord(Model(w, "Spear", SpearMesh()), Iid::SPEAR); });
    eng::Templates::Register(HandToolsContent::AXE, [](eng::World& w) { return WithRecord(Model(w, "Axe", AxeMesh()), Iid::AXE); });
    eng::Templates::Register(HandToolsContent::ROD, [](eng::World& w) {
        eng::GameObject* rod = WithRecord(Model(w, "FishingRod", RodMesh()), Iid::FISHING_ROD);
        // Children are numbered in the order they are created, so reel and tip must keep their
        // order and a further child belongs after them.
        eng::GameObject* reel = w.CreateObject("Reel", rod); // first child
        reel->transform().SetLocalPosition({0.0f, 0.05f, 0.03f});
        reel->AddComponent<eng::MeshRenderer>(ReelMesh(), ToolMaterial());
        eng::GameObject* tip = w.CreateObject("Tip", rod); // second child: where the line leaves
        // The same constant shapes the pole in RodMesh, which keeps this point on the pole's end
        // when the rod's length or slope is changed.
        tip->transform().SetLocalPosition(kRodTip);
        return rod;
    });
    eng::Templates::Register(HandToolsContent::CUP, [](eng::World& w) {
        static const eng::MeshPtr cup = CupMesh(false);
        return WithRecord(Model(w, "Cup", cup), Iid::CUP);
    });
    eng::Templates::Register(HandToolsContent::SEA_WATER, [](eng::World& w) {
        static const eng::MeshPtr cup = CupMesh(true);
        eng::GameObject* g = Model(w, "SeaWater", cup);
        // Sea water and fish carry a food record instead of a tool record, and so have no hit
        // points.
        g->AddComponent<FoodModel>()->food = Food{Iid::SWATER};
        return g;
    });
    eng::Templates::Register(HandToolsContent::FISH, [](eng::World& w) {
        eng::GameObject* g = Model(w, "Fish", FishMesh());
        g->AddComponent<FoodModel>()->food = Food{Iid::FISH};
        return g;
    });
    eng::Templates::Register(HandToolsContent::FLOAT, [](eng::World& w) {
        eng::GameObject* g = Model(w, "Float", FloatMesh());
        // Its one child is where the line is tied; a fish on it is the second.
        w.CreateObject("Point", g)->transform().SetLocalPosition({0.0f, 0.0f, 0.1f});
        auto* s = g->AddComponent<eng::SphereCollider>();
        s->SetRadius(0.06f);
        s->SetTrigger(true);
        g->AddComponent<FloatFly>();
        return g;
    });
    eng::Templates::Register(HandToolsContent::FISH_LINE, [](eng::World& w) {
        eng::GameObject* g = w.CreateObject("FishLine");
        auto* lr = g->AddComponent<eng::LineRenderer>();
        lr->width = 0.006f;
        lr->color = {0.92f, 0.92f, 0.88f, 1.0f};
        return g;
    });
    eng::Templates::Register(HandToolsContent::SPLASH, [](eng::World& w) {
        // The numbers after the two colours are size, lifetime, speed, spread and rate.
        return Effect(w, "Splash", {0.85f, 0.93f, 1.0f, 0.9f}, {0.7f, 0.85f, 0.95f, 0.0f}, 0.09f, 0.7f, 2.2f, 0.7f, 0.0f);
    });
    eng::Templates::Register(HandToolsContent::WAKE, [](eng::World& w) {
        // At 30 particles a second living half a second each, about 15 are alive at once, far
        // below the limit of 128.
        return Effect(w, "Wake", {0.9f, 0.96f, 1.0f, 0.7f}, {0.8f, 0.9f, 1.0f, 0.0f}, 0.06f, 0.5f, 0.8f, 1.0f, 30.0f);
    });
    eng::Templates::Register(HandToolsContent::RIPPLE, [](eng::World& w) {
        eng::GameObject* g =
            Effect(w, "Ripple", {0.9f, 0.96f, 1.0f, 0.8f}, {0.8f, 0.9f, 1.0f, 0.0f}, 0.04f, 0.6f, 0.6f, 1.0f, 6.0f);
        // Gravity is not among Effect's parameters, so it is set afterwards. This effect also
        // starts itself as soon as it is built.
        g->GetComponent<eng::ParticleEmitter>()->gravity = 1.0f;
        g->GetComponent<eng::ParticleEmitter>()->Play();
        return g;
    });
    eng::Templates::Register(HandToolsContent::BLOOD, [](eng::World& w) {
        return Effect(w, "Blood", {0.75f, 0.05f, 0.05f, 1.0f}, {0.45f, 0.0f, 0.0f, 0.0f}, 0.06f, 0.6f, 1.6f, 0.8f, 0.0f);
    });
    eng::Templates::Register(HandToolsContent::CHIPS, [](eng::World& w) {
        return Effect(w, "Chips", kWood, {0.5f, 0.36f, 0.2f, 0.0f}, 0.05f, 0.7f, 1.8f, 0.8f, 0.0f);
    });
    eng::Templates::Register(HandToolsContent::SPARKS, [](eng::World& w) {
        return Effect(w, "Sparks", {1.0f, 0.9f, 0.45f, 1.0f}, {0.55f, 0.55f, 0.55f, 0.0f}, 0.035f, 0.45f, 2.4f, 0.8f, 0.0f);
    });
}

// The gun's charge: the stock draws back and the hook with it, over one second.
eng::AnimationClip AccClip(const glm::vec3& body, const glm::vec3& hook) {
    // Clamping holds the drawn-back pose once the second is over. The keys are absolute local
    // positions, which is why the rest positions are passed in: with Equip's values the hook goes
    // from z 0.2 to 0.13 and the body from 0 to -0.04.
    eng::AnimationClip clip("acc", eng::WrapMode::clamp);
    eng::TransformTrack b;
    // The path is looked up below the object that carries the Animation, so it must match the
    // child's name given in Equip; the same goes for \"Hook\".
    b.path = "Body";
    b.position = {{0.0f, body}, {1.0f, body + glm::vec3(0, 0, -0.04f)}};
    eng::TransformTrack h;
    h.path = "Hook";
    h.position = {{0.0f, hook}, {1.0f, hook + glm::vec3(0, 0, -0.07f)}};
    clip.AddTrack(std::move(b));
    clip.AddTrack(std::move(h));
    return clip;
}
} // namespace

void HandToolsContent::Register() {
    // Equip calls this each time it runs, and the flag keeps the templates from being registered
    // again.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTemplates();
}

void HandToolsContent::Equip(eng::World& world, GameManager& gm, eng::GameObject* camera) {
    Register();
    // Without a camera or a hand the hand point and the gun are left out and their references in
    // gm stay as they were. The rope and the lists of templates are still set.
    eng::Transform* hand = camera ? camera->transform().Find("Arms/ArmR/Hand") : nullptr;
    eng::Transform* arm = camera ? camera->transform().Find("Arms/ArmR") : nullptr;
    if (hand) {
        // The tool is held in the camera's frame of reference: x right, y up, z ahead.
        eng::GameObject* point = world.CreateObject("HandPoint", &hand->gameObject());
        point->transform().SetLocalPosition({0.0f, 0.04f, 0.02f});
        point->SetLayer(hand->gameObject().layer());
        gm.ArmRightPointTrans = point;

        eng::GameObject* gun = world.CreateObject("HookGun", point);
        gun->transform().SetLocalPosition({-0.02f, 0.03f, 0.12f});
        const glm::vec3 bodyAt{0.0f}, hookAt{0.0f, 0.03f, 0.2f};
        eng::GameObject* body = world.CreateObject("Body", gun);
        body->AddComponent<eng::MeshRenderer>(GunMesh(), ToolMaterial());
        eng::GameObject* rest = world.CreateObject("Hook", gun);
        rest->transform().SetLocalPosition(hookAt);
        // At 0.45 the shank is 0.18 long and lies from z 0.11 to 0.29, so its rear part sits
        // inside the barrel, which ends at 0.16.
        rest->transform().SetLocalScale(glm::vec3(0.45f));
        rest->AddComponent<eng::MeshRenderer>(HookMesh(), ToolMaterial());
        eng::GameObject* end = world.CreateObject("End", gun); // the rope leaves the muzzle here
        end->transform().SetLocalPosition({0.0f, 0.03f, 0.16f});
        // The clip starts from the same positions the parts rest at, so nothing jumps when it
        // begins to play.
        gun->AddComponent<eng::Animation>()->AddClip(AccClip(bodyAt, hookAt));
        // This comes after the children are made, because it reaches just those that exist at the
        // time. It puts the whole gun on the hand's layer.
        gun->SetLayerRecursively(hand->gameObject().layer());
        gm.HookGun = gun;
        gm.HookTrans = rest;
    }
    if (arm) gm.ArmRight = &arm->gameObject();

    // The rope has no parent, so it does not inherit the movement of the hand. Each call of Equip
    // creates another one and points gm at it.
    eng::GameObject* rope = world.CreateObject("Rope");
    auto* lr = rope->AddComponent<eng::LineRenderer>();
    lr->width = 0.014f;
    lr->color = kRope;
    gm.RopeGO = rope;

    // Poses under the hand point, tuned to the models above.
    gm.PfbTools = {
        {HOOK, {Iid::HOOK, 0}, {}, {}},
        {HAMMER, {Iid::HAMMER, 60}, {15.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.02f}},
        {SPEAR, {Iid::SPEAR, 40}, {-22.0f, -6.0f, 0.0f}, {-0.02f, 0.0f, -0.3f}},
        {AXE, {Iid::AXE, 50}, {15.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.02f}},
        {ROD, {Iid::FISHING_ROD, 30}, {0.0f, -8.0f, 0.0f}, {0.0f, -0.02f, 0.0f}},
        {CUP, {Iid::CUP, 0}, {0.0f, 0.0f, 8.0f}, {-0.02f, 0.0f, 0.06f}},
    };
    // The hit points written in the list are fallbacks: a row in the tool table replaces them, and
    // without one the hammer, for example, keeps 60.
    for (GameManager::PfbTool& t : gm.PfbTools)
        if (const BTool* row = ToolStore::GetTool(t.tools.Iid)) t.tools.HP = row->hp;
    gm.FoodList = {{SEA_WATER, {Iid::SWATER}}, {FISH, {Iid::FISH}}};
    gm.PfbParticleBlood = BLOOD;
    gm.PfbParticleChips = CHIPS;
    // The manager's field names differ from the template names: the splash goes to PfbWaterFlow,
    // the wake to PfbWaterFlow1 and the ripple to PfbParticleWater.
    gm.PfbWaterFlow = SPLASH;
    gm.PfbWaterFlow1 = WAKE;
    gm.PfbFloat = FLOAT;
    gm.PfbFishLine = FISH_LINE;
    gm.PfbParticleWater = RIPPLE;
}
