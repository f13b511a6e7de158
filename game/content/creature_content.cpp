// The shark and the octopus: models, clips, colliders and templates.
#include "game/content/creature_content.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/hand_tools_content.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/tag.h"
#include "game/ocean/creatures/octopus_ctrl.h"
#include "game/ocean/creatures/octopus_trigger.h"
#include "game/ocean/creatures/shark_ctrl.h"
#include "game/ocean/creatures/shark_trigger.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace {
constexpr glm::vec4 kSharkBack{0.36f, 0.42f, 0.50f, 1.0f};
constexpr glm::vec4 kSharkBelly{0.86f, 0.87f, 0.85f, 1.0f};
constexpr glm::vec4 kSharkFin{0.30f, 0.35f, 0.42f, 1.0f};
constexpr glm::vec4 kMouth{0.55f, 0.16f, 0.18f, 1.0f};
constexpr glm::vec4 kTooth{0.97f, 0.96f, 0.90f, 1.0f};
// Shared by both creatures: the shark's eyes and the octopus's slit pupils.
constexpr glm::vec4 kEye{0.05f, 0.05f, 0.06f, 1.0f};
constexpr glm::vec4 kSkin{0.72f, 0.26f, 0.30f, 1.0f};
constexpr glm::vec4 kSkinDark{0.55f, 0.17f, 0.22f, 1.0f};
constexpr glm::vec4 kSucker{0.93f, 0.72f, 0.66f, 1.0f};
constexpr glm::vec4 kEyeWhite{0.96f, 0.90f, 0.62f, 1.0f};

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// Turn and Scale multiply on the right, so the outermost call acts on the vertices first.
// Turn(Scale(At(p), s), a, X) turns the part, then stretches it along the unturned axes, then
// moves it to p; swapping the nesting changes the shape.
glm::mat4 Turn(const glm::mat4& m, float deg, const glm::vec3& axis) { return glm::rotate(m, glm::radians(deg), axis); }
glm::mat4 Scale(const glm::mat4& m, const glm::vec3& s) { return glm::scale(m, s); }
const glm::vec3 X{1, 0, 0}, Y{0, 1, 0}, Zx{0, 0, 1};

// To be called after the last Append, so that the bounds cover all the parts.
eng::MeshPtr Finish(const std::shared_ptr<eng::Mesh>& m) {
    m->RecalculateBounds();
    return m;
}

// One material for all parts of both creatures, made on first use. Changing it on one part changes
// it on the others too; the differences in colour come from the meshes.
eng::MaterialPtr CreatureMaterial() {
    static const eng::MaterialPtr m = [] {
        auto s = std::make_shared<eng::Material>();
        s->name = "Creatures";
        return s;
    }();
    return m;
}

// glm applies these angles about x first, then y, then z. The arms rely on that: they are lifted
// in their own plane and only then turned outward to their yaw.
glm::quat Euler(const glm::vec3& deg) { return glm::quat(glm::radians(deg)); }

// ---- Shark: about 3 units long, snout along +z, its back just breaking the surface.

