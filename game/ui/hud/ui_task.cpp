// The guide's task counter.
#include "game/ui/hud/ui_task.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/guide/novice_guide.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hud_atlas.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

// Builds a panel of three rows, each with an icon, a "have/need" label and a check mark, and fills
// them from the bag. Create writes no counts; SetTask picks the task, shows or hides the plank and
// rope rows and then calls Refresh. Refresh recounts and may destroy the whole counter, so a
// caller must not rely on its pointer after either call.
UITask* UITask::Create(eng::World& w, eng::GameObject* anchor) {
    eng::GameObject* root = hud::Make(w, "UITask", anchor);
    hud::Sprite(root, "panel", {150, 96}, 1)->SetColor({0.05f, 0.1f, 0.15f, 0.6f});
    auto* t = root->AddComponent<UITask>();
    t->tName = hud::Text(hud::Make(w, "TaskName", root, {0, -34}), "task.water", {140, 22}, 17, 3);
    // num and point are references to pointers, so one call fills two of the counter's fields. The
    // returned row is kept for plank and rope because SetTask hides them; the cup row stays up for
    // both tasks.
    auto row = [&](const char* name, int iid, float y, eng::UILabel*& num, eng::GameObject*& point) {
        eng::GameObject* r = hud::Make(w, name, root, {0, y});
        hud::Sprite(hud::Make(w, std::string(name) + "Icon", r, {-50, 0}), HudAtlas::ItemIcon(iid), {22, 22}, 2);
        num = hud::Label(hud::Make(w, std::string(name) + "Num", r, {0, 0}), {60, 20}, 15, 3);
        point = hud::Make(w, std::string(name) + "Point", r, {50, 0});
        hud::Sprite(point, "check", {18, 18}, 3);
        return r;
    };
    t->plank = row("Plank", 1001, -10, t->plankNum, t->plankPoint);
    t->rope = row("Rope", 1010, 12, t->ropeNum, t->ropePoint);
    row("Cup", 1008, 34, t->cupNum, t->cupPoint);
    return t;
}

void UITask::SetTask(bool isWater) {
    mIsWater = isWater;
    tName->Set(isWater ? "task.water" : "task.cup");
    hud::SetVisible(plank, isWater);
    hud::SetVisible(rope, isWater);
    Refresh();
}

// The count is not capped at the need: 7 of 5 reads "7/5" in green with the check mark, 3 of 5
// reads "3/5" in red without it.
void UITask::Count(eng::UILabel* label, eng::GameObject* point, int iid, int need) {
    const int have = NewInvStore::GetBagItemNum(iid);
    label->SetText(std::to_string(have) + "/" + std::to_string(need));
    const bool enough = have >= need;
    label->SetColor(enough ? eng::UIColor{0.4f, 1, 0.45f, 1} : eng::UIColor{1, 0.3f, 0.3f, 1});
    hud::SetVisible(point, enough);
}

void UITask::Refresh() {
    Count(plankNum, plankPoint, 1001, 5);
    Count(ropeNum, ropePoint, 1010, 2);
    Count(cupNum, cupPoint, 1008, 1);
    // The end is not taken from the counts above. A guide step ends the task as well, so the
    // counter closes even if the bag no longer holds the items.
    const bool done = mIsWater ? (NewInvStore::IsAfford(24) || NoviceGuide::HasStep(NoviceGuide::COOK))
                               : (NewInvStore::GetBagItemNum(1008) > 0 || NoviceGuide::HasStep(NoviceGuide::CUP02));
    if (done) world().Destroy(&gameObject());
}
