// The key-bindings screen: rows, capture, reset.
#include "game/ui/ui_key_bindings.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_binding.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/controls/binding_store.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"

namespace {
using eng::GameObject;
using side = eng::UIAnchor::side;

constexpr float kRowHeight = 30.0f;
constexpr float kListWidth = 600.0f;
// At 30 a row, 340 shows eleven rows and a third of the next; further rows are reached by
// scrolling.
constexpr float kListHeight = 340.0f;
constexpr glm::vec4 kRowFace{0.16f, 0.22f, 0.30f, 0.95f};
constexpr glm::vec4 kConflict{1.0f, 0.45f, 0.40f, 1.0f};
constexpr glm::vec4 kKeyColour{1.0f, 0.92f, 0.55f, 1.0f};

// A weak reference, so it does not own the screen; Open fills it, and OnDestroy empties it if it
// still names the object going away.
eng::WeakRef<GameObject>& Screen() {
    static eng::WeakRef<GameObject> g;
    return g;
}

GameObject* Make(eng::World& w, const std::string& name, GameObject* parent, glm::vec2 pos = {0, 0}) {
    GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

eng::UISprite* Plain(GameObject* g, glm::vec2 size, int depth, glm::vec4 colour, bool touchable) {
    auto* s = g->AddComponent<eng::UISprite>();
    if (eng::Font* f = eng::Font::Default()) s->SetSprite(&f->atlas(), ""); // a plain square
    s->SetSize(size);
    s->SetDepth(depth);
    s->SetColor({colour.r, colour.g, colour.b, colour.a});
    s->SetRaycastTarget(touchable);
    return s;
}

eng::UILabel* Text(GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth,
                   eng::TextAlign align = eng::TextAlign::center) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetText(text);
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->SetAlign(align);
    l->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f}, 1.0f);
    // Labels take no touch, so a tap on the text goes to the touchable sprite and button under it.
    l->SetRaycastTarget(false);
    return l;
}

// A label showing a row of the text table, following language switches.
eng::UILabel* Bound(GameObject* g, const std::string& id, glm::vec2 size, int fontSize, int depth,
                    eng::TextAlign align = eng::TextAlign::center) {
    // Created empty because the UIText added next supplies the words from the row id.
    eng::UILabel* l = Text(g, "", size, fontSize, depth, align);
    g->AddComponent<UIText>()->Set(id);
    return l;
}

GameObject* TextButton(eng::World& w, const std::string& name, GameObject* parent, const std::string& textId,
                       glm::vec2 size) {
    GameObject* b = Make(w, name, parent);
    Plain(b, size, 2, {0.85f, 0.62f, 0.30f, 1}, true);
    Bound(Make(w, name + "Text", b), textId, size, 20, 3);
    b->AddComponent<eng::UIButton>();
    return b;
}
} // namespace

UIKeyBindings* UIKeyBindings::Current() {
    GameObject* g = Screen().get();
    return g ? g->GetComponent<UIKeyBindings>() : nullptr;
}

