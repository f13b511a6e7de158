// Arm clips as small offsets from the arm's resting pose.
#include "game/content/arm_clips.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "game/core/ids/anim.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// One pose of a clip: seconds, position offset (arm-local units), rotation offset (degrees).
struct Pose {
    float t;
    glm::vec3 move;
    glm::vec3 turn;
};

struct ClipDef {
    const char* name;
    eng::WrapMode wrap;
    std::vector<Pose> poses;
};

const glm::vec3 Z{0.0f};

const std::vector<ClipDef>& RightDefs() {
    static const std::vector<ClipDef> defs = {
        // Breathing sway: the empty or hook hand, and the raised weapon hand.
        {Anim::IDLE, eng::WrapMode::loop, {{0, Z, Z}, {1, {0, 0.012f, 0}, {1.5f, 0, 0}}, {2, Z, Z}}},
        {Anim::IDLE02, eng::WrapMode::loop,
         {{0, {0, 0.04f, 0.02f}, {-8, 0, 0}}, {1, {0, 0.052f, 0.02f}, {-6.5f, 0, 0}}, {2, {0, 0.04f, 0.02f}, {-8, 0, 0}}}},
        // Taking a tool: the hand comes up from below the view.
        {Anim::COLLECT, eng::WrapMode::clamp, {{0, {0, -0.25f, -0.05f}, {25, 0, 0}}, {0.45f, Z, Z}}},
        {Anim::COLLECT_GUN, eng::WrapMode::clamp, {{0, {0, -0.25f, -0.05f}, {25, 0, 0}}, {0.45f, Z, Z}}},
        // Played backwards from its end: the spear comes up into the weapon hold.
        {Anim::USE, eng::WrapMode::clamp, {{0, {0, 0.04f, 0.02f}, {-8, 0, 0}}, {0.5f, {0, -0.25f, -0.05f}, {25, 0, 0}}}},
        // Thrust forward and back.
        {Anim::ATTACK, eng::WrapMode::clamp,
         {{0, {0, 0.04f, 0.02f}, {-8, 0, 0}}, {0.2f, {-0.05f, 0.06f, 0.28f}, {-15, 6, 0}}, {0.6f, {0, 0.04f, 0.02f}, {-8, 0, 0}}}},
        // Chop or hammer: lift, then swing down.
        {Anim::LOGGING, eng::WrapMode::clamp,
         {{0, Z, Z}, {0.25f, {0, 0.12f, -0.04f}, {-40, 0, 0}}, {0.45f, {0, -0.08f, 0.08f}, {35, 0, 0}}, {0.75f, Z, Z}}},
        {Anim::MINING, eng::WrapMode::clamp,
         {{0, Z, Z}, {0.25f, {0, 0.12f, -0.04f}, {-40, 0, 0}}, {0.45f, {0, -0.08f, 0.08f}, {35, 0, 0}}, {0.75f, Z, Z}}},
        // Scoop sea water with the cup.
        {Anim::FETCH, eng::WrapMode::clamp,
         {{0, Z, Z}, {0.35f, {0, -0.22f, 0.12f}, {40, 0, 0}}, {0.8f, Z, Z}}},
        // Hook gun: hold the charge (played very slowly), fire, pull the rope down.
        {Anim::TFORCE, eng::WrapMode::clamp, {{0, Z, Z}, {1, {0, 0.02f, -0.12f}, {-10, 0, 0}}}},
        {Anim::THROW, eng::WrapMode::clamp, {{0, {0, 0.02f, -0.12f}, {-10, 0, 0}}, {0.12f, {0, 0.04f, 0.1f}, {-18, 0, 0}}, {0.4f, Z, Z}}},
        {Anim::DOWN, eng::WrapMode::clamp, {{0, Z, Z}, {0.5f, {0, -0.12f, -0.08f}, {30, 0, 0}}, {1, Z, Z}}},
        // Rod: draw back, cast, reel.
        {Anim::FFORCE, eng::WrapMode::clamp, {{0, Z, Z}, {1, {0, 0.06f, -0.1f}, {-30, 0, 0}}}},
        {Anim::FISH, eng::WrapMode::clamp, {{0, {0, 0.06f, -0.1f}, {-30, 0, 0}}, {0.2f, {0, 0.02f, 0.1f}, {25, 0, 0}}, {0.6f, Z, Z}}},
        {Anim::FISH02, eng::WrapMode::clamp,
         {{0, Z, Z}, {0.3f, {0, 0.05f, -0.06f}, {-20, 0, 10}}, {0.6f, Z, Z}, {0.9f, {0, 0.05f, -0.06f}, {-20, 0, 10}}, {1.2f, Z, Z}}},
    };
    return defs;
}

const std::vector<ClipDef>& LeftDefs() {
    // Reach down to the water or the floor, close the hand, bring it back.
    static const std::vector<ClipDef> defs = {
        {Anim::PICKUP, eng::WrapMode::clamp,
         {{0, {0, -0.2f, -0.05f}, {20, 0, 0}}, {0.3f, {0.06f, -0.16f, 0.25f}, {45, 10, 0}}, {0.8f, {0, -0.2f, -0.05f}, {20, 0, 0}}}},
    };
    return defs;
}

eng::AnimationClip MakeClip(const ClipDef& def, const glm::vec3& restPos, const glm::quat& restRot) {
    eng::AnimationClip clip(def.name, def.wrap);
    eng::TransformTrack track;
    track.path = "";
    for (const Pose& p : def.poses) {
        track.position.push_back({p.t, restPos + p.move});
        track.rotation.push_back({p.t, restRot * glm::quat(glm::radians(p.turn))});
    }
    clip.AddTrack(std::move(track));
    return clip;
}

eng::Animation* Add(eng::GameObject* arm, const std::vector<ClipDef>& defs) {
    if (!arm) return nullptr;
    auto* anim = arm->GetComponent<eng::Animation>();
    if (!anim) anim = arm->AddComponent<eng::Animation>();
    const glm::vec3 pos = arm->transform().localPosition();
    const glm::quat rot = arm->transform().localRotation();
    for (const ClipDef& d : defs) anim->AddClip(MakeClip(d, pos, rot));
    return anim;
}

} // namespace

const std::vector<std::string>& ArmClips::RightNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ClipDef& d : RightDefs()) out.emplace_back(d.name);
        return out;
    }();
    return names;
}

eng::Animation* ArmClips::AddRight(eng::GameObject* arm) {
    eng::Animation* anim = Add(arm, RightDefs());
    if (anim) anim->Play(Anim::IDLE);
    return anim;
}

eng::Animation* ArmClips::AddLeft(eng::GameObject* arm) { return Add(arm, LeftDefs()); }
