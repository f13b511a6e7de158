// Build screen and raft-upgrade screen layouts.
#include "game/content/build_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/build_icons.h"
#include "game/content/screen_parts.h"
#include "game/core/ids/sid.h"
#include "game/core/tables/item_store.h"
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"
#include "game/raft/build/cam_ctrl.h"
#include "game/raft/screens/stct_scroll.h"
#include "game/raft/screens/ui_build.h"
#include "game/raft/screens/ui_upgrade.h"
#include "game/raft/screens/ui_upgrade_mtrl.h"

#include <string>

namespace {
using eng::GameObject;
using eng::UIAnchor;
using side = eng::UIAnchor::side;

constexpr glm::vec4 kPanelDark{0.09f, 0.12f, 0.16f, 0.80f};
constexpr glm::vec4 kButtonFace{0.96f, 0.89f, 0.72f, 1.0f};
constexpr glm::vec4 kSettleFace{0.50f, 0.86f, 0.42f, 1.0f};
constexpr glm::vec4 kRemoveFace{0.95f, 0.50f, 0.42f, 1.0f};
constexpr glm::vec4 kRoundFace{0.96f, 0.89f, 0.72f, 1.0f};

constexpr float kListX = 54.0f;        // the list's centre from the screen's left edge
constexpr float kListView = 440.0f;    // its visible height
constexpr float kCell = 88.0f;         // one button's share of it
constexpr float kResPanelX = 236.0f;   // the materials panel's centre from the left edge

// Offsets count from the chosen edge, corner or centre with x to the right and y downwards, so a
// widget hung on side::bottomRight needs both values negative to stay on the screen. The object is
// returned bare, and the caller adds the sprite, panel or component it needs.
GameObject* Anchored(eng::World& w, const std::string& name, GameObject* parent, side s, glm::vec2 offset) {
    GameObject* g = ScreenParts::Make(w, name, parent);
    g->AddComponent<UIAnchor>()->Set(s, offset);
    return g;
}

// A round button with a glyph; `tap` runs on the screen component when it is tapped.
template <class Screen>
GameObject* RoundButton(eng::World& w, const std::string& name, GameObject* parent, const char* glyph, float size,
                        glm::vec4 face, Screen* screen, void (Screen::*tap)()) {
    GameObject* b = ScreenParts::Make(w, name, parent);
    // The face is what takes the touch. It lies at depth 2 and the glyph at 3, so the glyph is
    // drawn over it.
    ScreenParts::Sprite(b, BuildIcons::ROUND, {size, size}, 2, face)->SetRaycastTarget(true);
    // The glyph scales with the button: a 92 wide button gets a picture of about 50.6.
    ScreenParts::Sprite(ScreenParts::Make(w, name + "Glyph", b), glyph, {size * 0.55f, size * 0.55f}, 3);
    // The handler holds the bare screen pointer and drops the int it is given. The button
    // therefore has to sit under the screen's own root, as all the buttons here do, so that it
    // does not outlive the component it calls.
    b->AddComponent<eng::UIButton>()->onTap.Add([screen, tap](int) { (screen->*tap)(); });
    return b;
}

// A label showing the text-table text `id`, following language switches.
eng::UILabel* TextLabel(GameObject* g, const std::string& id, glm::vec2 size, int fontSize, int depth,
                        glm::vec4 color = {1, 1, 1, 1}) {
    // The label starts empty because UIText, added to the same object, supplies the words from the
    // id. Writing the words here instead would leave them behind on a language switch.
    eng::UILabel* l = ScreenParts::Label(g, "", size, fontSize, depth, color);
    g->AddComponent<UIText>()->Set(id);
    return l;
}

// The same wiring as RoundButton, with a text-table caption in place of the glyph. The caption's
// label is as large as the face, and the button starts at its parent's origin, so callers move it
// afterwards.
template <class Screen>
GameObject* TextButton(eng::World& w, const std::string& name, GameObject* parent, const std::string& id,
                       glm::vec2 size, glm::vec4 face, Screen* screen, void (Screen::*tap)()) {
    GameObject* b = ScreenParts::Make(w, name, parent);
    ScreenParts::Sprite(b, BuildIcons::BUTTON, size, 2, face)->SetRaycastTarget(true);
    TextLabel(ScreenParts::Make(w, name + "Text", b), id, size, 22, 3);
    b->AddComponent<eng::UIButton>()->onTap.Add([screen, tap](int) { (screen->*tap)(); });
    return b;
}

// The display name of a structure kind, from the text table.
std::string KindName(int sid) {
    const int iid = Sid::ToIid(sid);
    // A kind without an item row gives an empty name rather than a lookup of a missing item;
    // KindIcon keeps the same rule.
    if (!ItemStore::HasItem(iid)) return {};
    return Texts::ItemName(iid);
}

// Returns the icon name by value, empty when the item table has no row for the kind.
std::string KindIcon(int sid) {
    const int iid = Sid::ToIid(sid);
    return ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).icon : std::string();
}

