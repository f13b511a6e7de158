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
#include "game/core/tables/island_store.h"
#include "game/islands/sea_chart.h"
#include "game/islands/ui_explore.h"
#include "game/islands/ui_sail.h"

#include <string>

namespace {
using eng::GameObject;
using side = eng::UIAnchor::side;

constexpr glm::vec4 kSea{0.16f, 0.42f, 0.58f, 0.98f};
constexpr glm::vec4 kLand{0.86f, 0.78f, 0.52f, 1.0f};
constexpr glm::vec4 kRaft{0.62f, 0.44f, 0.26f, 1.0f};
constexpr glm::vec4 kCloud{0.95f, 0.96f, 0.98f, 0.97f};
constexpr glm::vec4 kFace{0.96f, 0.89f, 0.72f, 1.0f};
constexpr glm::vec4 kGo{0.50f, 0.86f, 0.42f, 1.0f};

GameObject* Make(eng::World& w, const std::string& name, GameObject* parent, glm::vec2 pos = {0, 0}) {
    GameObject* g = w.CreateObject(name, parent);
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

eng::UISprite* Sprite(GameObject* g, const std::string& sprite, glm::vec2 size, int depth, glm::vec4 color = {1, 1, 1, 1}) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&BuildIcons::Atlas(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    s->SetColor(color);
    if (sprite == BuildIcons::PANEL || sprite == BuildIcons::BUTTON) s->SetType(eng::UISprite::type::sliced);
    return s;
}

eng::UILabel* Label(GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth,
                    glm::vec4 color = {1, 1, 1, 1}) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetText(text);
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->SetColor(color);
    l->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f}, 1.2f);
    return l;
}

GameObject* Button(eng::World& w, const std::string& name, GameObject* parent, const std::string& text, glm::vec2 at,
                   glm::vec2 size, glm::vec4 face, std::function<void()> tap) {
    GameObject* b = Make(w, name, parent, at);
    Sprite(b, BuildIcons::BUTTON, size, 12, face)->SetRaycastTarget(true);
    Label(Make(w, name + "Text", b), text, size, 22, 13);
    b->AddComponent<eng::UIButton>()->onTap.Add([tap](int) { tap(); });
    return b;
}