eng::MeshPtr SharkBodyMesh() {
    // Built on the first call and shared by the sharks that follow, so the mesh must not be
    // altered for a single animal.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // Torso: a long spindle, dark above and pale below.
        m->Append(*eng::MeshKit::Sphere(0.5f, 8, 12, kSharkBack), Scale(At({0, 0.05f, 0.2f}), {0.85f, 0.72f, 2.9f}));
        // The belly is narrower than the back (half width 0.39 against 0.425) but set lower: its
        // underside is at -0.335, the back's at -0.31. So the pale colour shows only below.
        m->Append(*eng::MeshKit::Sphere(0.5f, 8, 12, kSharkBelly), Scale(At({0, -0.06f, 0.25f}), {0.78f, 0.55f, 2.6f}));
        // Snout and upper jaw.
        m->Append(*eng::MeshKit::Sphere(0.3f, 6, 10, kSharkBack), Scale(At({0, 0.06f, 1.5f}), {1.05f, 0.72f, 1.3f}));
        m->Append(*eng::MeshKit::Box({0.42f, 0.05f, 0.36f}, kMouth), At({0, -0.09f, 1.42f}));
        // The teeth follow the rounded snout: from the middle one at z 1.58 each step outward goes
        // back 0.02, to 1.54 at x ±0.14. The half turn about X makes the cones point down.
        for (int i = -2; i <= 2; ++i)
            m->Append(*eng::MeshKit::Cone(0.025f, 0.07f, 4, kTooth), Turn(At({0.07f * i, -0.08f, 1.58f - 0.02f * std::abs(i)}), 180.0f, X));
        // Eyes.
        for (float s : {-1.0f, 1.0f}) m->Append(*eng::MeshKit::Sphere(0.045f, 4, 6, kEye), At({0.22f * s, 0.12f, 1.35f}));
        // Dorsal fin well out of the water, pectoral fins to the sides, gill slits.
        m->Append(*eng::MeshKit::Cone(0.2f, 0.75f, 4, kSharkFin), Turn(Scale(At({0, 0.28f, 0.25f}), {0.25f, 1.0f, 1.2f}), -18.0f, X));
        // The side s mirrors the positions and also the roll of the pectoral fins, so both tips
        // droop by 22 degrees; with one sign for both, one fin would point up.
        for (float s : {-1.0f, 1.0f}) {
            m->Append(*eng::MeshKit::Box({0.62f, 0.04f, 0.28f}, kSharkFin), Turn(At({0.46f * s, -0.12f, 0.55f}), -22.0f * s, Zx));
            for (int g = 0; g < 3; ++g)
                m->Append(*eng::MeshKit::Box({0.01f, 0.16f, 0.025f}, kSharkFin), At({0.3f * s, 0.02f, 1.05f - 0.08f * g}));
        }
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr SharkTailMesh() {
    // From its pivot at the body's end backwards (-z): the stalk and the tall fork.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Sphere(0.5f, 6, 10, kSharkBack), Scale(At({0, 0.02f, -0.28f}), {0.34f, 0.34f, 0.9f}));
        // The opposite turns sweep both tips backwards: -35 degrees carries the top of the upper
        // blade towards -z, and +40 does the same for the bottom of the shorter lower blade.
        m->Append(*eng::MeshKit::Box({0.05f, 0.72f, 0.26f}, kSharkFin), Turn(At({0, 0.22f, -0.78f}), -35.0f, X));
        m->Append(*eng::MeshKit::Box({0.05f, 0.46f, 0.22f}, kSharkFin), Turn(At({0, -0.13f, -0.74f}), 40.0f, X));
        return Finish(m);
    }();
    return mesh;
}

// Modelled from its hinge at the origin forwards along +z, so a positive turn about x in the clips
// drops the front and opens the mouth. The teeth stand upright to meet those of the upper jaw.
eng::MeshPtr SharkJawMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        m->Append(*eng::MeshKit::Sphere(0.25f, 6, 8, kSharkBelly), Scale(At({0, -0.04f, 0.2f}), {1.1f, 0.4f, 1.25f}));
        m->Append(*eng::MeshKit::Box({0.36f, 0.04f, 0.3f}, kMouth), At({0, 0.02f, 0.2f}));
        for (int i = -2; i <= 2; ++i)
            m->Append(*eng::MeshKit::Cone(0.022f, 0.06f, 4, kTooth), At({0.06f * i, 0.02f, 0.36f - 0.02f * std::abs(i)}));
        return Finish(m);
    }();
    return mesh;
}

// One pose of one part at time t. The position is the full local position under the parent, not an
// offset from rest, so a part that only turns still has to repeat its resting place.
struct Key {
    float t;
    glm::vec3 pos;
    glm::vec3 turn; // Euler degrees
};

