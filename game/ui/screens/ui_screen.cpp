// The small screens' shared base.
#include "game/ui/screens/ui_screen.h"

#include "game/ui/tools/btn_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/start_game.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/ui_text.h"

// Gives the small screens a common life. Create makes the centred object, then the derived class
// adds its component, calls Setup and fills the screen with the builders. Update ages the screen
// and calls Tick, which is where derived classes put their timing. Close destroys the object, and
// OnDestroy undoes the exit switch made by Setup and tells the hub. Describe walks the visible
// tree to report what is on show.
eng::GameObject* UIScreen::Create(eng::World& w, eng::GameObject* parent, const std::string& objectName) {
    eng::GameObject* g = w.CreateObject(objectName, parent);
    g->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, {0, 0});
    return g;
}

void UIScreen::Setup(const std::string& name, int depth, bool cover, bool exitOff) {
    mName = name;
    mDepth = depth;
    auto* panel = gameObject().GetComponent<eng::UIPanel>();
    if (!panel) panel = gameObject().AddComponent<eng::UIPanel>();
    panel->SetDepth(depth);
    if (cover) {
        // Stretched over the whole window; it takes the touches meant for what is under it.
        mCover = hud::Make(world(), "Bg", &gameObject());
        auto* s = hud::Sprite(mCover, "solid", eng::Input::ReferenceSize(), 0);
        s->SetColor({0.02f, 0.06f, 0.1f, 0.72f});
        s->SetRaycastTarget(true);
    }
    mExitOff = exitOff;
    // Other code reads this shared flag; mExitOff remembers that this screen cleared it, so
    // OnDestroy knows to restore it.
    if (exitOff) StartGame::CanShowExit = false;
}

eng::GameObject* UIScreen::MakeBox(glm::vec2 size) {
    mBox = hud::Make(world(), "Box", &gameObject());
    // Depth 1 lies over the cover at 0 and under the buttons at 4, their text at 5 and the labels
    // at 6.
    auto* s = hud::Sprite(mBox, "panel", size, 1);
    s->SetColor({0.12f, 0.2f, 0.27f, 0.96f});
    s->SetRaycastTarget(true);
    return mBox;
}

void UIScreen::Update() {
    // Unscaled time keeps the screens' delays running while the time scale is 0. The age is raised
    // before Tick, so age() already includes this frame.
    const float dt = eng::Time::unscaledDeltaTime();
    mAge += dt;
    // The background follows the window's size.
    if (mCover)
        if (auto* s = mCover->GetComponent<eng::UISprite>()) s->SetSize(eng::Input::ReferenceSize() + glm::vec2(8, 8));
    Tick(dt);
}

void UIScreen::Close() {
    // A tap and a timeout may both ask to close; the second request is dropped.
    if (mClosing) return;
    mClosing = true;
    world().Destroy(&gameObject());
}

void UIScreen::OnDestroy() {
    if (mExitOff) StartGame::CanShowExit = true;
    // A screen whose Setup never ran has no name, so there is nothing to report to the hub.
    if (!mName.empty()) UIHub::Current().CloseScreen(mName);
}

eng::GameObject* UIScreen::AddButton(const std::string& name, eng::GameObject* parent, const std::string& textId,
                                     glm::vec2 pos, glm::vec2 size, std::function<void()> onTap) {
    eng::GameObject* b = hud::Button(world(), name, parent ? parent : &gameObject(), "panel", size, 4, std::move(onTap));
    b->transform().SetLocalPosition({pos.x, pos.y, 0});
    b->GetComponent<eng::UISprite>()->SetColor({0.22f, 0.5f, 0.62f, 1});
    b->AddComponent<BtnEffect>();
    // An empty id gives a bare button, for callers that lay their own text over it.
    if (!textId.empty()) {
        eng::GameObject* t = hud::Make(world(), name + "Text", b);
        // The text area is 8 x 4 smaller than the button: 120 x 44 leaves 112 x 40 at font size
        // 20, while a button 36 high gets size 16.
        hud::Text(t, textId, size - glm::vec2(8, 4), size.y >= 40 ? 20 : 16, 5);
    }
    return b;
}

UIText* UIScreen::AddText(const std::string& name, eng::GameObject* parent, const std::string& id, glm::vec2 pos,
                          glm::vec2 size, int fontSize) {
    // A null parent puts the text on the screen object itself.
    eng::GameObject* g = hud::Make(world(), name, parent ? parent : &gameObject(), pos);
    return hud::Text(g, id, size, fontSize, 6);
}

eng::UILabel* UIScreen::AddLabel(const std::string& name, eng::GameObject* parent, glm::vec2 pos, glm::vec2 size,
                                 int fontSize) {
    eng::GameObject* g = hud::Make(world(), name, parent ? parent : &gameObject(), pos);
    return hud::Label(g, size, fontSize, 6);
}

namespace {

// Visibility is read from the horizontal scale: close to zero counts as hidden.
bool Shown(const eng::Transform& t) { return t.localScale().x > 0.01f; }

void Walk(const eng::Transform& t, nlohmann::json& labels, nlohmann::json& ui, std::string& title) {
    // Stops at a hidden object, so its children are left out even when their own scale is normal.
    if (!Shown(t)) return;
    const eng::GameObject& g = t.gameObject();
    auto* label = g.GetComponent<eng::UILabel>();
    if (label && !label->textValue().empty()) {
        // The first non-empty label named "Title" becomes the title; a later one joins the
        // ordinary labels.
        if (g.name() == "Title" && title.empty()) title = label->textValue();
        else labels.push_back(label->textValue());
    }
    // Labels with empty text are listed here, though the labels array leaves them out.
    if (g.GetComponent<eng::UISprite>() || label) {
        nlohmann::json e{{"name", g.name()}};
        if (label) e["text"] = label->textValue();
        ui.push_back(std::move(e));
    }
    for (const eng::Transform* c : t.children()) Walk(*c, labels, ui, title);
}

} // namespace

nlohmann::json UIScreen::Describe() const {
    nlohmann::json labels = nlohmann::json::array(), ui = nlohmann::json::array();
    std::string title;
    Walk(transform(), labels, ui, title);
    return {{"name", mName}, {"title", title}, {"labels", labels}, {"ui", ui}};
}
