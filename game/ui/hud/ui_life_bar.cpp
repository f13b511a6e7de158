// Creature health bars.
#include "game/ui/hud/ui_life_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"

#include <cmath>

// Floats a health bar over a target's point on the screen, with a second bar trailing behind it.
// Create builds the pictures and passes target and camera to Init, which starts them hidden.
// Update then projects the target, switches the pictures when visibility changes, places and
// scales the root and drains the trailing bar. OnHPChange moves only the front bar, and OnDeath
// halts Update until the Revival timer clears mIsDead.
UILifeBar* UILifeBar::Create(eng::World& w, eng::GameObject* parent, eng::GameObject* target,
                             eng::GameObject* gameCamera) {
    eng::GameObject* root = hud::Make(w, "UILifeBar", parent);
    auto* bar = root->AddComponent<UILifeBar>();
    eng::GameObject* back = hud::Make(w, "LifeBarBack", root);
    hud::Sprite(back, "panel", {84, 12}, 1)->SetColor({0, 0, 0, 0.55f});
    bar->LifeBar2 = hud::Sprite(hud::Make(w, "LifeBar2", root), "bar", {80, 8}, 2);
    bar->LifeBar2->SetType(eng::UISprite::type::filled);
    bar->LifeBar2->SetColor({1, 0.85f, 0.3f, 1});
    bar->LifeBar = hud::Sprite(hud::Make(w, "LifeBar", root), "bar", {80, 8}, 3);
    bar->LifeBar->SetType(eng::UISprite::type::filled);
    bar->LifeBar->SetColor({0.9f, 0.2f, 0.2f, 1});
    bar->Init(target, gameCamera);
    return bar;
}

void UILifeBar::Init(eng::GameObject* target, eng::GameObject* gameCamera) {
    Target = target;
    GameCamera = gameCamera;
    ShowChildren(false);
}

// Scales the children and leaves the root alone, so the root's own scale stays free for the
// distance in Update.
void UILifeBar::ShowChildren(bool on) {
    for (eng::Transform* c : transform().children()) c->SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
}

glm::vec3 UILifeBar::ViewportPoint(const eng::GameObject& camera, glm::vec3 world) {
    const auto* cam = camera.GetComponent<eng::Camera>();
    const glm::vec2 screen = eng::UIRoot::screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    const glm::mat4 view = cam ? cam->ViewMatrix() : camera.transform().worldToLocal();
    const glm::vec4 eye = view * glm::vec4(world, 1.0f);
    const glm::mat4 proj = cam ? cam->ProjectionMatrix(aspect) : glm::mat4(1.0f);
    const glm::vec4 clip = proj * eye;
    // The view looks along +z: depth is the distance in front of the camera.
    const float depth = glm::dot(world - camera.transform().position(), camera.transform().forward());
    // A point level with the camera has w near 0 and dividing by it would blow up, so the centre
    // is returned with the real depth.
    if (std::fabs(clip.w) < 1e-6f) return {0.5f, 0.5f, depth};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

void UILifeBar::Update() {
    // Skips everything below, so a target lost meanwhile is noticed only after Revival.
    if (mIsDead) return;
    eng::GameObject* target = Target.get();
    if (!target) {
        world().Destroy(&gameObject());
        return;
    }
    eng::GameObject* cam = GameCamera.get();
    mIsVisible = false;
    if (cam) {
        const glm::vec3 pos = target->transform().position();
        mDst = glm::length(pos - cam->transform().position());
        mViewPos = ViewportPoint(*cam, pos);
        mIsVisible = mDst < kShowDistance && mViewPos.z > 0 && mViewPos.x > 0 && mViewPos.x < 1 && mViewPos.y > 0 &&
                     mViewPos.y < 1;
    }
    if (mIsVisible != mLastVisibleState) {
        mLastVisibleState = mIsVisible;
        ShowChildren(mIsVisible);
    }
    if (mIsVisible) {
        const glm::vec2 screen = eng::UIRoot::screenSize();
        // UI units: origin top-left, y down; the viewport's y grows upward.
        const glm::vec3 parent = transform().parent() ? transform().parent()->position() : glm::vec3(0);
        // The parent's position is taken off because the result is a local position: x 0.25 on an
        // 800-unit screen with the parent at 0 gives 200.
        const glm::vec2 at(std::floor(mViewPos.x * screen.x - parent.x), std::floor((1.0f - mViewPos.y) * screen.y - parent.y));
        transform().SetLocalPosition({at.x, at.y, 0});
        // At 1 unit the scale is 0.81 and near the 4-unit limit 0.24.
        transform().SetLocalScale(glm::vec3(std::max(0.05f, 1.0f - 0.19f * mDst)));
    }
    // The trailing bar loses half its length a second and stops at the front bar: from 1.0 to 0.6
    // takes 0.8 s.
    if (LifeBar && LifeBar2 && LifeBar2->fillAmount() > LifeBar->fillAmount())
        LifeBar2->SetFillAmount(std::max(LifeBar->fillAmount(), LifeBar2->fillAmount() - 0.5f * eng::Time::deltaTime()));
}

void UILifeBar::OnHPChange(float hp, float maxHP) {
    if (LifeBar) LifeBar->SetFillAmount(maxHP > 0 ? hp / maxHP : 0.0f);
}

void UILifeBar::OnDeath() {
    ShowChildren(false);
    // Cleared so that the first Update after Revival sees a change and shows the children again.
    mLastVisibleState = false;
    mIsVisible = false;
    // Both bars are refilled now, so the creature comes back with a full one.
    if (LifeBar) LifeBar->SetFillAmount(1.0f);
    if (LifeBar2) LifeBar2->SetFillAmount(1.0f);
    mIsDead = true;
    Invoke("Revival", kRevival, [this] { Revival(); });
}
