// Painting the HUD atlas.
#include "game/ui/hud/hud_atlas.h"

#include "engine/core/log.h"
#include "engine/ui/atlas.h"
#include "engine/ui/icon_painter.h"
#include "game/core/ids/item_type.h"
#include "game/core/tables/item_store.h"

#include <glm/glm.hpp>

#include <cmath>
#include <set>

namespace {
using eng::IconPainter;
using eng::UIColor;

// Paints the HUD's sprites in code into one 1024 x 1024 atlas and resolves names against it. The
// first call to Get runs Build, which paints the fixed sprites and then an icon for each item
// whose icon name is still free. The atlas is not rebuilt, so the item table must be filled before
// that first call. Sprite and ItemIcon turn a name or an item id into a sprite name, giving the
// fallback icon for what is missing and logging each miss once through Reported.
constexpr UIColor kWhite{1, 1, 1, 1};
constexpr UIColor kDark{0.08f, 0.12f, 0.16f, 0.65f};

// Hashes the name with 32-bit FNV-1a, where unsigned overflow wraps as intended, so a name keeps
// its colour from run to run. The hash modulo 360 is a hue in degrees and t its sixth of the
// colour wheel: 90 gives t = 1.5 and x = 0.5, so rgb is (0.5, 1, 0).
UIColor Hue(const std::string& name) {
    unsigned h = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const float t = static_cast<float>(h % 360) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(t, 2.0f) - 1.0f);
    glm::vec3 rgb = t < 1 ? glm::vec3(1, x, 0) : t < 2 ? glm::vec3(x, 1, 0) : t < 3 ? glm::vec3(0, 1, x)
                  : t < 4 ? glm::vec3(0, x, 1) : t < 5 ? glm::vec3(x, 0, 1) : glm::vec3(1, 0, x);
    // Mixing with grey softens the hue: each channel ends between about 0.25 and 0.80, so no icon
    // is glaring or near black.
    rgb = glm::mix(glm::vec3(0.55f), rgb, 0.55f);
    return {rgb.r, rgb.g, rgb.b, 1};
}