GameObject* ExploreScreen(eng::World& w) {
    GameObject* root = w.CreateObject("UIExplore");
    root->AddComponent<eng::UIRoot>();
    auto* ui = root->AddComponent<UIExplore>();
    ui->PfbUIIsland = SailScreens::ISLAND;
    ui->PfbArrow = SailScreens::ARROW;
    GameObject* screen = Make(w, "ExplorePanel", root);
    ui->PanelRoot = screen;
    screen->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    screen->AddComponent<eng::UIPanel>()->SetDepth(60);
    Sprite(screen, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.6f})->SetRaycastTarget(true);
    Sprite(Make(w, "Chart", screen), BuildIcons::PANEL, {760, 440}, 1, kSea);
    GameObject* map = Make(w, "Map", screen);
    ui->Map = map;
    Label(Make(w, "Title", screen, {0, -196}), "海图", {200, 36}, 26, 5); // "Sea chart"

    for (int id = 0; id < SeaChart::ISLAND_COUNT; ++id) {
        const glm::vec2 at = SeaChart::MapPos(id);
        GameObject* b = Make(w, "Island" + std::to_string(id), map, at);
        const float size = id == 0 ? 44.0f : 56.0f + 6.0f * static_cast<float>(id);
        Sprite(b, BuildIcons::ROUND, {size, size * 0.8f}, 3, id == 0 ? kRaft : kLand)->SetRaycastTarget(true);
        Label(Make(w, "Name", b, {0, size * 0.5f + 12.0f}), id == 0 ? std::string("木筏") : UIIsland::Name(IslandStore::GetIsland(id).name), {120, 24}, 18, 4);
        b->AddComponent<eng::UIButton>()->onTap.Add([ui, id](int) { ui->OnIslandClick(id); });
        ui->Islands.emplace_back(b);
    }
    // Clouds over islands 3 to 6.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at = SeaChart::MapPos(i + 3);
        GameObject* c = Make(w, "Cloud" + std::to_string(i), map, at);
        Sprite(c, BuildIcons::ROUND, {120, 84}, 8, kCloud); // taps reach the island under it
        Sprite(Make(w, "Puff", c, {-34, 14}), BuildIcons::ROUND, {70, 54}, 8, kCloud);
        Sprite(Make(w, "Puff2", c, {38, 10}), BuildIcons::ROUND, {78, 58}, 8, kCloud);
        ui->Cloud.emplace_back(c);
    }
    GameObject* marker = Make(w, "Player", map, SeaChart::MapPos(0));
    Sprite(marker, BuildIcons::ROUND, {22, 22}, 9, {0.9f, 0.2f, 0.15f, 1});
    ui->Player = marker;

    ui->LabelPower = Label(Make(w, "LabelPower", screen, {-250, -196}), "", {140, 28}, 20, 5, {0.6f, 1.0f, 0.6f, 1});
    Label(Make(w, "PowerCaption", screen, {-330, -196}), "能量", {60, 28}, 20, 5); // "Power"
    ui->LabelPowerTime = Label(Make(w, "LabelPowerTime", screen, {-160, -196}), "", {90, 28}, 20, 5);
    Label(Make(w, "GoldCaption", screen, {200, -196}), "金币", {60, 28}, 20, 5, {1.0f, 0.85f, 0.3f, 1}); // "Coins"
    ui->LabelGold = Label(Make(w, "LabelGold", screen, {260, -196}), "0", {80, 28}, 20, 5, {1.0f, 0.85f, 0.3f, 1});
    GameObject* msg = Make(w, "LabelMsg", screen, {0, 190});
    ui->LabelMsg = Label(msg, "", {600, 30}, 22, 11, {1.0f, 0.9f, 0.5f, 1});
    msg->SetActive(false);
    GameObject* back = Make(w, "BtnBack", screen, {350, -196});
    Sprite(back, BuildIcons::ROUND, {52, 52}, 5, kFace)->SetRaycastTarget(true);
    Sprite(Make(w, "BtnBackGlyph", back), BuildIcons::BACK, {28, 28}, 6);
    back->AddComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->OnBtnBackClick(); });
    // The shade takes every tap while the castaway sails; the cover hides the chart before landing.
    GameObject* shade = Make(w, "Shade", screen);
    Sprite(shade, BuildIcons::PANEL, {4000, 4000}, 14, {0, 0, 0, 0.01f})->SetRaycastTarget(true);
    ui->Shade = shade;
    GameObject* fake = Make(w, "UIFake", screen);
    Sprite(fake, BuildIcons::PANEL, {4000, 4000}, 20, {0.05f, 0.1f, 0.15f, 1});
    Label(Make(w, "Landing", fake), "靠岸中…", {300, 40}, 28, 21); // "Landing…"
    ui->Fake = fake;
    return root;
}

GameObject* IslandPanel(eng::World& w) {
    GameObject* root = w.CreateObject("UIIsland");
    auto* ui = root->AddComponent<UIIsland>();
    root->AddComponent<eng::UIPanel>()->SetDepth(70);
    Sprite(root, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.3f})->SetRaycastTarget(true);
    Sprite(Make(w, "Box", root), BuildIcons::PANEL, {380, 300}, 1, {0.16f, 0.20f, 0.24f, 0.97f});
    ui->LabelName = Label(Make(w, "LabelName", root, {0, -118}), "", {340, 34}, 26, 3);
    ui->LabelDesc = Label(Make(w, "LabelDesc", root, {0, -66}), "", {340, 56}, 18, 3);
    if (eng::UILabel* d = ui->LabelDesc.get()) d->SetWrap(true);
    Label(Make(w, "PowerCaption", root, {-60, -14}), "能量", {80, 28}, 20, 3); // "Power"
    ui->LabelPower = Label(Make(w, "LabelPower", root, {10, -14}), "", {80, 28}, 22, 3);
    ui->LabelMsg = Label(Make(w, "LabelMsg", root, {0, 20}), "", {200, 24}, 18, 3);
    for (int i = 0; i < 4; ++i) {
        GameObject* icon = Make(w, "Mtrl" + std::to_string(i), root, {-96.0f + 64.0f * static_cast<float>(i), 46});
        Sprite(icon, "", {48, 48}, 4);
        ui->mtrls.emplace_back(icon);
    }
    Button(w, "BtnExplore", root, "探索", {-80, 112}, {140, 48}, kGo, [ui] { ui->OnBtnExploreClick(); }); // "Explore"
    Button(w, "BtnCancel", root, "取消", {80, 112}, {140, 48}, kFace, [ui] { ui->OnBtnCancelClick(); }); // "Cancel"
    return root;
}

