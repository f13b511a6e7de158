// Every screen and the HUD on a 1280x800 handheld, in both languages and at the normal and
// the largest text size, through the real binary: each case opens one screen as a player
// would, and the state dump's laid-out
// widgets are checked: every text is drawn inside the screen and inside its own box, big
// enough to read, no two texts overlap, no two buttons overlap and every button is big
// enough to tap. With SALTWAKE_SHOTS_DIR set, each case also renders its picture there
// (for docs/screens.md).
#include "support/game_folder.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// What a player at 1280x800 needs: text at least this many pixels high, buttons at least
// this many pixels across (about 5 mm on a seven-inch screen).
constexpr double kMinTextPx = 12.0;
constexpr double kMinButtonPx = 40.0;
constexpr double kSlack = 1.5; // UI units of rounding allowed at an edge

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

Rect RectOf(const nlohmann::json& a) { return {a[0].get<double>(), a[1].get<double>(), a[2].get<double>(), a[3].get<double>()}; }

double Overlap(const Rect& a, const Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0;
}

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.right() <= out.right() + kSlack &&
           in.bottom() <= out.bottom() + kSlack;
}

bool Under(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 && path[ancestor.size()] == '/';
}

struct Case {
    const char* name;
    std::string script;             // what the player does before the check
    std::vector<std::string> roots; // the trees checked ("" for everything drawn)
    std::vector<std::string> flags; // more command-line flags
    bool saved = true;              // starts from a saved game past the opening
};

Case C(const char* name, std::string script, std::vector<std::string> roots, std::vector<std::string> flags = {},
       bool saved = true) {
    return Case{name, std::move(script), std::move(roots), std::move(flags), saved};
}

std::string Tap(const std::string& widget, double wait = 0.4) {
    return "tap-widget " + widget + "\nwait " + std::to_string(wait) + "\n";
}
std::string Console(const std::string& line, double wait = 0.4) {
    return "console " + line + "\nwait " + std::to_string(wait) + "\n";
}
const std::string kPlay = Console("continue", 2.0);

std::vector<Case> Cases() {
    // A first start with a server time: the first offer period runs.
    const std::vector<std::string> offer = {"--sdk", "scripted", "--exec", "sdk time 600000000", "--exec", "guide-done"};
    return {
        C("Hud", kPlay, {""}),
        C("Start", "wait 1\n", {"UIManager/UIStart"}),
        C("StartFirstPlay", "wait 1\n", {"UIManager/UIStart"}, {}, false),
        C("NewGameQuestion", "wait 1\n" + Tap("BtnNewGame", 1.4), {"UIManager/UIDialog"}),
        C("Exit", "wait 1\nkey escape down\nwait-frames 2\nkey escape up\nwait 0.4\n", {"UIManager/UIExit"}),
        C("Settings", "wait 1\n" + Tap("BtnSettings"), {"UIManager/UISettings"}),
        C("KeyBindings", "wait 1\n" + Tap("BtnSettings") + Tap("BtnKeyBindings"), {"UIKeyBindings"}),
        C("Pause", kPlay + Console("pause", 1.4), {"UIManager/UIPause"}),
        C("PauseWithOffer", kPlay + Console("pause", 1.4), {"UIManager/UIPause"}, offer, false),
        C("ShopCoins", kPlay + Console("shop hud"), {"UIStore"}),
        C("ShopSupplies", kPlay + Console("shop hud") + Console("shop tab 1"), {"UIStore"}),
        C("ShopResources", kPlay + Console("shop hud") + Console("shop tab 2"), {"UIStore"}),
        C("ShopOfferTab", kPlay + Console("shop hud") + Console("shop tab 3", 1.2), {"UIStore"}, offer, false),
        C("DailyBonus", "wait 1\n" + Tap("BtnDailyBonus", 0.8), {"UIDailyBonus"}),
        C("SpecialOffer", "wait 1\n" + Console("special open", 0.8), {"UISpecialOffer"}, offer, false),
        C("About", "wait 1\n" + Tap("BtnAbout", 0.6), {"AboutUI"}),
        C("AboutAgreement", "wait 1\n" + Tap("BtnAbout") + Tap("BtnAgreement", 0.4), {"AboutUI"}),
        C("AboutPrivacy", "wait 1\n" + Tap("BtnAbout") + Tap("BtnPrivacy", 0.4), {"AboutUI"}),
        C("Bag", kPlay + "key tab down\nwait-frames 2\nkey tab up\nwait 0.5\n", {"UIManager/NewBag"}),
        C("BagAndChest",
          kPlay + Console("give 1001 2") + Console("give 1010 1") + Console("build 6 4.5 0.5") + Console("give 4001 1") +
              Console("build 14 4.5 0.5") + Console("give 1001 16") + Console("chest-open 2", 0.6),
          {"UIManager/NewBag", "UIManager/UIChest"}),
        C("Crafting", kPlay + "key c down\nwait-frames 2\nkey c up\nwait 0.8\n", {"UIManager/UIBlueNew"}),
        C("Upgrade", kPlay + Console("upgrade-screen", 0.8), {"UIUpgrade"}),
        C("SeaChart", kPlay + Console("chart", 0.8), {"UIExplore"}),
        C("Island", "wait 2\n", {""}, {"--scene", "island-01"}),
    };
}

