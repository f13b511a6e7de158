// Sea chart layouts.
#include "game/content/sail_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/build_icons.h"
#include "game/content/screen_parts.h"
#include "game/core/tables/island_store.h"
#include "game/islands/sea_chart.h"
#include "game/islands/ui_explore.h"
#include "game/islands/ui_sail.h"

#include <string>

namespace {
using eng::GameObject;
using side = eng::UIAnchor::side;

// kSea and kLand colour the chart, kRaft marks the castaway's own boat on it, and kCloud hides
// islands. kGo is for buttons that carry an action out, kFace for cancel and back.
constexpr glm::vec4 kSea{0.16f, 0.42f, 0.58f, 0.98f};
constexpr glm::vec4 kLand{0.86f, 0.78f, 0.52f, 1.0f};
constexpr glm::vec4 kRaft{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kCloud{0.95f, 0.96f, 0.98f, 0.97f};
constexpr glm::vec4 kFace{0.96f, 0.89f, 0.72f, 1.0f};
constexpr glm::vec4 kGo{0.50f, 0.86f, 0.42f, 1.0f};

// The face at depth 12 takes the tap and the text lies at 13 on a child, so the two move and hide
// together. `tap` is copied into the handler and called unchecked, so it must not be empty. The
// returned object is the whole button, for callers that switch it on and off.
GameObject* Button(eng::World& w, const std::string& name, GameObject* parent, const std::string& textId, glm::vec2 at,
                   glm::vec2 size, glm::vec4 face, std::function<void()> tap) {
    GameObject* b = ScreenParts::Make(w, name, parent, at);
    ScreenParts::Sprite(b, BuildIcons::BUTTON, size, 12, face)->SetRaycastTarget(true);
    ScreenParts::Text(ScreenParts::Make(w, name + "Text", b), textId, size, 22, 13);
    b->AddComponent<eng::UIButton>()->onTap.Add([tap](int) { tap(); });
    return b;
}

// Builds the chart and hands UIExplore each part it works with. The handlers capture the bare `ui`
// pointer, which lives on the root above all the buttons. Sprite depths set the order: chart 1,
// islands 3, names 4, clouds 8, marker 9, message 11, shade 14, cover 20.
GameObject* ExploreScreen(eng::World& w) {
    GameObject* root = w.CreateObject("UIExplore");
    root->AddComponent<eng::UIRoot>();
    auto* ui = root->AddComponent<UIExplore>();
    // These are template names, not objects, so both have to be registered in
    // SailScreens::Register.
    ui->PfbUIIsland = SailScreens::ISLAND;
    ui->PfbArrow = SailScreens::ARROW;
    GameObject* screen = ScreenParts::Make(w, "ExplorePanel", root);
    ui->PanelRoot = screen;
    screen->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    // Panel depths rank the screens: the sail screen at 40, this chart at 60, and the island panel
    // at 70 in front of it.
    screen->AddComponent<eng::UIPanel>()->SetDepth(60);
    // Oversized so that it fills the screen whatever its shape. As a raycast target it keeps taps
    // from reaching what lies behind the chart.
    ScreenParts::Sprite(screen, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.6f})->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "Chart", screen), BuildIcons::PANEL, {760, 440}, 1, kSea);
    GameObject* map = ScreenParts::Make(w, "Map", screen);
    ui->Map = map;
    ScreenParts::Text(ScreenParts::Make(w, "Title", screen, {0, -196}), "sail.chart", {200, 36}, 26, 5);

    // Entry 0 is the raft's own place, so it gets its own size, colour and name, and the real
    // islands start at 1.
    for (int id = 0; id < SeaChart::ISLAND_COUNT; ++id) {
        const glm::vec2 at = SeaChart::MapPos(id);
        GameObject* b = ScreenParts::Make(w, "Island" + std::to_string(id), map, at);
        // Islands grow with their id: island 1 is 62 wide and island 3 is 74. The name below
        // follows the size, so for island 3 it sits 74 * 0.5 + 12 = 49 from the centre.
        const float size = id == 0 ? 44.0f : 56.0f + 6.0f * static_cast<float>(id);
        ScreenParts::Sprite(b, BuildIcons::ROUND, {size, size * 0.8f}, 3, id == 0 ? kRaft : kLand)->SetRaycastTarget(true);
        GameObject* name = ScreenParts::Make(w, "Name", b, {0, size * 0.5f + 12.0f});
        // An island's name is shown through its text id where it has one. An empty id falls back
        // to the raw name from the table.
        const std::string nameId = id == 0 ? std::string("sail.raft") : UIIsland::NameId(IslandStore::GetIsland(id).name);
        // Wide enough for the longest English name ("Deserted Forest").
        if (nameId.empty()) ScreenParts::Label(name, IslandStore::GetIsland(id).name, {150, 24}, 18, 4);
        else ScreenParts::Text(name, nameId, {150, 24}, 18, 4);
        b->AddComponent<eng::UIButton>()->onTap.Add([ui, id](int) { ui->OnIslandClick(id); });
        // Filled in id order, so an index into Islands is the id that OnIslandClick receives.
        ui->Islands.emplace_back(b);
    }
    // Clouds over islands 3 to 6.
    for (int i = 0; i < 4; ++i) {
        // Cloud i covers island i + 3, so Cloud[0] belongs to island 3. Keep that offset if the
        // number of clouds changes.
        const glm::vec2 at = SeaChart::MapPos(i + 3);
        GameObject* c = ScreenParts::Make(w, "Cloud" + std::to_string(i), map, at);
        ScreenParts::Sprite(c, BuildIcons::ROUND, {120, 84}, 8, kCloud); // taps reach the island under it
        ScreenParts::Sprite(ScreenParts::Make(w, "Puff", c, {-34, 14}), BuildIcons::ROUND, {70, 54}, 8, kCloud);
        ScreenParts::Sprite(ScreenParts::Make(w, "Puff2", c, {38, 10}), BuildIcons::ROUND, {78, 58}, 8, kCloud);
        ui->Cloud.emplace_back(c);
    }
    // Starts on the raft's place, at depth 9 so that it shows above the clouds.
    GameObject* marker = ScreenParts::Make(w, "Player", map, SeaChart::MapPos(0));
    ScreenParts::Sprite(marker, BuildIcons::ROUND, {22, 22}, 9, {0.9f, 0.2f, 0.15f, 1});
    ui->Player = marker;

    ui->LabelPower = ScreenParts::Label(ScreenParts::Make(w, "LabelPower", screen, {-250, -196}), "", {140, 28}, 20, 5, {0.6f, 1.0f, 0.6f, 1});
    ScreenParts::Text(ScreenParts::Make(w, "PowerCaption", screen, {-330, -196}), "sail.power", {60, 28}, 20, 5);
    ui->LabelPowerTime = ScreenParts::Label(ScreenParts::Make(w, "LabelPowerTime", screen, {-160, -196}), "", {90, 28}, 20, 5);
    ScreenParts::Text(ScreenParts::Make(w, "GoldCaption", screen, {200, -196}), "sail.coins", {60, 28}, 20, 5, {1.0f, 0.85f, 0.3f, 1});
    ui->LabelGold = ScreenParts::Label(ScreenParts::Make(w, "LabelGold", screen, {260, -196}), "0", {80, 28}, 20, 5, {1.0f, 0.85f, 0.3f, 1});
    GameObject* msg = ScreenParts::Make(w, "LabelMsg", screen, {0, 190});
    ui->LabelMsg = ScreenParts::Label(msg, "", {600, 30}, 22, 11, {1.0f, 0.9f, 0.5f, 1});
    // The message line starts hidden. Its label is already stored in `ui`, so it can be filled
    // before it is shown.
    msg->SetActive(false);
    GameObject* back = ScreenParts::Make(w, "BtnBack", screen, {350, -196});
    ScreenParts::Sprite(back, BuildIcons::ROUND, {52, 52}, 5, kFace)->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "BtnBackGlyph", back), BuildIcons::BACK, {28, 28}, 6);
    back->AddComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->OnBtnBackClick(); });
    // The shade takes every tap while the castaway sails; the cover hides the chart before landing.
    GameObject* shade = ScreenParts::Make(w, "Shade", screen);
    // Almost transparent, yet a raycast target at depth 14, so it also covers the back button at
    // 5. The landing cover at 20 hides everything below it, and its own text is at 21.
    ScreenParts::Sprite(shade, BuildIcons::PANEL, {4000, 4000}, 14, {0, 0, 0, 0.01f})->SetRaycastTarget(true);
    ui->Shade = shade;
    GameObject* fake = ScreenParts::Make(w, "UIFake", screen);
    ScreenParts::Sprite(fake, BuildIcons::PANEL, {4000, 4000}, 20, {0.05f, 0.1f, 0.15f, 1});
    ScreenParts::Text(ScreenParts::Make(w, "Landing", fake), "sail.landing", {300, 40}, 28, 21);
    ui->Fake = fake;
    return root;
}

