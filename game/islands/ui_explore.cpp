// Sea chart screen and island panel.
#include "game/islands/ui_explore.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/flow/start_game.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/state/game_clock.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/island_res_store.h"
#include "game/core/tables/island_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/ids/key.h"
#include "game/core/save/save_and_load.h"
#include "game/islands/bezier.h"
#include "game/islands/sea_chart.h"
#include "game/platform/quill_pref.h"
#include "game/ui/text/texts.h"

#include <cmath>
#include <cstdio>

namespace {
// Runs the chart screen and the panel that opens for a chosen island. A click goes through
// SeaChart::Refusal and ends in a message or a new UIIsland, whose button calls back into
// OnExplore; that starts the trip through SeaChart::Explore and locks the screen. From then on
// Update only follows the Voyage, copying its marker and showing the cover. This reference, set in
// Awake and cleared in OnDestroy, is how SeaChart finds the open chart.
eng::WeakRef<eng::Component> gChart;

void SetText(const eng::WeakRef<eng::UILabel>& l, const std::string& text) {
    if (eng::UILabel* label = l.get()) label->SetText(text);
}
} // namespace

UIExplore* UIExplore::Current() { return static_cast<UIExplore*>(gChart.get()); }

// Gives "mm:ss", so 125 becomes "02:05". Negative input shows as zero, and the minutes wrap at 100
// to keep two digits.
std::string UIExplore::Clock(int seconds) {
    if (seconds < 0) seconds = 0;
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d", seconds / 60 % 100, seconds % 60);
    return b;
}

glm::vec2 UIExplore::MapOf(const glm::vec2& chart) const { return chart; }

void UIExplore::Awake() { gChart = eng::WeakRef<eng::Component>(this); }

void UIExplore::Start() {
    StartGame::CanShowExit = false;
    if (eng::GameObject* s = Shade.get()) s->SetActive(false);
    if (eng::GameObject* f = Fake.get()) f->SetActive(false);
    SetText(LabelGold, std::to_string(QuillPref::GetUserCoins()));
    SetText(LabelPower, std::to_string(GameStore::GetPower()) + "/100");
    const int last = SaveAndLoad::GetInt(Key::LAST_GET_POWER_TIME, GameClock::LocalSeconds());
    // The countdown resumes mid-period: 90 seconds after the stored time it starts at POWER_PERIOD
    // - 90. If more than a period has passed it is negative, and the first UpdatePowerTime call
    // starts it anew.
    mTime = GameStore::POWER_PERIOD - (GameClock::LocalSeconds() - last);
    if (eng::GameObject* p = Player.get()) {
        const glm::vec2 at = SeaChart::MapPos(GameStore::CurrentIsland());
        p->transform().SetLocalPosition({at.x, at.y, 0});
    }
    mIslandID = 0;
    // The clouds over islands 3.. slide away where the raft and the castaway may go.
    for (int i = 0; i <= 2 * GameStore::RaftLevel() - 3 && i < static_cast<int>(Cloud.size()); ++i)
        if (GameStore::Level() >= IslandStore::GetIsland(i + 3).openlvl)
            if (eng::GameObject* c = Cloud[static_cast<std::size_t>(i)].get()) {
                // Cloud[i] covers island i + 3. Raft level 2 gives i up to 1, islands 3 and 4;
                // level 3 reaches island 6; at levels 0 and 1 the bound is negative and no cloud
                // moves.
                const glm::vec3 from = c->transform().localPosition();
                eng::Tween::Position(*c, from, from + glm::vec3(0, -600, 0), 1.5f)->ignoreTimeScale = true;
            }
    if (!NoviceGuide::HasStep(NoviceGuide::SAIL)) {
        ShowMsg(Texts::Get(SeaChart::FIRST_OPEN));
        // Recording the step is what keeps the message from coming up on the next opening.
        NoviceGuide::AddStep(NoviceGuide::SAIL);
    }
    InvokeRepeating("UpdatePowerTime", 0.0f, 1.0f, [this] { UpdatePowerTime(); });
}

void UIExplore::OnDestroy() {
    StartGame::CanShowExit = true;
    // Clears the reference only if it still points here, so a chart opened since then stays
    // current.
    if (gChart.get() == this) gChart.reset();
    // When a trip has started the chart goes away with the scene, and the handlers for a plain
    // close must not run.
    if (!mIsMoving) OnClosed();
}

std::vector<bool> UIExplore::clouds() const {
    std::vector<bool> out;
    for (const auto& c : Cloud) {
        const eng::GameObject* g = c.get();
        // A cloud that slid away ends 600 units lower, so the limit at -300 tells the two places
        // apart. An empty slot reads as false, keeping the result in step with Cloud.
        out.push_back(g && g->transform().localPosition().y > -300.0f);
    }
    return out;
}