struct Param {
    Case c;
    std::string lang;
    int textSize = 100; // the settings' text size, per cent
};
// How a case reads in a test's output.
void PrintTo(const Param& p, std::ostream* os) { *os << p.c.name << " (" << p.lang << ", " << p.textSize << " %)"; }

// The normal text size and the settings' largest.
constexpr int kTextSizes[] = {100, 150};

std::vector<Param> Params() {
    std::vector<Param> out;
    for (const Case& c : Cases())
        for (const char* lang : {"zh", "en"})
            for (int size : kTextSizes) out.push_back({c, lang, size});
    return out;
}

// A saved game past the opening, made once and copied for each case.
const std::string& SavedData() {
    static const GameFolder saved("saltwake-layout-save");
    static const std::string data = [] {
        ProcessResult made = saved.SavePastTheOpening();
        EXPECT_EQ(made.exitCode, 0) << made.output;
        return saved.Data();
    }();
    return data;
}

class HandheldLayoutTest : public ::testing::TestWithParam<Param> {};

TEST_P(HandheldLayoutTest, FitsReadableAndTappableAt1280x800) {
    const Param& p = GetParam();
    const GameFolder dir("saltwake-layout");
    ASSERT_FALSE(dir.empty());
    if (p.c.saved) fs::copy(SavedData(), dir.Data(), fs::copy_options::recursive);
    const std::string script = dir.Script("s", p.c.script + dir.DumpLine("layout") + "quit\n");
    std::vector<std::string> args = {"--window", "1280x800", "--lang", p.lang, "--data-dir", dir.Data(), "--script", script};
    const std::string sized = p.textSize == 100 ? "" : "-" + std::to_string(p.textSize);
    if (p.textSize != 100) {
        args.push_back("--exec");
        args.push_back("control text-size " + std::to_string(p.textSize));
    }
    if (const char* shots = std::getenv("SALTWAKE_SHOTS_DIR")) {
        args.push_back("--screenshot");
        args.push_back(std::string(shots) + "/" + p.c.name + "-" + p.lang + sized + ".png");
    } else {
        args.push_back("--headless");
    }
    args.insert(args.end(), p.c.flags.begin(), p.c.flags.end());
    ProcessResult r = RunProcess(SALTWAKE_EXE, args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json ui = dir.Dump("layout")["ui"];

    const Rect screen{0, 0, ui["screen"][0].get<double>(), ui["screen"][1].get<double>()};
    const double ppu = ui["pixelsPerUnit"].get<double>();
    EXPECT_NEAR(screen.w * ppu, 1280, 1);
    EXPECT_NEAR(screen.h * ppu, 800, 1);

    struct W {
        std::string path, text;
        Rect rect, ink, clip;
        bool label = false, button = false;
        double fontPx = 0;
    };
    std::vector<W> ws;
    for (const auto& w : ui["widgets"]) {
        const std::string path = w.value("path", "");
        // A clear button still takes taps; a clear label shows nothing.
        if (!w.value("seen", true) && !w.value("button", false)) continue;
        const bool mine = std::any_of(p.c.roots.begin(), p.c.roots.end(), [&](const std::string& root) {
            return root.empty() || path == root || Under(path, root);
        });
        if (!mine) continue;
        W e{path, w.value("text", ""), RectOf(w["rect"]), {}, RectOf(w["clip"]),
            w.contains("ink") && w.value("seen", true), w.value("button", false), 0};
        if (e.label) {
            e.ink = RectOf(w["ink"]);
            e.fontPx = w["fontPx"].get<double>();
        }
        ws.push_back(std::move(e));
    }
    ASSERT_FALSE(ws.empty()) << "nothing drawn under the case's roots: is the screen open?";

    std::ostringstream faults;
    auto where = [](const W& w) { return w.path + (w.text.empty() ? "" : " \"" + w.text + "\""); };
    for (const W& w : ws) {
        if (w.label) {
            // Rows of a scrolled list may lie beyond its clip: only what is drawn counts.
            const bool clipped = !Inside(screen, w.clip);
            if (clipped && Overlap(w.ink, w.clip) == 0) continue;
            if (!Inside(w.ink, screen)) faults << "text leaves the screen: " << where(w) << "\n";
            if (!clipped && !Inside(w.ink, w.rect)) faults << "text overflows its box: " << where(w) << "\n";
            if (w.fontPx < kMinTextPx) faults << "text too small (" << w.fontPx << " px): " << where(w) << "\n";
        }
        // A row half scrolled out of its list is as big as the others.
        const Rect inner{w.clip.x + 0.5, w.clip.y + 0.5, w.clip.w - 1, w.clip.h - 1};
        const bool cut = !Inside(screen, w.clip) && !(w.rect.x > inner.x && w.rect.y > inner.y &&
                                                      w.rect.right() < inner.right() && w.rect.bottom() < inner.bottom());
        if (w.button && !cut && std::min(w.rect.w, w.rect.h) * ppu < kMinButtonPx && Inside(w.rect, screen))
            faults << "button too small to tap: " << where(w) << "\n";
        if (w.button && !Inside(w.rect, screen) && !Inside(screen, w.rect))
            faults << "button leaves the screen: " << where(w) << "\n";
    }
    for (std::size_t i = 0; i < ws.size(); ++i)
        for (std::size_t j = i + 1; j < ws.size(); ++j) {
            const W &a = ws[i], &b = ws[j];
            if (a.label && b.label && Overlap(a.ink, b.ink) > 2.0) {
                const bool clippedAway = Overlap(a.ink, a.clip) == 0 || Overlap(b.ink, b.clip) == 0;
                if (!clippedAway) faults << "texts overlap: " << where(a) << " and " << where(b) << "\n";
            }
            // Buttons inside buttons are one control; a background that takes every tap is no button to aim at.
            const bool nested = Under(a.path, b.path) || Under(b.path, a.path);
            const bool backdrop = Inside(screen, a.rect) || Inside(screen, b.rect);
            if (a.button && b.button && !nested && !backdrop && Overlap(a.rect, b.rect) > 1.0)
                faults << "buttons overlap: " << a.path << " and " << b.path << "\n";
        }
    EXPECT_EQ(faults.str(), "") << p.c.name << " (" << p.lang << ", " << p.textSize << " %)";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, HandheldLayoutTest, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(info.param.c.name) + "_" + info.param.lang + "_" +
                                    std::to_string(info.param.textSize);
                         });

} // namespace
