// Small helpers for UI tests: a world with one UI root and widgets made in one line.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

#include <string>

// Gives a test its own world with one UI root on an 800 by 480 screen, and plays finger 0 through
// UICamera's static calls. That touch state outlives a scene, so it is reset at both ends of the
// scene's life.
struct UITestScene {
    eng::World world;
    eng::Atlas atlas{"test", 64, 64};
    eng::GameObject* root;

    UITestScene() {
        eng::UIRoot::SetScreenPixels(800, 480);
        eng::UICamera::Reset();
        root = world.CreateObject("root");
        root->AddComponent<eng::UIRoot>();
    }
    // Runs before the members are destroyed, so the widgets still exist during the reset.
    ~UITestScene() { eng::UICamera::Reset(); }

    // A null parent means the root; pos is relative to the parent.
    eng::GameObject* Box(const std::string& name, eng::GameObject* parent, glm::vec2 pos, glm::vec2 size, int depth = 0,
                         bool touchable = true) {
        eng::GameObject* g = world.CreateObject(name, parent ? parent : root);
        g->transform().SetLocalPosition({pos.x, pos.y, 0});
        auto* s = g->AddComponent<eng::UISprite>();
        s->SetSprite(&atlas, "");
        s->SetSize(size);
        s->SetDepth(depth);
        s->SetRaycastTarget(touchable);
        return g;
    }
    // No world step runs between press and release.
    void Tap(glm::vec2 p) {
        eng::UICamera::Touch(0, eng::UICamera::phase::began, p);
        eng::UICamera::Touch(0, eng::UICamera::phase::ended, p);
    }
    void Drag(glm::vec2 a, glm::vec2 b, int steps = 10) {
        eng::UICamera::Touch(0, eng::UICamera::phase::began, a);
        for (int i = 1; i <= steps; ++i) {
            // The float cast keeps the fraction from truncating to 0: with 10 steps from x = 0 to
            // 100, the moves land on 10, 20, up to 100.
            eng::UICamera::Touch(0, eng::UICamera::phase::moved, a + (b - a) * (float(i) / steps));
            world.Step(1.0f / 60.0f);
        }
        eng::UICamera::Touch(0, eng::UICamera::phase::ended, b);
    }
};