// Runs once a second. The step from 1 to 0 starts a new period at once, so the label goes from
// 00:01 to the period less one second and never shows 00:00; the power is read again at that
// moment.
void UIExplore::UpdatePowerTime() {
    const int before = mTime;
    mTime -= 1;
    if (before == 1 || mTime < 0) {
        SetText(LabelPower, std::to_string(GameStore::GetPower()) + "/100");
        mTime = GameStore::POWER_PERIOD - 1;
    }
    SetText(LabelPowerTime, Clock(mTime));
}

void UIExplore::ShowMsg(const std::string& text) {
    mMsg = text;
    // Real time, so the message also goes away while the game is paused. A newer message restarts
    // the five seconds.
    mMsgUntil = eng::Time::unscaledTime() + 5.0;
    SetText(LabelMsg, text);
    if (eng::UILabel* l = LabelMsg.get()) l->gameObject().SetActive(true);
}

// A click on the castaway's own island does nothing, a refused one shows the reason, and an
// allowed one opens the panel. mIslandID is what OnExplore sails to, so it must match the panel on
// show.
void UIExplore::OnIslandClick(int id) {
    if (mIsMoving) return;
    bool same = false;
    const std::string why = SeaChart::Refusal(id, &same);
    if (same) return;
    if (!why.empty()) {
        ShowMsg(why);
        return;
    }
    // The previous panel goes first, so two islands are not offered at once.
    if (eng::GameObject* old = mPanel.get()) world().Destroy(old);
    eng::GameObject* parent = PanelRoot.get() ? PanelRoot.get() : &gameObject();
    eng::GameObject* panel = eng::GOTools::AddChild(parent, PfbUIIsland);
    UIIsland* ui = panel ? panel->GetComponent<UIIsland>() : nullptr;
    if (!ui) return;
    mPanel = panel;
    ui->onExplore.Add([this] { OnExplore(); });
    ui->Init(id);
    mIslandID = id;
}

// Power is spent inside Explore, so the label is refreshed only after it succeeds. mIsMoving then
// blocks island clicks and the back button, and tells OnDestroy that this is not a plain close.
void UIExplore::OnExplore() {
    std::string message;
    if (!SeaChart::Explore(mIslandID, message)) {
        ShowMsg(message);
        return;
    }
    mIsMoving = true;
    SetText(LabelPower, std::to_string(GameStore::GetPower()) + "/100");
    if (eng::GameObject* s = Shade.get()) s->SetActive(true);
    if (Voyage* v = Voyage::Current()) DrawRoute(v->P0, v->P1, v->P2);
}

void UIExplore::DrawRoute(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2) {
    eng::GameObject* map = Map.get();
    if (!map || PfbArrow.empty()) return;
    const std::vector<glm::vec2> pts = Bezier::GetBezierPoint(Bezier::ArrowPoints(p0, p2), p0, p1, p2);
    const std::size_t count = pts.size();
    // Each arrow slides from its point to the next, so n points make n - 1 arrows. Writing k + 1 <
    // count keeps an empty list from wrapping the unsigned count.
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const glm::vec2 a = pts[k], b = pts[k + 1];
        eng::GameObject* arrow = eng::GOTools::AddChild(map, PfbArrow, {a.x, a.y, 0});
        if (!arrow) continue;
        eng::Tween::Position(*arrow, {a.x, a.y, 0}, {b.x, b.y, 0}, 0.8f)->ignoreTimeScale = true;
        // Cyan at the start to yellow at the end.
        const float j = count > 2 ? static_cast<float>(k) / static_cast<float>(count - 2) : 0.0f;
        // Five points make four arrows with j = 0, 1/3, 2/3 and 1: red rises as blue falls. With
        // two points the single arrow has j = 0, which avoids dividing by zero.
        if (auto* s = arrow->GetComponent<eng::UISprite>())
            s->SetColor({j, 1.0f, 1.0f - j, 1.0f});
        mArrows.emplace_back(arrow);
    }
}

// The message timer comes before the voyage test, as messages must also expire when no trip is
// running.
void UIExplore::Update() {
    if (!mMsg.empty() && eng::Time::unscaledTime() > mMsgUntil) {
        mMsg.clear();
        if (eng::UILabel* l = LabelMsg.get()) l->gameObject().SetActive(false);
    }
    Voyage* v = Voyage::Current();
    if (!v) return;
    if (eng::GameObject* p = Player.get()) {
        const glm::vec2 m = v->marker();
        p->transform().SetLocalPosition({m.x, m.y, 0});
    }
    if (v->covered())
        if (eng::GameObject* f = Fake.get()) f->SetActive(true);
}