// Turns poses into an engine track. The path is made of child names below the object that carries
// the Animation, such as "Body/Tail", and must match the names given in BuildShark and
// BuildOctopus. Without withPos the positions in the keys are dropped and only the turns are used.
eng::TransformTrack Track(const std::string& path, const std::vector<Key>& keys, bool withPos) {
    eng::TransformTrack tr;
    tr.path = path;
    for (const Key& k : keys) {
        if (withPos) tr.position.push_back({k.t, k.pos});
        tr.rotation.push_back({k.t, Euler(k.turn)});
    }
    return tr;
}

// Takes the tracks by value and moves them into the clip. The length is set explicitly and equals
// the time of the last keys, so a change to the timing has to be made in both places.
eng::AnimationClip Clip(const char* name, eng::WrapMode wrap, std::vector<eng::TransformTrack> tracks, float length) {
    eng::AnimationClip c(name, wrap);
    for (auto& t : tracks) c.AddTrack(std::move(t));
    c.SetLength(length);
    return c;
}

// The body child rests at the root; rearing lifts its snout out of the water.
void AddSharkClips(eng::Animation& a) {
    // The two body poses that the clips share. Attack ends on reared, bite plays around it and
    // goback starts from it, so the clips join up without a jump in position.
    const glm::vec3 rest{0, 0, 0}, reared{0, 0.45f, -0.2f};
    // The same offsets at which BuildShark places the tail and the jaw. If one side changes alone,
    // the part leaps to the other place as soon as a clip plays.
    const glm::vec3 tail{0, 0.02f, -1.15f}, jaw{0, -0.1f, 1.25f};
    // The last keys at 1.2 repeat the first, so the loop has no seam. The tail swings against the
    // body: -22 degrees while the body is at +4, and the reverse half a cycle later.
    a.AddClip(Clip("swim", eng::WrapMode::loop,
                   {Track("Body", {{0, rest, {0, 4, 0}}, {0.6f, rest, {0, -4, 0}}, {1.2f, rest, {0, 4, 0}}}, true),
                    Track("Body/Tail", {{0, tail, {0, -22, 0}}, {0.6f, tail, {0, 22, 0}}, {1.2f, tail, {0, -22, 0}}}, true),
                    Track("Body/Jaw", {{0, jaw, {0, 0, 0}}, {1.2f, jaw, {0, 0, 0}}}, true)},
                   1.2f));
    // Rears past its goal and settles: 0.6 up and 38 degrees back at time 0.5, then 0.45 and 30 at
    // the end. The negative pitch is what lifts the snout. The jaw finishes at 35 degrees, where
    // bite picks it up.
    a.AddClip(Clip("attack", eng::WrapMode::clamp,
                   {Track("Body", {{0, rest, {0, 0, 0}}, {0.5f, reared + glm::vec3(0, 0.15f, 0), {-38, 0, 0}}, {1.0f, reared, {-30, 0, 0}}}, true),
                    Track("Body/Tail", {{0, tail, {0, 0, 0}}, {0.5f, tail, {20, 25, 0}}, {1.0f, tail, {25, -15, 0}}}, true),
                    Track("Body/Jaw", {{0, jaw, {0, 0, 0}}, {0.7f, jaw, {30, 0, 0}}, {1.0f, jaw, {35, 0, 0}}}, true)},
                   1.0f));
    // The jaw snaps twice per loop, closing to 2 degrees at 0.15 and 0.45, while the body sways
    // from one side to the other and back just once.
    a.AddClip(Clip("bite", eng::WrapMode::loop,
                   {Track("Body", {{0, reared, {-30, 8, 0}}, {0.3f, reared + glm::vec3(0, -0.08f, 0.05f), {-24, -8, 4}}, {0.6f, reared, {-30, 8, 0}}}, true),
                    Track("Body/Tail", {{0, tail, {25, -20, 0}}, {0.3f, tail, {25, 20, 0}}, {0.6f, tail, {25, -20, 0}}}, true),
                    Track("Body/Jaw", {{0, jaw, {35, 0, 0}}, {0.15f, jaw, {2, 0, 0}}, {0.3f, jaw, {35, 0, 0}}, {0.45f, jaw, {2, 0, 0}}, {0.6f, jaw, {35, 0, 0}}}, true)},
                   0.6f));
    // Starts from the reared pose, tips the nose 25 degrees down by time 0.4 as the body drops
    // back to rest, then levels out to 10.
    a.AddClip(Clip("goback", eng::WrapMode::clamp,
                   {Track("Body", {{0, reared, {-30, 0, 0}}, {0.4f, rest, {25, 0, 0}}, {1.0f, rest, {10, 0, 0}}}, true),
                    Track("Body/Tail", {{0, tail, {25, 0, 0}}, {0.5f, tail, {-25, 20, 0}}, {1.0f, tail, {0, -15, 0}}}, true),
                    Track("Body/Jaw", {{0, jaw, {20, 0, 0}}, {0.4f, jaw, {0, 0, 0}}, {1.0f, jaw, {0, 0, 0}}}, true)},
                   1.0f));
}