// Makes a hand from two objects: the outer one is returned for the caller to place, and the
// picture under it carries the tween. Tweening the outer object instead would fight with whoever
// sets its position.
GameObject* Hand(eng::World& w, const char* name) {
    GameObject* h = w.CreateObject(name);
    // On the panel of whatever it points at, above its widgets.
    GameObject* picture = ScreenParts::Make(w, std::string(name) + "Picture", h);
    ScreenParts::Sprite(picture, BuildIcons::HAND, {48, 48}, 40);
    // Bobs towards the target while the game's time stands still.
    eng::Tween* bob = eng::Tween::Position(*picture, {0, 6, 0}, {0, -6, 0}, 0.5f);
    // Runs back and forth between 6 below and 6 above the middle, half a second each way.
    bob->playStyle = eng::Tween::style::pingPong;
    bob->ignoreTimeScale = true;
    bob->ease = eng::Easing::curve::sineInOut;
    return h;
}

// Builds one button for each kind of ListSids in a clipped scroll view, then the selection frame
// and the scroll bar, and hands the pieces to the screen component. The view shows 440 / 88 = 5
// buttons at once.
void BuildList(eng::World& w, GameObject* menu, UIBuild* ui) {
    // The backing strip is 2000 high so that it runs past the top and bottom of the screen, while
    // the list itself is only kListView high. It hangs on the menu, outside the view's clipping.
    GameObject* bg = Anchored(w, "ListBackground", menu, side::left, {kListX, 0});
    ScreenParts::Sprite(bg, BuildIcons::PANEL, {104, 2000}, 0, kPanelDark);

    GameObject* view = Anchored(w, "StctList", menu, side::left, {kListX, 0});
    auto* panel = view->AddComponent<eng::UIPanel>();
    // One above the menu's panel (10), so the list is drawn over the strip and the menu's other
    // widgets.
    panel->SetDepth(11);
    panel->SetClipping(true, {100, kListView});
    // Invisible, but it takes touches: a drag that starts in the gap between two buttons still
    // lands on the list.
    ScreenParts::Sprite(view, BuildIcons::PANEL, {100, kListView}, 0, {0, 0, 0, 0})->SetRaycastTarget(true);
    auto* scroll = view->AddComponent<eng::UIScrollView>();
    // The content's origin is the centre of the first cell: -220 + 44 = -176, which puts the first
    // cell's upper edge exactly at the top of the view (-220).
    GameObject* content = ScreenParts::Make(w, "StctListContent", view, {0, -kListView * 0.5f + kCell * 0.5f});
    auto* grid = content->AddComponent<eng::UIGrid>();
    grid->cellSize = {96, kCell};
    grid->columns = 1;
    for (int sid : BuildScreens::ListSids()) {
        GameObject* b = ScreenParts::Make(w, "Btn_" + std::to_string(sid), content);
        ScreenParts::Sprite(b, BuildIcons::BUTTON, {80, 80}, 1, kButtonFace)->SetRaycastTarget(true);
        ScreenParts::Sprite(ScreenParts::Make(w, "Icon", b, {0, -8}), KindIcon(sid), {52, 52}, 2);
        ScreenParts::Label(ScreenParts::Make(w, "Name", b, {0, 28}), KindName(sid), {80, 20}, 14, 3);
        // No handler is added here, unlike the other buttons of this screen; the screen component
        // receives the buttons through Btns.
        b->AddComponent<eng::UIButton>();
        // Btns and Sids grow together, so the button at an index belongs to the kind at the same
        // index. Adding to one without the other would make a button stand for the wrong
        // structure.
        ui->Btns.emplace_back(b);
        ui->Sids.push_back(sid);
    }
    // Runs after the loop because the grid can only place children that already exist.
    grid->Reposition();
    scroll->SetContent(content);
    ui->ScrollView = scroll;

    // The chosen button's frame waits on the first button until a button is chosen.
    if (!ui->Btns.empty()) {
        GameObject* frame = ScreenParts::Make(w, "SpriteSelected", ui->Btns.front().get());
        ScreenParts::Sprite(frame, BuildIcons::FRAME, {88, 88}, 4);
        ui->SpriteSelected = frame;
    }

    // The list's own scroll bar, right of it.
    GameObject* barObj = Anchored(w, "StctScroll", menu, side::left, {kListX + 58, 0});
    ScreenParts::Sprite(barObj, BuildIcons::PANEL, {12, kListView}, 1, {0.05f, 0.07f, 0.09f, 0.8f})->SetRaycastTarget(true);
    auto* fill = ScreenParts::Sprite(ScreenParts::Make(w, "StctScrollFill", barObj), BuildIcons::PANEL, {8, kListView - 4}, 2, {0.95f, 0.85f, 0.55f, 1});
    fill->SetType(eng::UISprite::type::filled);
    fill->SetFillDirection(eng::UISprite::fill::vertical);
    fill->SetInvert(true); // fills from the top down
    auto* bar = barObj->AddComponent<eng::UIProgressBar>();
    bar->SetForeground(fill);
    // The bar starts at the top, matching the content, which also starts with its first cell at
    // the top.
    bar->SetValue(StctScroll::TOP);
    auto* stctScroll = barObj->AddComponent<StctScroll>();
    stctScroll->ScrollBar = bar;
    stctScroll->StctList = scroll;
    // The part of the list that does not fit: 20 kinds * 88 - 440 = 1320 units. It relies on the
    // loop above making exactly one cell per entry of ListSids.
    const float range = kCell * static_cast<float>(BuildScreens::ListSids().size()) - kListView;
    // Content units per unit of bar value, so the bar's whole way from TOP to BOTTOM moves the
    // list by exactly the hidden part. A list shorter than the view would give a negative range,
    // and 0 keeps it still.
    stctScroll->Travel = range > 0.0f ? range / (StctScroll::BOTTOM - StctScroll::TOP) : 0.0f;
}