// Unlike the two full screens this root has no UIRoot or anchor of its own. UIExplore gets its
// template name in PfbUIIsland.
GameObject* IslandPanel(eng::World& w) {
    GameObject* root = w.CreateObject("UIIsland");
    auto* ui = root->AddComponent<UIIsland>();
    root->AddComponent<eng::UIPanel>()->SetDepth(70);
    ScreenParts::Sprite(root, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.3f})->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "Box", root), BuildIcons::PANEL, {380, 300}, 1, {0.16f, 0.20f, 0.24f, 0.97f});
    ui->LabelName = ScreenParts::Label(ScreenParts::Make(w, "LabelName", root, {0, -118}), "", {340, 34}, 26, 3);
    ui->LabelDesc = ScreenParts::Label(ScreenParts::Make(w, "LabelDesc", root, {0, -66}), "", {340, 56}, 18, 3);
    // The description may need several lines in its 340 by 56 box, so it wraps. The label is held
    // by reference, hence the check before use.
    if (eng::UILabel* d = ui->LabelDesc.get()) d->SetWrap(true);
    ScreenParts::Text(ScreenParts::Make(w, "PowerCaption", root, {-60, -14}), "sail.power", {80, 28}, 20, 3);
    ui->LabelPower = ScreenParts::Label(ScreenParts::Make(w, "LabelPower", root, {10, -14}), "", {80, 28}, 22, 3);
    ui->LabelMsg = ScreenParts::Label(ScreenParts::Make(w, "LabelMsg", root, {0, 20}), "", {200, 24}, 18, 3);
    for (int i = 0; i < 4; ++i) {
        // Four icons 64 apart at x = -96, -32, 32 and 96, centred on the panel and stored from
        // left to right.
        GameObject* icon = ScreenParts::Make(w, "Mtrl" + std::to_string(i), root, {-96.0f + 64.0f * static_cast<float>(i), 46});
        ScreenParts::Sprite(icon, "", {48, 48}, 4);
        ui->mtrls.emplace_back(icon);
    }
    // At 140 wide and centred on -80 and 80, the two buttons leave a gap of 20 between them.
    Button(w, "BtnExplore", root, "sail.explore", {-80, 112}, {140, 48}, kGo, [ui] { ui->OnBtnExploreClick(); });
    Button(w, "BtnCancel", root, "sail.cancel", {80, 112}, {140, 48}, kFace, [ui] { ui->OnBtnCancelClick(); });
    return root;
}