// An item's icon: a shape for its kind, coloured from its name, on a soft disc.
void PaintItem(eng::Atlas& a, const Item& it) {
    IconPainter p(64, 64);
    // The colour comes from the icon's name, not the item's id; dark is the same hue at 60
    // percent, for the parts that need contrast.
    const UIColor c = Hue(it.icon);
    const UIColor dark{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
    switch (it.type) {
    case ItemType::EAT: p.Circle(32, 34, 20, c).Circle(26, 28, 6, {1, 1, 1, 0.5f}); break;
    case ItemType::DRINK:
        p.Rect(24, 8, 16, 10, dark, 3).Rect(16, 16, 32, 42, c, 10).Rect(20, 30, 24, 22, {0.3f, 0.6f, 1, 0.8f}, 6);
        break;
    case ItemType::TOOL:
        p.Line({14, 52}, {46, 16}, 7, {0.55f, 0.38f, 0.2f, 1}).Rect(36, 8, 20, 14, c, 4);
        break;
    case ItemType::PUT: p.Rect(10, 18, 44, 36, dark, 5).Rect(14, 22, 36, 14, c, 3); break;
    case ItemType::USE: p.Rect(12, 14, 40, 36, kWhite, 6).Rect(28, 20, 8, 24, {0.9f, 0.2f, 0.2f, 1}).Rect(20, 28, 24, 8, {0.9f, 0.2f, 0.2f, 1}); break;
    // Kinds without a shape of their own get this plain block with a line across it.
    default: p.Rect(10, 20, 44, 24, c, 5).Line({14, 32}, {50, 32}, 2, dark); break;
    }
    p.AddTo(a, it.icon);
}

// Holds the misses already logged, for both Sprite and ItemIcon; insert().second is true only the
// first time a key goes in.
std::set<std::string>& Reported() {
    static std::set<std::string> names;
    return names;
}

eng::Atlas* Build() {
    auto* a = new eng::Atlas("hud", 1024, 1024);
    // White, so that the widget's own colour decides how it looks: HintBox and DrownBar tint this
    // panel black.
    IconPainter(16, 16).Rect(0, 0, 16, 16, kWhite, 4).AddTo(*a, "panel");
    IconPainter(16, 16).Rect(0, 0, 16, 16, kWhite, 0).AddTo(*a, "solid");
    IconPainter frame(32, 32);
    // Later shapes cover earlier ones: the dark inner square, inset by 3, leaves a light rim 3
    // pixels wide.
    frame.Rect(0, 0, 32, 32, {0.85f, 0.92f, 1.0f, 0.9f}, 6).Rect(3, 3, 26, 26, {0.1f, 0.14f, 0.18f, 0.75f}, 4);
    a->Add("slot", 32, 32, frame.pixels().data(), 8);
    // The selection frame is its border alone, so the slot's icon shows through it (a
    // shape painted clear would leave what is under it: the painter blends).
    IconPainter sel(32, 32);
    const eng::UIColor gold{1, 0.85f, 0.2f, 1};
    sel.Rect(0, 0, 32, 3, gold).Rect(0, 29, 32, 3, gold).Rect(0, 0, 3, 32, gold).Rect(29, 0, 3, 32, gold);
    a->Add("selected", 32, 32, sel.pixels().data(), 8);
    // Vital bars and their kinds.
    IconPainter(16, 16).Rect(0, 0, 16, 16, kWhite, 5).AddTo(*a, "bar");
    IconPainter vp(32, 32);
    vp.Circle(16, 17, 12, {0.95f, 0.6f, 0.2f, 1}).Rect(14, 3, 4, 8, {0.4f, 0.25f, 0.1f, 1});
    vp.AddTo(*a, "VP");
    IconPainter tp(32, 32);
    // y grows downwards, so the polygon's corner at y 3 is the tip of the drop and the circle
    // rounds its lower part.
    tp.Polygon({{16, 3}, {26, 19}, {16, 29}, {6, 19}}, {0.3f, 0.65f, 1, 1}).Circle(16, 20, 9, {0.3f, 0.65f, 1, 1});
    tp.AddTo(*a, "TP");
    IconPainter hp(32, 32);
    hp.Circle(11, 12, 7, {0.95f, 0.25f, 0.3f, 1}).Circle(21, 12, 7, {0.95f, 0.25f, 0.3f, 1});
    hp.Polygon({{4, 14}, {28, 14}, {16, 28}}, {0.95f, 0.25f, 0.3f, 1});
    hp.AddTo(*a, "HP");
    IconPainter plus(32, 32);
    plus.Circle(16, 16, 15, {0.2f, 0.7f, 0.3f, 1}).Rect(13, 7, 6, 18, kWhite, 2).Rect(7, 13, 18, 6, kWhite, 2);
    plus.AddTo(*a, "refill");
    // Pulsing warning ring.
    IconPainter(64, 64).Ring(32, 32, 28, 5, {1, 0.3f, 0.2f, 0.9f}).AddTo(*a, "cycle");
    // Faces: happy, unhappy, in pain.
    auto face = [&](const char* name, UIColor c, float mouth) {
        IconPainter f(48, 48);
        f.Circle(24, 24, 22, c).Circle(16, 19, 3, {0.1f, 0.1f, 0.1f, 1}).Circle(32, 19, 3, {0.1f, 0.1f, 0.1f, 1});
        if (mouth > 0) f.Ring(24, 26, 11, 3, {0.1f, 0.1f, 0.1f, 1}).Rect(10, 14, 28, 14, c);
        else if (mouth == 0) f.Rect(15, 32, 18, 3, {0.1f, 0.1f, 0.1f, 1});
        else f.Ring(24, 42, 11, 3, {0.1f, 0.1f, 0.1f, 1}).Rect(10, 40, 28, 14, c);
        f.AddTo(*a, name);
    };
    face("JM_xi", {1, 0.85f, 0.3f, 1}, 1);
    face("JM_ai", {0.95f, 0.75f, 0.45f, 1}, 0);
    face("JM_nu", {0.95f, 0.45f, 0.35f, 1}, -1);
    // Action buttons.
    IconPainter(128, 128).Circle(64, 64, 62, kDark).AddTo(*a, "btn-bg");
    IconPainter(128, 128).Ring(64, 64, 60, 6, {0.3f, 0.75f, 1, 1}).AddTo(*a, "circle-blue");
    // Radii of 60 and 52 with a width of 6 leave 2 pixels between the blue ring and this one, so
    // both can show at once.
    IconPainter(128, 128).Ring(64, 64, 52, 6, {1, 1, 1, 0.9f}).AddTo(*a, "circle-white");
    IconPainter pull(96, 96);
    pull.Ring(48, 48, 26, 7, kWhite).Polygon({{70, 20}, {82, 44}, {58, 40}}, kWhite);
    pull.AddTo(*a, "JM_laGou");
    IconPainter fish(96, 96);
    fish.Polygon({{14, 48}, {48, 28}, {74, 48}, {48, 68}}, {0.5f, 0.8f, 1, 1}).Polygon({{74, 48}, {90, 34}, {90, 62}}, {0.5f, 0.8f, 1, 1});
    fish.AddTo(*a, "JM_diaoYu");
    IconPainter hand(96, 96);
    hand.Rect(30, 40, 38, 40, {1, 0.85f, 0.7f, 1}, 12);
    // Fingers start at x 30, 40, 50 and 60 and are 8 wide, which leaves gaps of 2. The outer two
    // start at y 24 instead of 16, and all four reach past y 40, where the palm begins, so no gap
    // shows there.
    for (int f = 0; f < 4; ++f) hand.Rect(30.0f + f * 10, 16.0f + (f == 0 || f == 3 ? 8 : 0), 8, 30, {1, 0.85f, 0.7f, 1}, 4);
    hand.Rect(14, 46, 20, 10, {1, 0.85f, 0.7f, 1}, 4);
    hand.AddTo(*a, "TY_shou");
    IconPainter cancel(64, 64);
    cancel.Line({16, 16}, {48, 48}, 8, {1, 0.35f, 0.3f, 1}).Line({48, 16}, {16, 48}, 8, {1, 0.35f, 0.3f, 1});
    cancel.AddTo(*a, "JZ_quXiao");
    // Round HUD buttons: crafting, build, pause, store, coins.
    IconPainter blue(80, 80);
    blue.Circle(40, 40, 38, kDark).Line({22, 58}, {50, 30}, 7, {0.8f, 0.6f, 0.35f, 1}).Rect(44, 16, 22, 16, {0.7f, 0.7f, 0.75f, 1}, 3);
    blue.AddTo(*a, "btn-blue");
    IconPainter build(80, 80);
    build.Circle(40, 40, 38, kDark).Rect(18, 40, 44, 20, {0.7f, 0.5f, 0.3f, 1}, 3).Polygon({{16, 42}, {40, 18}, {64, 42}}, {0.85f, 0.4f, 0.25f, 1});
    build.AddTo(*a, "btn-build");
    IconPainter pause(64, 64);
    pause.Circle(32, 32, 30, kDark).Rect(20, 18, 8, 28, kWhite, 2).Rect(36, 18, 8, 28, kWhite, 2);
    pause.AddTo(*a, "btn-pause");
    IconPainter coin(48, 48);
    coin.Circle(24, 24, 21, {1, 0.8f, 0.2f, 1}).Ring(24, 24, 15, 3, {0.85f, 0.6f, 0.1f, 1});
    coin.AddTo(*a, "coin");
    IconPainter store(64, 64);
    store.Circle(32, 32, 30, kDark).Rect(16, 26, 32, 24, {0.3f, 0.75f, 0.45f, 1}, 4).Ring(32, 26, 10, 4, {0.3f, 0.75f, 0.45f, 1});
    store.AddTo(*a, "btn-store");
    // Clock: a dial whose upper half is day and lower half night, and its hand.
    IconPainter dial(64, 64);
    dial.Circle(32, 32, 30, {0.12f, 0.18f, 0.32f, 0.9f}).Rect(2, 2, 60, 30, {0, 0, 0, 0});
    dial.Circle(32, 32, 30, {0.12f, 0.18f, 0.32f, 0.9f});
    dial.Polygon({{2, 32}, {62, 32}, {56, 14}, {32, 2}, {8, 14}}, {0.95f, 0.75f, 0.3f, 0.9f});
    dial.AddTo(*a, "clock");
    // The canvas is as large as the dial's and the hand covers its centre at 32, 32, so it can
    // turn about the middle.
    IconPainter(64, 64).Rect(30, 8, 4, 26, kWhite, 2).AddTo(*a, "pointer");
    // Creature arrows, the guide hand, the power bar.
    IconPainter left(64, 96);
    left.Polygon({{8, 48}, {56, 8}, {56, 88}}, {1, 0.25f, 0.2f, 0.85f});
    left.AddTo(*a, "arrow-left");
    IconPainter right(64, 96);
    right.Polygon({{56, 48}, {8, 8}, {8, 88}}, {1, 0.25f, 0.2f, 0.85f});
    right.AddTo(*a, "arrow-right");
    // The creature cue: its frame, a warning sign, and an arrow for each eighth of a turn
    // (0 points up, for straight ahead, then clockwise).
    IconPainter cueFrame(32, 32);
    // The white inside takes the frame colour CreatureCue sets, and its flash, unchanged.
    cueFrame.Rect(0, 0, 32, 32, {1, 0.4f, 0.3f, 1}, 8).Rect(3, 3, 26, 26, kWhite, 6);
    a->Add("cue-frame", 32, 32, cueFrame.pixels().data(), 10);
    IconPainter warn(64, 56);
    warn.Polygon({{32, 2}, {62, 54}, {2, 54}}, {1, 0.8f, 0.15f, 1}).Polygon({{32, 12}, {53, 49}, {11, 49}}, {0.25f, 0.05f, 0.02f, 1});
    warn.Rect(29, 20, 6, 17, {1, 0.8f, 0.15f, 1}, 2).Circle(32, 43, 3.5f, {1, 0.8f, 0.15f, 1});
    warn.AddTo(*a, "cue-warn");
    for (int e = 0; e < 8; ++e) {
        const float turn = glm::radians(45.0f * static_cast<float>(e));
        // up is the way the arrow points and side is a quarter turn clockwise from it. For e = 0
        // up is (0, -1), the top of the image; for e = 2 it is (1, 0), to the right.
        const glm::vec2 c(32, 32), up(std::sin(turn), -std::cos(turn)), side(-up.y, up.x);
        auto at = [&](float along, float across) { return c + up * along + side * across; };
        IconPainter arrow(64, 64);
        // Starts at the tip, 28 from the centre: (32, 4) for e = 0 and (60, 32) for e = 2. No
        // corner lies farther out than that, so every turn fits the 64 x 64 canvas.
        arrow.Polygon({at(28, 0), at(4, 20), at(4, 8), at(-26, 8), at(-26, -8), at(4, -8), at(4, -20)},
                      {1, 0.85f, 0.2f, 1});
        // CreatureCue::ArrowSprite builds the same name from 0 to 7, so the two have to change
        // together.
        arrow.AddTo(*a, "cue-dir-" + std::to_string(e));
    }
    IconPainter guide(64, 64);
    guide.Rect(22, 24, 26, 30, {1, 0.9f, 0.8f, 1}, 9).Rect(22, 4, 9, 28, {1, 0.9f, 0.8f, 1}, 4).Ring(30, 36, 24, 2, {0.2f, 0.2f, 0.2f, 0.4f});
    guide.AddTo(*a, "guide-hand");
    IconPainter check(32, 32);
    check.Line({6, 16}, {13, 24}, 5, {0.3f, 1, 0.4f, 1}).Line({13, 24}, {26, 7}, 5, {0.3f, 1, 0.4f, 1});
    check.AddTo(*a, "check");
    IconPainter missing(64, 64);
    missing.Rect(6, 6, 52, 52, {0.5f, 0.5f, 0.5f, 1}, 6).Line({18, 18}, {46, 46}, 6, {0.9f, 0.2f, 0.2f, 1}).Line({46, 18}, {18, 46}, 6, {0.9f, 0.2f, 0.2f, 1});
    // Sprite returns this name without looking it up, so it must be painted here.
    missing.AddTo(*a, HudAtlas::FALLBACK_ICON);
    // Items come last so that a fixed sprite of the same name wins, and items sharing an icon have
    // it painted once, in the shape of the first one's kind.
    for (const Item& it : ItemStore::GetItems())
        if (!it.icon.empty() && !a->Find(it.icon)) PaintItem(*a, it);
    return a;
}
} // namespace

eng::Atlas& HudAtlas::Get() {
    // Built once, on first use; the atlas is not deleted, so references to it stay valid until the
    // program ends.
    static eng::Atlas* atlas = Build();
    return *atlas;
}

std::string HudAtlas::Sprite(const std::string& name) {
    if (Get().Find(name)) return name;
    if (Reported().insert(name).second) eng::Log::Warning("HUD sprite : " + name + " doesn't exist !");
    return FALLBACK_ICON;
}

std::string HudAtlas::ItemIcon(int iid) {
    if (!ItemStore::HasItem(iid)) {
        // The "item " prefix keeps ids apart from sprite names in the shared set.
        if (Reported().insert("item " + std::to_string(iid)).second)
            eng::Log::Warning("item icon : " + std::to_string(iid) + " doesn't exist !");
        return FALLBACK_ICON;
    }
    // Goes through Sprite, so a known item whose icon is not in the atlas also gets the fallback.
    return Sprite(ItemStore::GetItem(iid).icon);
}
