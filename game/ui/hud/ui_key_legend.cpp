// The key legend: rows, layout and when it shows.
#include "game/ui/hud/ui_key_legend.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/controls/binding_store.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"

namespace {
using A = ControlAction::id;

// The rows in order: the text id of the words (legend.<row>) and what the keys read.
constexpr const char* kRows[] = {"walk", "look", "jump", "main", "vice", "use", "slots",
                                 "eat",  "bag",  "crafting", "build", "pause", "legend"};

// Takes just the first binding, which keeps rows that join several actions short. An action with
// no binding gives an empty string.
std::string First(A action) {
    const auto& list = BindingStore::Get(action);
    return list.empty() ? std::string() : BindingStore::LabelOf(list.front());
}
} // namespace

// Walk, look and slots cover several inputs or none that is bound, so they are composed by hand;
// other rows are looked up as action names and show the action's full label. With W, A, S and D
// bound first, walk reads "W A S D". An unknown row gives an empty string.
std::string UIKeyLegend::Keys(const std::string& row) {
    if (row == "walk")
        return First(A::moveForward) + " " + First(A::moveLeft) + " " + First(A::moveBack) + " " + First(A::moveRight);
    if (row == "look") return Texts::Get("legend.mouse");
    if (row == "slots") return First(A::slot1) + " - " + First(A::slot6);
    const ControlAction::Row* r = ControlAction::Find(row);
    return r ? BindingStore::Label(r->action) : std::string();
}

UIKeyLegend* UIKeyLegend::Build(eng::World& w, eng::GameObject* parent) {
    // Positions refer to centres, so half the width plus 4 leaves the panel's right edge 4 units
    // from the screen's.
    eng::GameObject* root = hud::Anchored(w, NAME, parent, eng::UIAnchor::side::bottomRight, {-kWidth * 0.5f - 4, -12});
    auto* legend = root->AddComponent<UIKeyLegend>();
    // The closed tag: "H  Keys".
    eng::GameObject* tag = hud::Make(w, "KeyLegendTag", root, {kWidth * 0.5f - 60, -2});
    hud::Text(tag, "legend.tag", {120, 18}, 14, 6, eng::TextAlign::right);
    legend->mTag = tag;
    // The open panel, growing upward from the corner.
    const float h = kRow * static_cast<float>(std::size(kRows) + 1) + 10.0f;
    // The height covers the title, the 13 rows and 10 units of margin. Raising the centre by half
    // of it keeps the bottom edge fixed, so added rows extend the panel upward.
    eng::GameObject* panel = hud::Make(w, "KeyLegendPanel", root, {0, -h * 0.5f + 6});
    hud::Sprite(panel, "panel", {kWidth, h}, 4)->SetColor({0.03f, 0.08f, 0.12f, 0.72f});
    // The title's centre, 5 units inside the top edge. Row i sits i + 1 row heights below it, and
    // the last row ends 5 units above the bottom edge.
    const float top = -h * 0.5f + 5 + kRow * 0.5f;
    eng::GameObject* title = hud::Make(w, "KeyLegendTitle", panel, {0, top});
    hud::Text(title, "legend.title", {kWidth - 12, kRow}, 14, 6)->gameObject().GetComponent<eng::UILabel>()->SetColor(
        {1.0f, 0.88f, 0.45f, 1});
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const float y = top + kRow * static_cast<float>(i + 1);
        eng::GameObject* words = hud::Make(w, std::string("KeyLegend_") + kRows[i], panel, {-kWidth * 0.25f + 2, y});
        hud::Text(words, std::string("legend.") + kRows[i], {kWidth * 0.5f - 6, kRow}, 13, 6, eng::TextAlign::left);
        eng::GameObject* keys = hud::Make(w, std::string("KeyLegendKeys_") + kRows[i], panel, {kWidth * 0.25f - 2, y});
        eng::UILabel* label = hud::Label(keys, {kWidth * 0.5f - 6, kRow}, 13, 6, eng::TextAlign::right);
        label->SetColor({0.75f, 0.92f, 1.0f, 1});
        // The key labels are kept because Refresh rewrites them; the words are UIText and need no
        // entry here.
        legend->mKeys.push_back({kRows[i], label});
    }
    legend->mPanel = panel;
    hud::SetVisible(panel, false);
    hud::SetVisible(tag, false);
    return legend;
}

bool UIKeyLegend::shown() const { return mShown; }

// Rewrites the key names in the panel and passes the legend's own key to the tag's text as its
// argument.
void UIKeyLegend::Refresh() {
    for (auto& [row, label] : mKeys) label->SetText(Keys(row));
    if (eng::GameObject* t = mTag.get()) t->GetComponent<UIText>()->SetArgs({First(A::legend)});
}

void UIKeyLegend::Update() {
    // Keys and their names change with a binding or the language (the mouse's word).
    const unsigned version = BindingStore::version() * 2u + (Texts::Language() == Texts::lang::en ? 1u : 0u);
    if (version != mVersion) {
        mVersion = version;
        Refresh();
    }
    const bool keyboard = eng::Input::LastDevice() == eng::InputDevice::keyboardMouse;
    // At most one of the two shows, and neither while the last input came from another device.
    // mOpen is untouched by that, so the same one returns with the keyboard or mouse.
    const bool panel = keyboard && mOpen, tag = keyboard && !mOpen;
    // Scales are written only on a change, which is why the flags must be updated after both
    // checks.
    if (panel != mShown) hud::SetVisible(mPanel.get(), panel);
    if (tag != mTagShown) hud::SetVisible(mTag.get(), tag);
    mShown = panel;
    mTagShown = tag;
}

// The words are fetched in the current language, while the keys are read back from the labels and
// so date from the last Refresh.
std::vector<std::pair<std::string, std::string>> UIKeyLegend::Rows() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [row, label] : mKeys) out.push_back({Texts::Get("legend." + row), label->textValue()});
    return out;
}

nlohmann::json UIKeyLegend::Describe() const {
    // "open" is the player's choice and "shown" the result after the device check, so open can be
    // true while shown is false.
    nlohmann::json j = {{"open", mOpen}, {"shown", mShown}, {"tag", mTagShown}};
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [words, keys] : Rows()) rows.push_back({words, keys});
    j["rows"] = std::move(rows);
    return j;
}