void BuildResPanel(eng::World& w, GameObject* menu, UIBuild* ui) {
    GameObject* panel = Anchored(w, "UIResset", menu, side::left, {kResPanelX, 0});
    // At most 192 high: moved as far as +-144 from the middle it stays on the screen.
    ScreenParts::Sprite(panel, BuildIcons::PANEL, {150, 192}, 5, kPanelDark);
    // The arrow's centre is 83 left of the panel's, so its right edge (-74) overlaps the panel's
    // edge (-75) by one unit and no gap shows between them.
    GameObject* arrow = ScreenParts::Make(w, "Arrow", panel, {-83, 0});
    ScreenParts::Sprite(arrow, BuildIcons::ARROW, {18, 26}, 5, kPanelDark);
    for (int i = 0; i < BuildScreens::RES_SLOTS; ++i) {
        // Slots stand 46 apart at -69, -23, 23 and 69, centred on the panel. That fits four: a
        // fifth would sit at 115, outside the panel's half height of 96, so raising RES_SLOTS
        // needs a new layout.
        GameObject* slot = ScreenParts::Make(w, "Res" + std::to_string(i), panel, {-38, -69.0f + 46.0f * static_cast<float>(i)});
        ScreenParts::Sprite(slot, "", {44, 44}, 6);
        ScreenParts::Label(ScreenParts::Make(w, "Count", slot, {76, 0}), "", {90, 30}, 20, 7);
        ui->ResSprites.emplace_back(slot);
    }
    ui->UIResset = panel;
    ui->Arrow = arrow;
}