UIKeyBindings* UIKeyBindings::Open(eng::World& w) {
    // With a screen already up, that one is returned untouched: no second root is built and a
    // capture in progress goes on.
    if (UIKeyBindings* open = Current()) return open;
    GameObject* root = w.CreateObject(ROOT);
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<eng::UIPanel>()->SetDepth(5000);
    auto* ui = root->AddComponent<UIKeyBindings>();
    Screen() = root;

    // A cover over the whole screen: what is under it takes no touch.
    GameObject* cover = Make(w, "Cover", root);
    cover->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    Plain(cover, {4000, 4000}, 0, {0.05f, 0.08f, 0.12f, 0.92f}, true);

    GameObject* frame = Make(w, "Frame", root);
    frame->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    Bound(Make(w, "Title", frame, {0, -205}), "keys.title", {400, 36}, 28, 3);

    GameObject* view = Make(w, "List", frame, {0, -10});
    auto* panel = view->AddComponent<eng::UIPanel>();
    panel->SetDepth(5001);
    panel->SetClipping(true, {kListWidth, kListHeight});
    Plain(view, {kListWidth, kListHeight}, 0, {0, 0, 0, 0.25f}, true);
    auto* scroll = view->AddComponent<eng::UIScrollView>();
    // -170 + 15 = -155, half a row in from the list's edge, so a 30-high row centred there starts
    // flush with the edge at -170.
    GameObject* content = Make(w, "ListContent", view, {0, -kListHeight * 0.5f + kRowHeight * 0.5f});
    auto* grid = content->AddComponent<eng::UIGrid>();
    grid->cellSize = {kListWidth, kRowHeight};
    grid->columns = 1;
    for (const ControlAction::Row& r : ControlAction::Rows()) {
        GameObject* row = Make(w, std::string("Bind_") + r.key, content);
        Plain(row, {kListWidth - 8, kRowHeight - 4}, 1, kRowFace, true);
        // Centre -140 and width 280 cover -280 to 0; the keys, centred on 150 with the same width,
        // cover 10 to 290. Both stay inside the 592-wide row and leave a gap of 10 between them.
        GameObject* name = Make(w, "Action", row, {-kListWidth * 0.25f + 10, 0});
        Text(name, "", {kListWidth * 0.5f - 20, kRowHeight - 4}, 16, 2, eng::TextAlign::left);
        GameObject* keys = Make(w, "Keys", row, {kListWidth * 0.25f, 0});
        Text(keys, "", {kListWidth * 0.5f - 20, kRowHeight - 4}, 16, 2, eng::TextAlign::right);
        // Copied to a local so that the tap handler holds the action's value and not a reference
        // to the loop's row.
        const ControlAction::id action = r.action;
        row->AddComponent<eng::UIButton>()->onTap.Add([ui, action](int) { ui->Capture(action); });
        // The order follows the Row struct, keys before name. Both are the same type, so swapping
        // them would still compile and put the texts in the wrong columns.
        ui->mRows.push_back({action, keys, name});
    }
    // Runs after the loop so that every row exists when the grid places its cells.
    grid->Reposition();
    scroll->SetContent(content);

    GameObject* reset = TextButton(w, "BtnReset", frame, "keys.reset", {160, 40});
    reset->transform().SetLocalPosition({-120, 200, 0});
    reset->GetComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->ResetAll(); });
    GameObject* back = TextButton(w, "BtnBack", frame, "keys.back", {160, 40});
    back->transform().SetLocalPosition({120, 200, 0});
    back->GetComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->Close(); });
    // The handler holds a bare pointer to this screen, so OnDestroy must remove it by this token.
    ui->mLangToken = Texts::OnChanged().Add([ui] { ui->Refresh(); });
    // The row labels were made with empty text; this first call fills them.
    ui->Refresh();
    return ui;
}

// Gives the keyboard back before the object is destroyed. With mCapturing already empty, OnDestroy
// does not release it again.
void UIKeyBindings::Close() {
    if (mCapturing) eng::Input::SetKeyboardCaptured(false);
    mCapturing.reset();
    world().Destroy(&gameObject());
}

void UIKeyBindings::Capture(ControlAction::id action) {
    if (ControlAction::Of(action).fixed) return; // listed for its conflicts only
    mCapturing = action;
    // Starts unarmed on each capture, so Update waits for the left button to be up before it
    // listens.
    mArmed = false;
    // Until the key comes, nothing else hears the keyboard (Escape must not close a screen).
    eng::Input::SetKeyboardCaptured(true);
    Refresh();
}

void UIKeyBindings::ResetAll() {
    BindingStore::ResetAll();
    Refresh();
}

// Rewrites each row from the binding store and the current language, so it can be called after any
// change. A row whose label object is gone is skipped.
void UIKeyBindings::Refresh() {
    const bool zh = Texts::Language() == Texts::lang::zh;
    for (const Row& r : mRows) {
        if (GameObject* n = r.name.get()) {
            const ControlAction::Row& a = ControlAction::Of(r.action);
            n->GetComponent<eng::UILabel>()->SetText(zh ? a.zh : a.en);
        }
        GameObject* g = r.keys.get();
        if (!g) continue;
        auto* label = g->GetComponent<eng::UILabel>();
        // An empty optional equals no action, so outside a capture no row takes this branch.
        if (mCapturing == r.action) {
            label->SetText(Texts::Get("keys.press"));
            // The label is reused, so each branch sets its colour; otherwise the white of the
            // prompt would stay on after the key is chosen.
            label->SetColor({1, 1, 1, 1});
            continue;
        }
        std::string text = BindingStore::Label(r.action);
        const std::vector<ControlAction::id> clash = BindingStore::Conflicts(r.action);
        // Each conflicting action adds its own mark and name, so two conflicts give two marks
        // after the keys.
        for (ControlAction::id c : clash)
            text += "  ! " + Texts::Format("keys.conflict", {zh ? ControlAction::Of(c).zh : ControlAction::Of(c).en});
        label->SetText(text);
        const glm::vec4 c = clash.empty() ? kKeyColour : kConflict;
        label->SetColor({c.r, c.g, c.b, c.a});
    }
}