// Creates a named child at a local position. A null mesh gives a bare marker without a renderer,
// as for the life-bar points.
eng::GameObject* Part(eng::World& w, const char* name, eng::GameObject* parent, const eng::MeshPtr& mesh,
                      const glm::vec3& at) {
    eng::GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition(at);
    if (mesh) g->AddComponent<eng::MeshRenderer>(mesh, CreatureMaterial());
    return g;
}

eng::GameObject* BuildShark(eng::World& w) {
    eng::GameObject* root = w.CreateObject("Shark");
    root->SetTag(Tag::MONSTER);
    // The names Body, Tail and Jaw and their nesting are the paths that the clips address;
    // renaming or moving one cuts it off from its tracks.
    eng::GameObject* body = Part(w, "Body", root, SharkBodyMesh(), {0, 0, 0});
    // The pivot at -1.15 lies 0.1 inside the torso, which ends at z -1.25, so the joint stays
    // covered while the tail swings.
    Part(w, "Tail", body, SharkTailMesh(), {0, 0.02f, -1.15f});
    Part(w, "Jaw", body, SharkJawMesh(), {0, -0.1f, 1.25f});
    eng::GameObject* point = Part(w, "LifeBarPoint", root, nullptr, {0, 1.4f, 0.6f});
    // Struck on its body; switched on only while it rears and bites.
    auto* bodyBox = root->AddComponent<eng::BoxCollider>();
    // The box sits on the root, which the clips do not move, so it has to cover the risen body by
    // its size alone: from -0.3 to 1.0 in height and from -0.85 to 1.75 in length.
    bodyBox->SetCenter({0, 0.35f, 0.45f});
    bodyBox->SetSize({0.9f, 1.3f, 2.6f});
    auto* anim = root->AddComponent<eng::Animation>();
    AddSharkClips(*anim);
    // The controller gets its parts by reference: the life-bar point and the body box here, the
    // trigger box further down, once that object exists.
    SharkCtrl* ctrl = root->AddComponent<SharkCtrl>();
    ctrl->LifeBarPoint = point;
    ctrl->Body = bodyBox;
    ctrl->PfbParticleChips = HandToolsContent::CHIPS;
    // What it touches the raft with: its snout.
    eng::GameObject* trig = w.CreateObject("SharkTrigger", root);
    trig->SetTag(Tag::MONSTER);
    // A child of the root and not of Body, so the volume stays at the waterline in front while the
    // body rears. It covers z 1.1 to 1.8, around the tip of the snout.
    trig->transform().SetLocalPosition({0, 0.1f, 1.45f});
    auto* box = trig->AddComponent<eng::BoxCollider>();
    box->SetSize({0.8f, 1.0f, 0.7f});
    box->SetTrigger(true);
    // The link runs both ways: the trigger script knows the controller, and the controller holds
    // the trigger's collider.
    trig->AddComponent<SharkTrigger>()->ScriptShark = ctrl;
    ctrl->Trigger = box;
    return root;
}

// ---- Octopus: a mantle about 2 units high over eight arms, all of it under water until
// it rises.