// Builds the three groups of controls: settle, rotate and cancel in the lower right corner, the
// layer switch at the top, and back and bag in the upper right corner. Only those pieces the
// screen component needs to reach later are stored in it; the rest live on through their tap
// handlers.
void BuildButtons(eng::World& w, GameObject* menu, UIBuild* ui) {
    GameObject* set = Anchored(w, "UIBtnsetBuild", menu, side::bottomRight, {-74, -84});
    ui->BtnSettle = RoundButton(w, "BtnSettle", set, BuildIcons::CHECK, 92, kSettleFace, ui, &UIBuild::OnBtnSettleClick);
    // Rotate and cancel sit around the large settle button at mirrored offsets, (-104, -20) and
    // (-20, -104). Each centre is about 106 from settle's, and the radii add up to 46 + 32 = 78,
    // so about 28 units stay free between them.
    RoundButton(w, "BtnRotate", set, BuildIcons::ROTATE, 64, kRoundFace, ui, &UIBuild::OnBtnRotateClick)
        ->transform().SetLocalPosition({-104, -20, 0});
    RoundButton(w, "BtnCancel", set, BuildIcons::CROSS, 64, kRemoveFace, ui, &UIBuild::OnBtnCancelClick)
        ->transform().SetLocalPosition({-20, -104, 0});
    ui->UIBtnsetBuild = set;

    GameObject* layer = Anchored(w, "Layer", menu, side::top, {0, 34});
    ScreenParts::Sprite(layer, BuildIcons::PANEL, {200, 56}, 1, kPanelDark);
    RoundButton(w, "BtnDown", layer, BuildIcons::DOWN, 48, kRoundFace, ui, &UIBuild::OnBtnDownClick)
        ->transform().SetLocalPosition({-70, 0, 0});
    RoundButton(w, "BtnUp", layer, BuildIcons::UP, 48, kRoundFace, ui, &UIBuild::OnBtnUpClick)
        ->transform().SetLocalPosition({70, 0, 0});
    // 90 wide between the arrows: it reaches 45 to each side and the buttons begin at 70 - 24 =
    // 46.
    ui->LabelLayer = TextLabel(ScreenParts::Make(w, "LabelLayer", layer), "build.layer", {90, 40}, 26, 3);

    // RoundButton does not anchor what it makes, so back and bag get their anchors afterwards.
    // Their centres are 72 apart, which leaves 12 between two 60 wide faces.
    GameObject* back = RoundButton(w, "BtnBack", menu, BuildIcons::BACK, 60, kRoundFace, ui, &UIBuild::OnBtnBackClick);
    back->AddComponent<UIAnchor>()->Set(side::topRight, {-44, 40});
    GameObject* bag = RoundButton(w, "BtnBag", menu, BuildIcons::BAG, 60, kRoundFace, ui, &UIBuild::OnBtnBagClick);
    bag->AddComponent<UIAnchor>()->Set(side::topRight, {-116, 40});
    ui->BtnBag = bag;
}

// Hangs the dialog on the root and not on the menu, with panel depth 50 above the menu (10) and
// the list (11), so it can be shown or hidden apart from the menu.
void BuildDialog(eng::World& w, GameObject* root, UIBuild* ui) {
    GameObject* dialog = Anchored(w, "UIDialog", root, side::center, {0, 0});
    dialog->AddComponent<eng::UIPanel>()->SetDepth(50);
    // Covers the screen: nothing under the question takes a touch while it is asked.
    ScreenParts::Sprite(dialog, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.45f})->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "DialogBox", dialog), BuildIcons::PANEL, {380, 200}, 1, {0.16f, 0.20f, 0.24f, 0.97f});
    auto* text = TextLabel(ScreenParts::Make(w, "DialogText", dialog, {0, -36}), "build.remove_ask", {340, 80}, 22, 2);
    text->SetWrap(true);
    TextButton(w, "BtnYes", dialog, "build.yes", {120, 48}, kRemoveFace, ui, &UIBuild::OnBtnYesClick)
        ->transform().SetLocalPosition({-80, 52, 0});
    TextButton(w, "BtnNo", dialog, "build.no", {120, 48}, kButtonFace, ui, &UIBuild::OnBtnNoClick)
        ->transform().SetLocalPosition({80, 52, 0});
    ui->UIDialog = dialog;
}

