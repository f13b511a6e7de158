// Loading screen.
#include "game/ui/screens/ui_fake_loading.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/state/game_store.h"
#include "game/ui/hud/hud_widgets.h"

#include <algorithm>
#include <cmath>

// Runs a timed loading bar whose progress is kept in GameStore, not in the screen. Open resets the
// progress and raises IsLoading, Tick advances it and copies it to the bar, and OnDestroy clears
// IsLoading. CoverSize stands apart from this: it works from its arguments alone.
glm::ivec2 UIFakeLoading::CoverSize(int w, int h) {
    if (w <= 0 || h <= 0) return {800, 480};
    const float r = static_cast<float>(h) / static_cast<float>(w);
    // 0.6 is 480 / 800, so s is at least 1 and grows with the difference in shape: 1000 x 500
    // gives r = 0.5, s = 1.2 and a 960 x 576 picture.
    const float s = r > 0.6f ? r / 0.6f : 0.6f / r;
    return {static_cast<int>(std::nearbyint(800.0f * s)), static_cast<int>(std::nearbyint(480.0f * s))};
}

UIFakeLoading* UIFakeLoading::Open(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* g = UIScreen::Create(w, parent, "UIFakeLoading");
    auto* f = g->AddComponent<UIFakeLoading>();
    f->Setup("fake-loading", 95, true, true);
    GameStore::IsLoading = true;
    GameStore::LoadingProgress = 0.0f;
    f->AddText("Title", g, "loading.title", {0, -30}, {400, 40}, 26);
    eng::GameObject* frame = hud::Make(w, "PBFrame", g, {0, 40});
    hud::Sprite(frame, "panel", {404, 20}, 3)->SetColor({0, 0, 0, 0.6f});
    f->PB = hud::Sprite(hud::Make(w, "PB", frame), "bar", {400, 16}, 4);
    f->PB->SetType(eng::UISprite::type::filled);
    f->PB->SetColor({0.4f, 0.8f, 1, 1});
    f->PB->SetFillAmount(0.0f);
    return f;
}

void UIFakeLoading::Tick(float dt) {
    // Half a second adds 0.1. A full bar stays at 1 and does not close the screen.
    GameStore::LoadingProgress = std::min(1.0f, GameStore::LoadingProgress + dt / 5.0f);
    PB->SetFillAmount(GameStore::LoadingProgress);
}

void UIFakeLoading::OnDestroy() {
    GameStore::IsLoading = false;
    // The base call has to stay: it tells the hub and lets the exit dialog show again.
    UIScreen::OnDestroy();
}