eng::MeshPtr MantleMesh() {
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // The mantle spans heights of about 0.49 to 2.61, the darker head below it about 0.03 to
        // 1.08. The overlap hides the seam between the two.
        m->Append(*eng::MeshKit::Sphere(0.85f, 10, 14, kSkin), Scale(At({0, 1.55f, -0.15f}), {1.0f, 1.25f, 1.05f}));
        m->Append(*eng::MeshKit::Sphere(0.7f, 8, 12, kSkinDark), Scale(At({0, 0.55f, 0.05f}), {1.15f, 0.75f, 1.15f}));
        // Spots on the mantle.
        for (int i = 0; i < 6; ++i) {
            // Six spots in 60 degree steps, 20 to 320. Their centres lie slightly under the skin,
            // on a ring of 0.78 by 0.8 around the mantle's own axis at z -0.15, so only a shallow
            // bump of each shows.
            const float a = glm::radians(60.0f * i + 20.0f);
            m->Append(*eng::MeshKit::Sphere(0.09f, 3, 6, kSkinDark), At({0.78f * std::sin(a), 1.8f, -0.15f + 0.8f * std::cos(a)}));
        }
        // Big eyes looking forward (+z) from either side.
        for (float s : {-1.0f, 1.0f}) {
            m->Append(*eng::MeshKit::Sphere(0.22f, 6, 8, kEyeWhite), At({0.42f * s, 0.95f, 0.55f}));
            // The pupil is a flat slit. It reaches to z 0.79 while the eyeball ends at 0.77; any
            // further back it would sink into the eye.
            m->Append(*eng::MeshKit::Box({0.2f, 0.07f, 0.06f}, kEye), At({0.42f * s, 0.95f, 0.76f}));
        }
        return Finish(m);
    }();
    return mesh;
}

eng::MeshPtr ArmMesh() {
    // From its root at the pivot outwards along +z, tapering, curling up at the tip.
    static const eng::MeshPtr mesh = [] {
        auto m = std::make_shared<eng::Mesh>();
        // The loop walks along the arm: p is where the next segment starts, r its radius and pitch
        // its rise in degrees. Seven segments of 0.38 give an arm 2.66 long, thinning from 0.2 to
        // about 0.05 and rising from 0 to 66 degrees.
        glm::vec3 p{0, 0, 0};
        float r = 0.2f, pitch = 0.0f;
        for (int i = 0; i < 7; ++i) {
            const float len = 0.38f;
            glm::mat4 seg = Turn(At(p), 90.0f - pitch, X); // the cylinder's +y along the arm
            // The extra 0.04 of length pushes each cylinder into the next, which closes the gap at
            // the bend.
            m->Append(*eng::MeshKit::Cylinder(r, len + 0.04f, 8, kSkin), seg);
            m->Append(*eng::MeshKit::Sphere(r * 0.45f, 3, 6, kSucker), Turn(At(p), 0, X) * At({0, -r * 0.85f, len * 0.5f}));
            // The direction the cylinder was just given, so p lands on this segment's end. Radius
            // and pitch change only after that step; changed earlier, the segments would no longer
            // meet.
            const glm::vec3 dir{0, std::sin(glm::radians(pitch)), std::cos(glm::radians(pitch))};
            p += dir * len;
            r *= 0.8f;
            pitch += 11.0f;
        }
        return Finish(m);
    }();
    return mesh;
}

// Tied to the 45 degree spacing in ArmBase and ArmYaw and to the arm numbers picked out in the two
// attack clips; another count means changing those as well.
constexpr int kArms = 8;

glm::vec3 ArmBase(int i) {
    const float a = glm::radians(45.0f * i + 22.5f);
    return {0.62f * std::sin(a), 0.35f, 0.62f * std::cos(a)};
}
// The same angle as in ArmBase, so the arm's +z axis points straight away from the body's centre.
float ArmYaw(int i) { return 45.0f * i + 22.5f; }

// An arm's pose: yaw outward, `lift` degrees up (negative pitch lifts it).
Key ArmKey(int i, float t, float lift, float swing = 0.0f) { return {t, ArmBase(i), {-lift, ArmYaw(i) + swing, 0}}; }