// Makes the root with its UIBuild component first, since every builder below stores its widgets in
// that component and binds handlers to it. Panel depths set the layers: touch surface -500, menu
// 10, list 11, dialog 50. Widget depths count anew within each panel.
GameObject* BuildScreen(eng::World& w) {
    GameObject* root = w.CreateObject("UIBuild");
    root->AddComponent<eng::UIRoot>();
    auto* ui = root->AddComponent<UIBuild>();
    ui->Icons = &BuildIcons::Atlas();
    // Names of templates, not objects: both hands are registered under these names in Register, so
    // the names must stay the same there.
    ui->PfbHand = BuildScreens::HAND;
    ui->pfbRightHand = BuildScreens::RIGHT_HAND;

    // The build view's touch surface, under everything else.
    GameObject* surface = Anchored(w, "CamCtrl", root, side::center, {0, 0});
    surface->AddComponent<eng::UIPanel>()->SetDepth(-500);
    ScreenParts::Sprite(surface, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0})->SetRaycastTarget(true);
    surface->AddComponent<CamCtrl>();
    ui->camCtrl = surface;

    GameObject* menu = ScreenParts::Make(w, "Menu", root);
    menu->AddComponent<eng::UIPanel>()->SetDepth(10);
    ui->Menu = menu;
    BuildList(w, menu, ui);
    BuildResPanel(w, menu, ui);
    BuildButtons(w, menu, ui);
    BuildDialog(w, root, ui);
    return root;
}