void UIExplore::OnBtnBackClick() {
    if (mIsMoving) return; // a trip cannot be cancelled once started
    OnGoBack();
    // mIsMoving is false here, so OnDestroy goes on to run the OnClosed handlers.
    world().Destroy(&gameObject());
}

std::string UIIsland::NameId(const std::string& en) {
    if (en == "Deserted Forest") return "island.name.deserted_forest";
    if (en == "Start Island") return "island.name.start_island";
    if (en == "Small Island") return "island.name.small_island";
    if (en == "New Stage") return "island.name.new_stage";
    if (en == "Rich Island") return "island.name.rich_island";
    return "";
}

// Matches whole sentences written with commas, so Init must turn the table's '*' into ',' before
// asking.
std::string UIIsland::DescriptionId(const std::string& en) {
    if (en == "Also unworthy to explore, just go back.") return "island.desc.go_back";
    if (en == "If you like, just visit this small, simple island.") return "island.desc.small_simple";
    if (en == "Featureless island, unworthy to explore.") return "island.desc.featureless";
    if (en == "Just a little resource.") return "island.desc.little";
    if (en == "Be careful the beasts.") return "island.desc.beasts";
    return "";
}

std::string UIIsland::Name(const std::string& en) {
    const std::string id = NameId(en);
    return id.empty() ? en : Texts::Get(id);
}

// An unknown sentence is shown as the table has it.
std::string UIIsland::Description(const std::string& en) {
    const std::string id = DescriptionId(en);
    return id.empty() ? en : Texts::Get(id);
}

// Used for the picture only: 7006 is drawn with the icon of 1001, the id TreeCtrl gives as planks.
// Other ids stand for themselves.
int UIIsland::SubstituteOf(int iid) {
    switch (iid) {
    case 7006: return 1001;
    case 7007: return 1004;
    case 7008: return 1002;
    case 7009: return 1005;
    case 7010: return 1006;
    default: return iid;
    }
}

// Init hides the slots beforehand, so each early return leaves this one hidden.
void UIIsland::SetSprite(int slot, int iid) {
    if (slot < 0 || slot >= static_cast<int>(mtrls.size())) return;
    eng::GameObject* g = mtrls[static_cast<std::size_t>(slot)].get();
    if (!g) return;
    auto* s = g->GetComponent<eng::UISprite>();
    const std::string& icon = ItemStore::GetItem(SubstituteOf(iid)).icon;
    // A kind our pictures lack stays hidden rather than showing a blank square.
    if (!s || !s->atlas() || !s->atlas()->Find(icon)) return;
    g->SetActive(true);
    s->SetSprite(s->atlas(), icon);
}

void UIIsland::Init(int id) {
    mIslandID = id;
    for (auto& m : mtrls)
        if (eng::GameObject* g = m.get()) g->SetActive(false);
    // The raft has no island row or resource list to read, so its texts are fixed and the slots
    // stay hidden.
    if (id == 0) {
        SetText(LabelMsg, Texts::Get("sail.back"));
        SetText(LabelName, Texts::Get("sail.raft"));
        SetText(LabelDesc, Texts::Get("sail.back"));
        SetText(LabelPower, "0");
        return;
    }
    const Island& row = IslandStore::GetIsland(id);
    SetText(LabelName, Name(row.name));
    std::string desc = row.description;
    // The table has '*' where the text needs a comma; without this, "If you like* just visit"
    // would not match its translation.
    for (char& c : desc)
        if (c == '*') c = ',';
    SetText(LabelDesc, Description(desc));
    mPower = row.cost;
    SetText(LabelPower, std::to_string(row.cost));
    // Grey by the same comparison that makes OnBtnExploreClick ignore the press: a cost equal to
    // the power is still affordable.
    if (eng::UILabel* l = LabelPower.get())
        l->SetColor(GameStore::GetPower() < row.cost ? eng::UIColor{0.6f, 0.6f, 0.6f, 1} : eng::UIColor{1, 1, 1, 1});
    const std::vector<IslandRes> res = IslandResStore::GetIslandResList(id);
    // At most four resources are shown; SetSprite also checks the slot, so a panel with fewer
    // slots drops the rest.
    for (std::size_t i = 0; i < res.size() && i < 4; ++i) SetSprite(static_cast<int>(i), res[i].iid);
}

// Too little power or no listener leaves the panel open. Otherwise the chart's OnExplore runs
// first and the panel closes whatever comes of it; a refusal there appears as the chart's message.
void UIIsland::OnBtnExploreClick() {
    if (GameStore::GetPower() < mPower || onExplore.Empty()) return;
    onExplore();
    world().Destroy(&gameObject());
}

void UIIsland::OnBtnCancelClick() { world().Destroy(&gameObject()); }