void AddOctopusClips(eng::Animation& a) {
    // The neutral pose is the body at rest with the arms lifted 8 degrees. Up ends on it, idle and
    // both attacks start and end on it, and die starts from it, so these clips can follow one
    // another without a jump. A change to that pose belongs in all of them.
    const glm::vec3 low{0, -1.6f, 0}, rest{0, 0, 0};
    auto bodyTrack = [](std::vector<Key> keys) { return Track("Body", keys, true); };
    // Calls the given function once per arm number and makes a track from the keys it returns. The
    // path "Body/Arm0" and so on has to match the names in BuildOctopus.
    auto arms = [](const std::function<std::vector<Key>(int)>& keys) {
        std::vector<eng::TransformTrack> out;
        for (int i = 0; i < kArms; ++i) out.push_back(Track("Body/Arm" + std::to_string(i), keys(i), true));
        return out;
    };
    // Adds the body's track to the arms' tracks and returns the whole set for Clip.
    auto with = [](std::vector<eng::TransformTrack> a, eng::TransformTrack b) {
        a.push_back(std::move(b));
        return a;
    };
    // Rising out of the water, arms unfolding from below.
    a.AddClip(Clip("up", eng::WrapMode::clamp,
                   with(arms([](int i) { return std::vector<Key>{ArmKey(i, 0, -60), ArmKey(i, 1.0f, 20), ArmKey(i, 1.6f, 8)}; }),
                        bodyTrack({{0, low, {10, 0, 0}}, {1.0f, rest + glm::vec3(0, 0.2f, 0), {-6, 0, 0}}, {1.6f, rest, {0, 0, 0}}})),
                   1.6f));
    // Breathing and writhing: one cycle per blow.
    a.AddClip(Clip("idle", eng::WrapMode::clamp,
                   with(arms([](int i) {
                            // Odd and even arms swing in opposite directions, 8 degrees each way,
                            // so neighbours writhe against each other and do not turn as one ring.
                            const float ph = (i % 2) ? 1.0f : -1.0f;
                            return std::vector<Key>{ArmKey(i, 0, 8), ArmKey(i, 0.8f, 22, 8 * ph), ArmKey(i, 1.6f, 4, -8 * ph),
                                                    ArmKey(i, 2.4f, 8)};
                        }),
                        bodyTrack({{0, rest, {0, 0, 0}}, {1.2f, rest + glm::vec3(0, 0.12f, 0), {-3, 0, 0}}, {2.4f, rest, {0, 0, 0}}})),
                   2.4f));
    // The two front arms rear up and slam down ahead; the second blow sweeps sideways.
    a.AddClip(Clip("attack", eng::WrapMode::clamp,
                   with(arms([](int i) {
                            // The two arms beside straight ahead. They rise to 75 degrees at 0.35
                            // and strike to 15 below level at 0.6, just as the body pitches 8
                            // degrees forward; the other arms only stir.
                            if (i == 0 || i == 7)
                                return std::vector<Key>{ArmKey(i, 0, 8), ArmKey(i, 0.35f, 75), ArmKey(i, 0.6f, -15), ArmKey(i, 0.9f, 8)};
                            return std::vector<Key>{ArmKey(i, 0, 8), ArmKey(i, 0.45f, 14), ArmKey(i, 0.9f, 8)};
                        }),
                        bodyTrack({{0, rest, {0, 0, 0}}, {0.35f, rest + glm::vec3(0, 0.2f, -0.1f), {-10, 0, 0}}, {0.6f, rest, {8, 0, 0}}, {0.9f, rest, {0, 0, 0}}})),
                   0.9f));
    a.AddClip(Clip("attack_02", eng::WrapMode::clamp,
                   with(arms([](int i) {
                            // Arms 1 and 6 mirror each other, hence the opposite signs. Arm 1 goes
                            // from its yaw of 67.5 forward to 27.5 and then sweeps back to 107.5,
                            // while the body twists 12 degrees one way and then the other.
                            if (i == 1 || i == 6)
                                return std::vector<Key>{ArmKey(i, 0, 8), ArmKey(i, 0.3f, 55, i == 1 ? -40.0f : 40.0f),
                                                        ArmKey(i, 0.6f, 20, i == 1 ? 40.0f : -40.0f), ArmKey(i, 0.9f, 8)};
                            return std::vector<Key>{ArmKey(i, 0, 8), ArmKey(i, 0.45f, 16), ArmKey(i, 0.9f, 8)};
                        }),
                        bodyTrack({{0, rest, {0, 0, 0}}, {0.3f, rest, {0, -12, 0}}, {0.6f, rest, {0, 12, 0}}, {0.9f, rest, {0, 0, 0}}})),
                   0.9f));
    // Going limp and slipping down.
    a.AddClip(Clip("die", eng::WrapMode::clamp,
                   with(arms([](int i) { return std::vector<Key>{ArmKey(i, 0, 8), ArmKey(i, 1.5f, -50)}; }),
                        bodyTrack({{0, rest, {0, 0, 0}}, {1.5f, rest + glm::vec3(0, -0.4f, 0), {25, 0, 15}}})),
                   1.5f));
}

