// The island's beasts and its light: places the wolves and bears the island's row asks
// for at the scene's spawn points, gives each its navigation mesh, its target and its
// life bar; follows day and night with the sun, the sky, the ambient light and the fog.
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "engine/render/material.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Light;
class NavMesh;
} // namespace eng

class MCtrl;

class IslandModel : public eng::SSingleton<IslandModel> {
public:
    // Editor-set.
    std::string PfbWolf, PfbBear;
    std::vector<glm::vec3> WolfPos, BearPos;
    eng::WeakRef<eng::GameObject> StaticObjs; // decoration shown on capable devices
    eng::WeakRef<eng::GameObject> Effect;     // the night effect
    eng::WeakRef<eng::GameObject> PlayerTrans;
    eng::MaterialPtr Day, Night;
    eng::WeakRef<eng::Light> Sun;
    // Scene-specific touches of day and night (the island's own colours), after the
    // common lighting.
    std::function<void(bool night)> Lighting;
    std::shared_ptr<const eng::NavMesh> NavMesh; // the island's walkable ground

    // How many bears and wolves k beasts are with the positions there are.
    static void Split(int k, std::size_t bearPositions, std::size_t wolfPositions, int& bears, int& wolves);

    void Awake() override;
    void Start() override;
    void Update() override;

    void SwitchTime();
    void ApplyLighting(bool night);

    const std::vector<eng::WeakRef<eng::GameObject>>& beasts() const { return mBeasts; }
    bool isNight() const { return mIsNight; }

private:
    void Init();
    MCtrl* Spawn(const std::string& templ, const glm::vec3& pos, int iid);

    std::vector<eng::WeakRef<eng::GameObject>> mBeasts;
    bool mIsNight = false;
    bool mFlag = false; // the first SwitchTime shows no banner
    bool mInited = false;
    int mWaitFrames = 0;
};