// Runs in three stages: idle without a capture, then waiting for the left button to be up, then
// taking the first key or mouse button pressed.
void UIKeyBindings::Update() {
    if (!mCapturing) return;
    // The tap that asked for the key is let go first, or its own mouse button would bind.
    if (!mArmed) {
        // The return applies on the arming frame too, so listening starts one Update later. A
        // capture begun without the mouse arms on its first Update.
        mArmed = !eng::Input::GetMouseButton(eng::MouseButton::Left);
        return;
    }
    std::optional<eng::InputBinding> chosen;
    // The keyboard is asked first, and the mouse counts only when no key came. Two mouse buttons
    // pressed in the same frame resolve in the order left, right, middle.
    if (std::optional<int> sc = eng::Input::ScancodePressed()) {
        if (*sc == eng::Input::ScancodeOf(eng::Key::Escape)) {
            // Escape ends the capture without touching the store, so the old binding stays and
            // Escape itself cannot be bound here.
            mCapturing.reset();
            eng::Input::SetKeyboardCaptured(false);
            Refresh();
            return;
        }
        chosen = eng::InputBinding::Key(*sc);
    }
    for (eng::MouseButton b : {eng::MouseButton::Left, eng::MouseButton::Right, eng::MouseButton::Middle})
        if (!chosen && eng::Input::GetMouseButtonDown(b)) chosen = eng::InputBinding::Mouse(b);
    if (!chosen) return;
    // Stored before the reset, since mCapturing names the action. Refresh comes last so that it
    // sees the new binding and no capture.
    BindingStore::Set(*mCapturing, *chosen);
    mCapturing.reset();
    eng::Input::SetKeyboardCaptured(false);
    Refresh();
}

void UIKeyBindings::Register() {
    eng::Console::Register("key-bindings", "key-bindings", "opens the key-bindings screen", "",
                           [](const eng::ConsoleArgs&) {
                               if (!eng::World::HasCurrent()) return eng::ConsoleResult::Fail("no world");
                               Open(eng::World::Current());
                               return eng::ConsoleResult::Ok();
                           });
    // Looks the screen up on each dump and holds no pointer to it, so it may be registered before
    // a screen exists. With none open it gives open false, an empty capturing and no rows.
    eng::Application::AddDumpSection("keyBindings", [] {
        nlohmann::json j = nlohmann::json::object();
        UIKeyBindings* ui = Current();
        j["open"] = ui != nullptr;
        j["capturing"] = ui && ui->capturing() ? ControlAction::Of(*ui->capturing()).key : "";
        nlohmann::json rows = nlohmann::json::object();
        // Reports the text the labels show, so a row being captured gives the prompt in place of
        // its keys.
        if (ui)
            for (const Row& r : ui->mRows)
                if (GameObject* g = r.keys.get()) rows[ControlAction::Of(r.action).key] = g->GetComponent<eng::UILabel>()->textValue();
        j["rows"] = std::move(rows);
        return j;
    });
}

void UIKeyBindings::OnDestroy() {
    if (mLangToken) Texts::OnChanged().Remove(mLangToken);
    mLangToken = 0;
    // Covers a screen destroyed without Close during a capture; the keyboard would otherwise stay
    // captured with nothing left to release it.
    if (mCapturing) eng::Input::SetKeyboardCaptured(false);
    // Cleared only if it still names this object, so a reference to another screen is left alone.
    if (Screen().get() == &gameObject()) Screen() = eng::WeakRef<GameObject>();
}