// Lays out the four sail parts side by side with the craft button beneath. UISail receives each
// part as a Slot of references and changes the screen through those.
GameObject* SailScreen(eng::World& w) {
    GameObject* root = w.CreateObject("UISail");
    root->AddComponent<eng::UIRoot>();
    auto* ui = root->AddComponent<UISail>();
    GameObject* screen = ScreenParts::Make(w, "SailPanel", root);
    screen->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    screen->AddComponent<eng::UIPanel>()->SetDepth(40);
    ScreenParts::Sprite(screen, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.55f})->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "SailBox", screen), BuildIcons::PANEL, {700, 400}, 1, {0.16f, 0.20f, 0.24f, 0.97f});
    ScreenParts::Text(ScreenParts::Make(w, "SailTitle", screen, {0, -170}), "sail.build_title", {300, 40}, 28, 2);
    for (int i = 0; i < 4; ++i) {
        // The slots stand at -255, -85, 85 and 255. At 156 wide they keep 14 apart and end at 333,
        // inside the box's half width of 350.
        const float x = -255.0f + 170.0f * static_cast<float>(i);
        GameObject* slot = ScreenParts::Make(w, "Part" + std::to_string(i), screen, {x, 0});
        ScreenParts::Sprite(slot, BuildIcons::PANEL, {156, 260}, 2, {0.24f, 0.30f, 0.36f, 1});
        UISail::Slot s;
        s.Name = ScreenParts::Label(ScreenParts::Make(w, "Name", slot, {0, -104}), "", {150, 30}, 24, 3);
        // Up to three material lines for each part, at y = -50, -16 and 18.
        for (int k = 0; k < 3; ++k)
            s.Mtrls.emplace_back(ScreenParts::Label(ScreenParts::Make(w, "Mtrl" + std::to_string(k), slot, {0, -50.0f + 34.0f * static_cast<float>(k)}),
                                       "", {150, 28}, 18, 3));
        // The button passes the slot's own index, which matches its place in Parts because the
        // slots are pushed in loop order.
        s.BtnMake = Button(w, "BtnMake" + std::to_string(i), slot, "sail.make", {0, 96}, {120, 44}, kGo,
                           [ui, i] { ui->OnBtnMakeClick(i); });
        // A grey double of the make button with the same place, size and depths, so only one of
        // the two should be active at a time. It has no UIButton, so tapping it makes nothing.
        GameObject* off = ScreenParts::Make(w, "Disabled", slot, {0, 96});
        ScreenParts::Sprite(off, BuildIcons::BUTTON, {120, 44}, 12, {0.45f, 0.45f, 0.45f, 1});
        ScreenParts::Text(ScreenParts::Make(w, "DisabledText", off), "sail.make", {120, 44}, 22, 13, {0.75f, 0.75f, 0.75f, 1});
        s.Disabled = off;
        GameObject* done = ScreenParts::Make(w, "Done", slot, {0, 20});
        ScreenParts::Sprite(done, BuildIcons::CHECK, {72, 72}, 4, {0.55f, 1.0f, 0.5f, 1});
        ScreenParts::Text(ScreenParts::Make(w, "DoneText", done, {0, 70}), "sail.made", {140, 28}, 20, 4);
        s.Done = done;
        // The slot is moved in once all its references are set. `s` is not used after this.
        ui->Parts.push_back(std::move(s));
    }
    // Kept as a whole object, like BtnMake, so that face and text can be switched together.
    ui->BtnCraft = Button(w, "BtnCraft", screen, "sail.craft", {0, 164}, {180, 48}, kGo, [ui] { ui->OnBtnCraftClick(); });
    GameObject* back = ScreenParts::Make(w, "BtnBack", screen, {320, -170});
    ScreenParts::Sprite(back, BuildIcons::ROUND, {52, 52}, 5, kFace)->SetRaycastTarget(true);
    ScreenParts::Sprite(ScreenParts::Make(w, "BtnBackGlyph", back), BuildIcons::BACK, {28, 28}, 6);
    back->AddComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->OnBtnBackClick(); });
    return root;
}

// Depth 7 draws the trail over the islands and their names but under the clouds at 8 and the
// marker at 9.
GameObject* Arrow(eng::World& w) {
    GameObject* g = w.CreateObject("Arrow");
    // A dot of the trail; the chart tints it from cyan at the start to yellow at the end.
    ScreenParts::Sprite(g, BuildIcons::ROUND, {12, 12}, 7);
    return g;
}

} // namespace

// Has to run before a chart or sail screen is asked for, since these are created by template name.
void SailScreens::Register() {
    eng::Templates::Register(EXPLORE, ExploreScreen);
    eng::Templates::Register(ISLAND, IslandPanel);
    eng::Templates::Register(ARROW, Arrow);
    eng::Templates::Register(SAIL, SailScreen);
    // SeaChart opens its screen through this hook. While a chart is already up the call does
    // nothing, so repeated calls do not stack a second one.
    SeaChart::OpenScreen = [] {
        if (UIExplore::Current()) return;
        eng::GOTools::Instantiate(EXPLORE);
    };
}
