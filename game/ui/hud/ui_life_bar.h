// A creature's floating health bar: shown while the creature is within 4 units of the game
// camera, in front of it and inside the view; placed over the creature's point on the
// screen and smaller with distance. A trailing bar follows health down. After a death it
// stays hidden for 20 s of game time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "game/ui/hub/ui_hub.h"

#include <glm/glm.hpp>

namespace eng {
class GameObject;
class UISprite;
class World;
} // namespace eng

class UILifeBar : public eng::Component, public LifeBarView {
public:
    static constexpr float kShowDistance = 4.0f;
    static constexpr float kRevival = 20.0f;

    // A bar under `parent` (the HUD) over `target`, seen from `gameCamera`.
    static UILifeBar* Create(eng::World& w, eng::GameObject* parent, eng::GameObject* target,
                             eng::GameObject* gameCamera);

    eng::UISprite* LifeBar = nullptr;  // health
    eng::UISprite* LifeBar2 = nullptr; // trailing
    eng::WeakRef<eng::GameObject> Target;
    eng::WeakRef<eng::GameObject> GameCamera;

    void Init(eng::GameObject* target, eng::GameObject* gameCamera);
    void Update() override;
    void OnHPChange(float hp, float maxHP) override;
    void OnDeath() override;
    void Revival() { mIsDead = false; }

    bool isVisible() const { return mIsVisible; }
    bool isDead() const { return mIsDead; }
    float distance() const { return mDst; }
    // Where the target last was in the view (0..1 each way from the bottom-left; z its depth).
    glm::vec3 viewport() const { return mViewPos; }

    // Where `world` lands in the camera's view (0..1 each way from the bottom-left) and
    // its depth along the view; z <= 0 is behind the camera.
    static glm::vec3 ViewportPoint(const eng::GameObject& camera, glm::vec3 world);

private:
    void ShowChildren(bool on);
    glm::vec3 mViewPos{0};
    float mDst = 0;
    bool mLastVisibleState = false;
    bool mIsVisible = false;
    bool mIsDead = false;
};