eng::GameObject* BuildOctopus(eng::World& w) {
    eng::GameObject* root = w.CreateObject("Octopus");
    root->SetTag(Tag::MONSTER);
    eng::GameObject* body = Part(w, "Body", root, MantleMesh(), {0, 0, 0});
    for (int i = 0; i < kArms; ++i) {
        // The arms hang under Body, so its rise, tilt and fall carry them along. The temporary
        // name string lives until the call to Part returns.
        eng::GameObject* arm = Part(w, ("Arm" + std::to_string(i)).c_str(), body, ArmMesh(), ArmBase(i));
        // The neutral lift of 8 degrees again, so the arms already stand as the clips expect
        // before one plays.
        arm->transform().SetLocalRotation(Euler({-8, ArmYaw(i), 0}));
    }
    eng::GameObject* point = Part(w, "LifeBarPoint", root, nullptr, {0, 3.2f, 0});
    auto* bodyBox = root->AddComponent<eng::BoxCollider>();
    // Covers heights 0 to 2.4 and 0.9 to each side: the mantle and head, but not the arms reaching
    // beyond them.
    bodyBox->SetCenter({0, 1.2f, 0});
    bodyBox->SetSize({1.8f, 2.4f, 1.8f});
    auto* anim = root->AddComponent<eng::Animation>();
    AddOctopusClips(*anim);
    OctopusCtrl* ctrl = root->AddComponent<OctopusCtrl>();
    ctrl->LifeBarPoint = point;
    ctrl->Body = bodyBox;
    // Its grip: a little more than its own 2 × 2 cell, so it touches the tiles around it.
    eng::GameObject* trig = w.CreateObject("OctopusTrigger", root);
    trig->SetTag(Tag::MONSTER);
    trig->transform().SetLocalPosition({0, 0.7f, 0});
    auto* box = trig->AddComponent<eng::BoxCollider>();
    // Reaches 1.7 to each side of the centre, against 0.9 for the body box.
    box->SetSize({3.4f, 1.6f, 3.4f});
    box->SetTrigger(true);
    trig->AddComponent<OctopusTrigger>()->ScriptOctopus = ctrl;
    ctrl->Trigger = box;
    return root;
}
} // namespace

void CreatureContent::Register() {
    // Both templates are registered together, so finding the shark's name is enough to know that
    // the octopus is there too.
    if (eng::Templates::Exists(SHARK)) return;
    eng::Templates::Register(SHARK, [](eng::World& w) { return BuildShark(w); });
    eng::Templates::Register(OCTOPUS, [](eng::World& w) { return BuildOctopus(w); });
}

void CreatureContent::Equip(GameManager& gm) {
    // Only the template names are handed over, so this spawns nothing; Register has to run before
    // a creature is created from them.
    gm.PfbShark = SHARK;
    gm.PfbOctopus = OCTOPUS;
}