// Lays out one full-screen panel: the current vessel framed on the left, the step from the lower
// to the higher level beside it, the material rows below, then the buttons. The widgets are stored
// in UIUpgrade, whose handlers the buttons call.
GameObject* UpgradeScreen(eng::World& w) {
    GameObject* root = w.CreateObject("UIUpgrade");
    root->AddComponent<eng::UIRoot>();
    auto* ui = root->AddComponent<UIUpgrade>();
    ui->Pictures = &BuildIcons::Atlas();
    // The order matters: a picture's index is the raft level - 1.
    ui->PfbRaft = BuildIcons::Vessels();
    GameObject* screen = Anchored(w, "UpgradePanel", root, side::center, {0, 0});
    screen->AddComponent<eng::UIPanel>()->SetDepth(40);
    ScreenParts::Sprite(screen, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.55f})->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "UpgradeBox", screen), BuildIcons::PANEL, {640, 400}, 1, {0.16f, 0.20f, 0.24f, 0.97f});
    TextLabel(ScreenParts::Make(w, "UpgradeTitle", screen, {0, -170}), "upgrade.title", {300, 40}, 28, 2);

    // Makes a vessel picture with its caption and stores both through the references. The
    // caption's centre is 62 lower, half the picture (48) plus half the label (14), so the two
    // touch without overlapping.
    auto preview = [&](const char* name, const char* label, glm::vec2 at, eng::WeakRef<eng::UISprite>& sprite,
                       eng::WeakRef<eng::UILabel>& text) {
        GameObject* g = ScreenParts::Make(w, name, screen, at);
        sprite = ScreenParts::Sprite(g, "", {128, 96}, 3);
        text = ScreenParts::Label(ScreenParts::Make(w, label, screen, at + glm::vec2(0, 62)), "", {140, 28}, 20, 3);
    };
    ScreenParts::Sprite(ScreenParts::Make(w, "CurrentFrame", screen, {-210, -62}), BuildIcons::PANEL, {160, 150}, 2, {0.26f, 0.32f, 0.38f, 1});
    preview("Current", "LabelCurrent", {-210, -72}, ui->Current, ui->LabelCurrent);
    preview("Low", "LabelLow", {20, -72}, ui->Low, ui->LabelLow);
    preview("High", "LabelHigh", {220, -72}, ui->High, ui->LabelHigh);
    // Halfway between the low picture (x = 20) and the high one (x = 220).
    ScreenParts::Sprite(ScreenParts::Make(w, "UpgradeArrow", screen, {120, -72}), BuildIcons::NEXT, {40, 40}, 3);

    for (int i = 0; i < BuildScreens::UPGRADE_ROWS; ++i) {
        // Columns at -210, -70, 70 and 210. They are centred only for four rows; another
        // UPGRADE_ROWS needs another start or spacing.
        const float x = -210.0f + 140.0f * static_cast<float>(i);
        GameObject* row = ScreenParts::Make(w, "Mtrl" + std::to_string(i), screen, {x, 56});
        auto* m = row->AddComponent<UIUpgradeMtrl>();
        m->Icons = &BuildIcons::Atlas();
        m->Icon = ScreenParts::Sprite(ScreenParts::Make(w, "Icon", row, {0, 0}), "", {64, 64}, 3);
        // The two labels meet at x = 10, the left one aligned right and the right one aligned
        // left, so the numbers stay together at the seam whatever their length.
        auto* left = ScreenParts::Label(ScreenParts::Make(w, "LabelLeft", row, {-20, 46}), "", {60, 26}, 20, 3);
        left->SetAlign(eng::TextAlign::right);
        auto* right = ScreenParts::Label(ScreenParts::Make(w, "LabelRight", row, {40, 46}), "", {60, 26}, 20, 3);
        right->SetAlign(eng::TextAlign::left);
        m->LabelLeft = left;
        m->LabelRight = right;
        ui->Mtrls.emplace_back(m);
    }
    ui->BtnUpgrade = TextButton(w, "BtnUpgrade", screen, "upgrade.upgrade", {150, 52}, kSettleFace, ui, &UIUpgrade::OnBtnUpgradeClick);
    ui->BtnUpgrade->transform().SetLocalPosition({-90, 156, 0});
    TextButton(w, "BtnExplore", screen, "upgrade.explore", {150, 52}, kButtonFace, ui, &UIUpgrade::OnBtnExploreClick)
        ->transform().SetLocalPosition({90, 156, 0});
    RoundButton(w, "BtnBack", screen, BuildIcons::BACK, 52, kRoundFace, ui, &UIUpgrade::OnBtnBackClick)
        ->transform().SetLocalPosition({290, -170, 0});
    TextLabel(ScreenParts::Make(w, "GoldCaption", screen, {-250, -170}), "upgrade.coins", {70, 28}, 20, 3, {1.0f, 0.85f, 0.3f, 1});
    // A plain number, so it has no UIText; its caption is a separate label that does follow the
    // language.
    ui->LabelGold = ScreenParts::Label(ScreenParts::Make(w, "LabelGold", screen, {-190, -170}), "0", {80, 28}, 20, 3, {1.0f, 0.85f, 0.3f, 1});
    return root;
}
} // namespace

const std::vector<int>& BuildScreens::ListSids() {
    // Built once on the first call. BuildList uses it for both the buttons and the scroll range,
    // so adding a kind here lengthens the list and its travel together.
    static const std::vector<int> sids = {
        Sid::BASE,  Sid::WALL,  Sid::WINDOW, Sid::DOOR,  Sid::RAIL,           Sid::STAIRS,
        Sid::PILLAR, Sid::CHAIR, Sid::TABLE, Sid::BED,   Sid::CHEST,          Sid::WATER_PURIFIER,
        Sid::COOKING_STATION, Sid::FURNACE, Sid::POT, Sid::PURIFIER, Sid::SIMPLE_CROPPLOT, Sid::TREE_CROPPLOT,
        Sid::ITEM_NET, Sid::SHIPWAY};
    return sids;
}

// Hands the builders to the template registry without running them, so it has to be called before
// anything asks for one of these names.
void BuildScreens::Register() {
    eng::Templates::Register(BUILD, BuildScreen);
    eng::Templates::Register(UPGRADE, UpgradeScreen);
    // Hand takes a name besides the world, so a lambda supplies it and fits the one-argument form
    // the registry is given.
    eng::Templates::Register(HAND, [](eng::World& w) { return Hand(w, "Hand"); });
    eng::Templates::Register(RIGHT_HAND, [](eng::World& w) { return Hand(w, "RightHand"); });
}
