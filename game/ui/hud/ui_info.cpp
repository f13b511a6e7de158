// Item info panel.
#include "game/ui/hud/ui_info.h"

#include "engine/core/game_object.h"
#include "engine/core/timer.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

// Builds the panel once, hidden, and then reuses it: ShowInfo fills in the texts, buttons and
// position, and the hide calls only scale it away. Button taps go to the three public callbacks,
// which the owner assigns. Delayed hiding runs on timers, with two flags deciding whether an
// unselect may still close the panel when its timer fires.
UIInfo* UIInfo::Build(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* root = hud::Anchored(w, "UIInfo", parent, eng::UIAnchor::side::center, {0, 0});
    root->AddComponent<eng::UIPanel>()->SetDepth(30);
    hud::Sprite(root, "panel", {250, 150}, 0)->SetColor({0.08f, 0.12f, 0.18f, 0.92f});
    root->GetComponent<eng::UISprite>()->SetRaycastTarget(true);
    auto* info = root->AddComponent<UIInfo>();
    info->mTitle = hud::Text(hud::Make(w, "InfoTitle", root, {0, -52}), "", {230, 26}, 20, 2);
    info->mMessage = hud::Text(hud::Make(w, "InfoMessage", root, {0, -8}), "", {230, 56}, 15, 2);
    info->mMessage->gameObject().GetComponent<eng::UILabel>()->SetWrap(true);
    const char* names[3] = {"InfoBtnLeft", "InfoBtnMid", "InfoBtnRight"};
    for (int i = 0; i < 3; ++i) {
        // The callback is looked up at the moment of the tap, so it can be assigned or replaced
        // after Build; an unset one makes the tap do nothing.
        eng::GameObject* b = hud::Button(w, names[i], root, "panel", {70, 30}, 1, [info, i] {
            const std::function<void()>& fn = i == 0 ? info->onLeft : i == 1 ? info->onMid : info->onRight;
            if (fn) fn();
        });
        b->GetComponent<eng::UISprite>()->SetColor({0.95f, 0.6f, 0.2f, 1});
        // Puts the button centres at x -80, 0 and 80, which leaves 10 units between buttons 70
        // wide.
        b->transform().SetLocalPosition({-80.0f + 80.0f * static_cast<float>(i), 52, 0});
        info->mLabels[i] = hud::Text(hud::Make(w, std::string(names[i]) + "Text", b), "", {70, 30}, 16, 2);
        info->mButtons[i] = b;
    }
    hud::SetVisible(root, false);
    return info;
}

// With an iid above 0 the title and message ids are ignored. The hide flags are not touched here,
// so a caller that shows an item during a pending unselect must also call KeepShown.
void UIInfo::ShowInfo(int iid, const std::string& titleId, const std::string& messageId, const std::string& left,
                      const std::string& mid, const std::string& right, glm::vec2 at) {
    if (iid > 0) {
        mTitle->SetItemName(iid);
        mMessage->SetItemDesc(iid);
    } else {
        mTitle->Set(titleId);
        mMessage->Set(messageId);
    }
    mLeft = left;
    mMid = mid;
    mRight = right;
    const std::string* ids[3] = {&mLeft, &mMid, &mRight};
    for (int i = 0; i < 3; ++i) {
        // A button without an id keeps its old words but is scaled to 0; Describe therefore checks
        // visibility before reading them.
        hud::SetVisible(mButtons[i], !ids[i]->empty());
        if (!ids[i]->empty()) mLabels[i]->Set(*ids[i]);
    }
    if (auto* a = gameObject().GetComponent<eng::UIAnchor>()) a->Set(eng::UIAnchor::side::center, at);
    hud::SetVisible(&gameObject(), true);
}

void UIInfo::Hide() { hud::SetVisible(&gameObject(), false); }
bool UIInfo::shown() const { return hud::Visible(&gameObject()); }
eng::GameObject* UIInfo::button(int which) const { return which >= 0 && which < 3 ? mButtons[which] : nullptr; }

nlohmann::json UIInfo::Describe() const {
    if (!shown()) return nullptr;
    auto text = [](eng::GameObject* g) {
        auto* l = g->GetComponentInChildren<eng::UILabel>();
        return l ? l->textValue() : std::string();
    };
    nlohmann::json info;
    // Read from the label, not the UIText, so the dump holds the words as displayed.
    info["title"] = gameObject().transform().Find("InfoTitle")->gameObject().GetComponent<eng::UILabel>()->textValue();
    for (int b = 0; b < 3; ++b) {
        eng::GameObject* g = button(b);
        info[b == 0 ? "left" : b == 1 ? "mid" : "right"] = hud::Visible(g) ? text(g) : std::string();
    }
    return info;
}

// DontHide is used up by a single call. The timer starts either way and reads mCanHide only when
// it fires: with a delay of 0.2, a KeepShown at 0.1 leaves the panel up at 0.2.
void UIInfo::OnUnselect(float delay) {
    if (mDontHide) mDontHide = false;
    else mCanHide = true;
    // The weak reference lets the timer outlive the panel; if the component is gone by then,
    // nothing happens.
    eng::WeakRef<eng::Component> self(this);
    eng::Timer::FadeDoSomething(delay, [self] {
        if (auto* info = static_cast<UIInfo*>(self.get()); info && info->mCanHide) info->Hide();
    });
}

// Looks at neither flag, so KeepShown and DontHide cannot stop it.
void UIInfo::HideLater(float delay) {
    eng::WeakRef<eng::Component> self(this);
    eng::Timer::FadeDoSomething(delay, [self] {
        if (auto* info = static_cast<UIInfo*>(self.get())) info->Hide();
    });
}
