// The creatures' warning, side arrows and life bars on the stand-in HUD.
#include "game/ui/creature_hud.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/game_manager.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/raft_controls_hud.h"

#include <algorithm>

namespace {
// Hides by scaling to zero, which takes children along, so a life bar's fill vanishes with its
// back plate. A reference whose object is gone is skipped.
void Show(const eng::WeakRef<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.get()) o->transform().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
}

// The name must exist in the raft controls' icon atlas, the one source for the pictures used here.
eng::UISprite* Sprite(eng::GameObject* g, const char* name, glm::vec2 size, int depth) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&RaftControlsHud::Icons(), name);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
}
} // namespace

// Creates all the widgets once and leaves them hidden; LateUpdate then only moves, fills, shows
// and hides them.
CreatureHud* CreatureHud::Build(eng::World& w, eng::GameObject* hudRoot) {
    eng::GameObject* root = w.CreateObject(ROOT, hudRoot);
    auto* hud = root->AddComponent<CreatureHud>();
    eng::GameObject* warning = w.CreateObject("Warning", root);
    warning->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::top, {0, 40});
    auto* label = warning->AddComponent<eng::UILabel>();
    label->SetSize({400, 40});
    label->SetFontSize(28);
    label->SetDepth(20);
    label->SetColor({1.0f, 0.35f, 0.25f, 1.0f});
    label->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f}, 1.5f);
    hud->mWarning = warning;
    eng::GameObject* left = w.CreateObject("ArrowLeft", root);
    left->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::left, {48, 0});
    Sprite(left, "monster-left", {56, 72}, 20);
    eng::GameObject* right = w.CreateObject("ArrowRight", root);
    right->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::right, {-48, 0});
    Sprite(right, "monster-right", {56, 72}, 20);
    hud->mLeft = left;
    hud->mRight = right;
    // A fixed pool of bars. Each back plate and its fill are stored under the same index, and
    // LateUpdate depends on that pairing.
    for (int i = 0; i < BARS; ++i) {
        eng::GameObject* bar = w.CreateObject("LifeBar" + std::to_string(i), root);
        // Anchored to the top left corner because LateUpdate passes the projected point as the
        // offset from there.
        bar->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::topLeft, {0, 0});
        Sprite(bar, "life-back", {104, 14}, 18);
        // A child of the back plate, so it moves with it; one depth higher and 4 units smaller
        // each way, it leaves a 2-unit rim.
        eng::GameObject* fill = w.CreateObject("Fill", bar);
        auto* s = Sprite(fill, "life", {100, 10}, 19);
        s->SetType(eng::UISprite::type::filled);
        hud->mBars.emplace_back(bar);
        hud->mFills.emplace_back(fill);
    }
    for (const auto* g : {&hud->mWarning, &hud->mLeft, &hud->mRight}) Show(*g, false);
    for (const auto& b : hud->mBars) Show(b, false);
    return hud;
}

// Copies the log's current warning, arrow side and life bars onto the widgets, reading them afresh
// on each call.
void CreatureHud::LateUpdate() {
    // With another kind of hub in place there is nothing to read, and the widgets stay as they
    // were.
    const ScreenLog* log = dynamic_cast<const ScreenLog*>(&UIHub::Current());
    if (!log) return;
    if (eng::GameObject* w = mWarning.get())
        if (auto* l = w->GetComponent<eng::UILabel>(); l && l->text() != log->warning()) l->SetText(log->warning());
    Show(mWarning, !log->warning().empty());
    // Any value other than the two side names hides both arrows.
    Show(mLeft, log->monster() == "left");
    Show(mRight, log->monster() == "right");
    // Each bar over its creature's point while the creature is in front of the camera.
    GameManager* gm = GameManager::Instance();
    eng::GameObject* camObj = gm ? gm->MainCamTrans.get() : nullptr;
    const eng::Camera* cam = camObj ? camObj->GetComponent<eng::Camera>() : nullptr;
    const glm::ivec2 win = eng::Input::WindowSize();
    const auto& bars = log->lifeBars();
    // Runs over the widgets, not the log's entries: a widget without an entry gets hidden, and
    // entries beyond the pool are not drawn.
    for (std::size_t i = 0; i < mBars.size(); ++i) {
        const ScreenLog::LifeBar* b = i < bars.size() ? bars[i].get() : nullptr;
        const eng::GameObject* point = b ? b->anchor.get() : nullptr;
        // Without a camera or a living anchor the bar is hidden. The window size is tested because
        // the aspect ratio below divides by the height.
        bool on = b && b->shown && point && cam && win.x > 0 && win.y > 0;
        if (on) {
            const float ww = static_cast<float>(win.x), wh = static_cast<float>(win.y);
            const glm::vec4 clip = cam->ProjectionMatrix(ww / wh) * cam->ViewMatrix() * glm::vec4(point->transform().position(), 1.0f);
            // At or behind the camera plane w is zero or negative; dividing by it would blow up or
            // mirror the point onto the screen.
            on = clip.w > 1e-6f;
            if (on) {
                // Dividing by w gives -1 to 1 across the view, with y up, while window pixels run
                // downward, hence the flipped sign. In a 1920 by 1080 window (0, 0.5) becomes
                // pixel (960, 270). Points past the sides are not clipped and land outside the
                // window.
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                const glm::vec2 ref = eng::Input::WindowToReference({(ndc.x * 0.5f + 0.5f) * ww, (0.5f - ndc.y * 0.5f) * wh});
                if (eng::GameObject* g = mBars[i].get())
                    if (auto* a = g->GetComponent<eng::UIAnchor>()) a->Set(eng::UIAnchor::side::topLeft, ref);
                // 30 of 40 life fills 0.75 of the bar. A maximum of zero or less shows an empty
                // bar instead of dividing by it.
                if (eng::GameObject* f = mFills[i].get())
                    if (auto* s = f->GetComponent<eng::UISprite>())
                        s->SetFillAmount(b->maxHP > 0 ? std::clamp(static_cast<float>(b->hp) / b->maxHP, 0.0f, 1.0f) : 0.0f);
            }
        }
        Show(mBars[i], on);
    }
}