GameObject* SailScreen(eng::World& w) {
    GameObject* root = w.CreateObject("UISail");
    root->AddComponent<eng::UIRoot>();
    auto* ui = root->AddComponent<UISail>();
    GameObject* screen = Make(w, "SailPanel", root);
    screen->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    screen->AddComponent<eng::UIPanel>()->SetDepth(40);
    Sprite(screen, BuildIcons::PANEL, {4000, 4000}, 0, {0, 0, 0, 0.55f})->SetRaycastTarget(true);
    Sprite(Make(w, "SailBox", screen), BuildIcons::PANEL, {700, 400}, 1, {0.16f, 0.20f, 0.24f, 0.97f});
    Label(Make(w, "SailTitle", screen, {0, -170}), "造船", {300, 40}, 28, 2); // "Build the sailing raft"
    for (int i = 0; i < 4; ++i) {
        const float x = -255.0f + 170.0f * static_cast<float>(i);
        GameObject* slot = Make(w, "Part" + std::to_string(i), screen, {x, 0});
        Sprite(slot, BuildIcons::PANEL, {156, 260}, 2, {0.24f, 0.30f, 0.36f, 1});
        UISail::Slot s;
        s.Name = Label(Make(w, "Name", slot, {0, -104}), "", {150, 30}, 24, 3);
        for (int k = 0; k < 3; ++k)
            s.Mtrls.emplace_back(Label(Make(w, "Mtrl" + std::to_string(k), slot, {0, -50.0f + 34.0f * static_cast<float>(k)}),
                                       "", {150, 28}, 18, 3));
        s.BtnMake = Button(w, "BtnMake" + std::to_string(i), slot, "制作", {0, 96}, {120, 44}, kGo,
                           [ui, i] { ui->OnBtnMakeClick(i); }); // "Make"
        GameObject* off = Make(w, "Disabled", slot, {0, 96});
        Sprite(off, BuildIcons::BUTTON, {120, 44}, 12, {0.45f, 0.45f, 0.45f, 1});
        Label(Make(w, "DisabledText", off), "制作", {120, 44}, 22, 13, {0.75f, 0.75f, 0.75f, 1});
        s.Disabled = off;
        GameObject* done = Make(w, "Done", slot, {0, 20});
        Sprite(done, BuildIcons::CHECK, {72, 72}, 4, {0.55f, 1.0f, 0.5f, 1});
        Label(Make(w, "DoneText", done, {0, 70}), "已完成", {140, 28}, 20, 4); // "Made"
        s.Done = done;
        ui->Parts.push_back(std::move(s));
    }
    ui->BtnCraft = Button(w, "BtnCraft", screen, "造船", {0, 164}, {180, 48}, kGo, [ui] { ui->OnBtnCraftClick(); });
    GameObject* back = Make(w, "BtnBack", screen, {320, -170});
    Sprite(back, BuildIcons::ROUND, {52, 52}, 5, kFace)->SetRaycastTarget(true);
    Sprite(Make(w, "BtnBackGlyph", back), BuildIcons::BACK, {28, 28}, 6);
    back->AddComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->OnBtnBackClick(); });
    return root;
}

GameObject* Arrow(eng::World& w) {
    GameObject* g = w.CreateObject("Arrow");
    // A dot of the trail; the chart tints it from cyan at the start to yellow at the end.
    Sprite(g, BuildIcons::ROUND, {12, 12}, 7);
    return g;
}

} // namespace

void SailScreens::Register() {
    eng::Templates::Register(EXPLORE, ExploreScreen);
    eng::Templates::Register(ISLAND, IslandPanel);
    eng::Templates::Register(ARROW, Arrow);
    eng::Templates::Register(SAIL, SailScreen);
    SeaChart::OpenScreen = [] {
        if (UIExplore::Current()) return;
        eng::GOTools::Instantiate(EXPLORE);
    };
}
