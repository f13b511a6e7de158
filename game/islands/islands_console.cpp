// Island console commands and dump section.
#include "game/islands/islands_console.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "game/core/ids/tag.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/island_res_store.h"
#include "game/core/tables/island_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/islands/assets_creater.h"
#include "game/islands/game_model.h"
#include "game/islands/island_ctrl.h"
#include "game/islands/island_model.h"
#include "game/islands/m_ctrl.h"
#include "game/islands/sail_parts.h"
#include "game/islands/sea_chart.h"
#include "game/islands/dock_ctrl.h"
#include "game/ui/hub/ui_hub.h"
#include "game/islands/ui_explore.h"
#include "game/ui/island/ui_model.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using eng::ConsoleResult;

// Provides the developer's island commands and the island section of state dumps. Commands that
// need a running island start with OnIsland, which hands back the GameModel or a failure that the
// command returns unchanged. The goto and island commands and the dump all read the beasts through
// Beasts. While goto moves the castaway directly, the other acting commands pass the work to the
// game's own classes, such as SeaChart, SailParts and UIModel, and turn the outcome into a console
// reply.
const char* StateName(MCtrl::state s) {
    switch (s) {
    case MCtrl::state::walk: return "walk";
    case MCtrl::state::run: return "run";
    case MCtrl::state::attack: return "attack";
    case MCtrl::state::goback: return "goback";
    case MCtrl::state::die: return "die";
    }
    // The switch has no default, so a compiler can warn when a new state is left out; this line
    // covers values outside the enum.
    return "?";
}

// Collects the beasts that still exist. The model keeps weak references, so destroyed beasts are
// skipped here, while a dead one stays in the list until its object is destroyed. Without an
// IslandModel the list is empty.
std::vector<MCtrl*> Beasts() {
    std::vector<MCtrl*> out;
    if (IslandModel* im = IslandModel::Instance())
        for (const auto& b : im->beasts())
            if (eng::GameObject* g = b.get())
                if (MCtrl* m = g->GetComponent<MCtrl>()) out.push_back(m);
    return out;
}

// Sets gm even on failure, when it is null, so callers must return on a failed result before using
// it.
ConsoleResult OnIsland(GameModel*& gm) {
    gm = GameModel::Instance();
    if (!gm) return ConsoleResult::Fail("not on an island");
    return ConsoleResult::Ok();
}

std::string F(float v) {
    char b[32];
    // snprintf cuts the text to the buffer: a float near its limit has 39 digits before the point
    // and loses its tail instead of overrunning.
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(v));
    return b;
}

// The nearest object of a kind to the castaway.
eng::GameObject* Nearest(const std::string& kind, const glm::vec3& from) {
    std::vector<eng::GameObject*> cands;
    eng::World& w = eng::World::Current();
    if (kind == "beast") {
        // Beasts still lists those in the die state, so they are filtered out here; otherwise goto
        // could lead to a body.
        for (MCtrl* m : Beasts())
            if (m->currentState() != MCtrl::state::die) cands.push_back(&m->gameObject());
    } else if (kind == "boat") {
        if (IslandCtrl* ic = IslandCtrl::Current())
            if (eng::GameObject* b = ic->BoatTrans.get()) cands.push_back(b);
    } else {
        const char* tag = kind == "tree" ? Tag::TREE : kind == "rock" ? Tag::ORE : kind == "iron" ? Tag::IRON
                        : kind == "coal" ? Tag::COAL : kind == "soil" ? Tag::SOIL : kind == "carrot" ? Tag::CARROT : nullptr;
        // An unknown kind gives the same null as a kind with nothing left, and Goto answers both
        // with the list of valid kinds.
        if (!tag) return nullptr;
        cands = w.FindAllWithTag(tag);
    }
    eng::GameObject* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (eng::GameObject* g : cands) {
        // The distance counts height too, so a target up a slope can lose to one farther off on
        // the level.
        const float d = glm::distance(g->transform().position(), from);
        // The strict comparison keeps the first of two equally near objects, and an empty list
        // leaves best null.
        if (d < bestD) {
            bestD = d;
            best = g;
        }
    }
    return best;
}

// Finds the nearest target, stands the castaway beside it on the side he came from, then turns his
// body by yaw and the camera by pitch. It writes the transforms directly, so no path is walked and
// nothing in between is checked.
ConsoleResult Goto(const eng::ConsoleArgs& a) {
    GameModel* gm = nullptr;
    if (auto r = OnIsland(gm); !r.ok) return r;
    eng::GameObject* player = gm->PlayerTrans.get();
    eng::GameObject* cam = gm->MainCamera.get();
    if (!player || !cam) return ConsoleResult::Fail("no castaway");
    const std::string kind = a.Str(0);
    eng::GameObject* target = Nearest(kind, player->transform().position());
    if (!target) return ConsoleResult::Fail("no " + kind + " on this island (tree, rock, iron, coal, soil, carrot, beast, boat)");
    // A distance given as the second argument replaces the default, which is largest for the boat.
    const float dist = a.size() > 1 ? a.Float(1) : (kind == "boat" ? 2.6f : kind == "beast" ? 1.6f : 1.3f);
    // Stand `dist` away on the castaway's side, facing the target's middle.
    const glm::vec3 t = target->transform().position();
    glm::vec3 away = player->transform().position() - t;
    // Height is dropped so that the distance is measured along the ground and a slope does not
    // shorten it.
    away.y = 0.0f;
    // Normalizing a zero vector would give NaN, so a castaway standing right on the target is sent
    // along negative z.
    if (glm::length(away) < 1e-3f) away = {0, 0, -1};
    away = glm::normalize(away);
    // With the target at x 10, z 5, the castaway at x 10, z 9 and a distance of 1.3, away is (0,
    // 0, 1) and he stands at x 10, z 6.3.
    glm::vec3 stand = t + away * dist;
    // The castaway's centre 0.7 above the ground under him (the nav mesh knows it, else keep the height).
    float groundY = t.y;
    // HeightAt may find no ground; the target's own height then remains in use.
    if (IslandModel* im = IslandModel::Instance(); im && im->NavMesh)
        if (auto h = im->NavMesh->HeightAt(stand.x, stand.z, t.y + 3.0f, 8.0f)) groundY = *h;
    // At the boat the ground found may lie lower than the boat, so the higher of the two is taken.
    if (kind == "boat") groundY = std::max(groundY, t.y);
    stand.y = groundY + 0.75f;
    player->transform().SetPosition(stand);
    const glm::vec3 to = t - stand;
    // With x first and z second, yaw 0 faces positive z. In the example above the target lies 1.3
    // towards negative z, which gives 180 degrees.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    player->transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    // Look at the target's middle: its collider's centre height is about half its height.
    const float aimY = kind == "tree" ? 1.6f : kind == "soil" || kind == "carrot" ? 0.25f : kind == "beast" ? 0.6f : 0.4f;
    // Read after the castaway has been moved and turned, so a camera that he carries is measured
    // from its new place.
    const glm::vec3 eye = cam->transform().position();
    // The aim height grows with the object's scale: a tree scaled by 1.5 is aimed at 2.4 above its
    // position.
    const float dy = (t.y + aimY * target->transform().lossyScale().y) - eye.y;
    // The sign is flipped because a positive pitch looks down here: a point 1.3 below the eye and
    // 1.3 away gives 45 degrees.
    const float pitch = -glm::degrees(std::atan2(dy, glm::length(glm::vec2(to.x, to.z))));
    cam->transform().SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    return ConsoleResult::Ok("at " + kind + " " + target->name() + " (" + F(t.x) + ", " + F(t.z) + ")");
}

ConsoleResult Info(const eng::ConsoleArgs&) {
    GameModel* gm = nullptr;
    if (auto r = OnIsland(gm); !r.ok) return r;
    const int id = GameStore::CurrentIsland();
    std::string out = "island " + std::to_string(id) + " (" + GameStore::CurrentScene() + ")\n";
    for (const IslandRes& r : IslandResStore::GetIslandResList(id)) {
        // Stays -1 in the report when no creator for this resource is found, which tells that case
        // apart from 0, a creator with no children left.
        int placed = -1;
        // Only the direct children of the scene's roots are searched, so a creator nested deeper
        // is not counted.
        for (eng::GameObject* root : eng::World::Current().Roots())
            for (eng::Transform* c : root->transform().children())
                if (AssetsCreater* ac = c->gameObject().GetComponent<AssetsCreater>(); ac && ac->iid == r.iid)
                    placed = static_cast<int>(c->children().size());
        out += "resource " + std::to_string(r.iid) + ": " + std::to_string(placed) + " of " + std::to_string(r.min) +
               "-" + std::to_string(r.max) + "\n";
    }
    for (MCtrl* m : Beasts()) {
        const glm::vec3 p = m->transform().position();
        out += "beast " + std::to_string(m->iid()) + " " + StateName(m->currentState()) + " hp " + std::to_string(m->hp()) +
               "/" + std::to_string(m->MaxHP) + " at (" + F(p.x) + ", " + F(p.z) + ")\n";
    }
    return ConsoleResult::Ok(out);
}

// Serves both sail and home, with 0 standing for home. When Explore refuses, the text it wrote
// into message becomes the failure reply.
ConsoleResult Sail(int id) {
    std::string message;
    if (!SeaChart::Explore(id, message)) return ConsoleResult::Fail(message);
    return ConsoleResult::Ok(id == 0 ? "sailing home" : "sailing to island " + std::to_string(id));
}

nlohmann::json Dump() {
    nlohmann::json j = nlohmann::json::object();
    j["current"] = GameStore::CurrentIsland();
    j["raftLevel"] = GameStore::RaftLevel();
    j["parts"] = GameStore::Parts();
    // The chart and voyage keys appear only while those objects exist, so a reader of the dump
    // must allow for their absence.
    if (UIExplore* c = UIExplore::Current())
        j["chart"] = {{"clouds", c->clouds()}, {"message", c->message()}, {"chosen", c->islandID()},
                      {"powerTime", UIExplore::Clock(c->timeLeft())}};
    if (Voyage* v = Voyage::Current()) j["voyage"] = {{"to", v->IslandID}, {"t", v->t()}, {"covered", v->covered()}};
    GameModel* gm = GameModel::Instance();
    // Off an island the dump ends here with the stores, the chart and the voyage; the keys below
    // need the model.
    if (!gm) return j;
    j["scene"] = GameStore::CurrentScene();
    j["tool"] = gm->toolId();
    j["ticks"] = gm->ticks();
    j["drowning"] = gm->drowning();
    j["dead"] = gm->dead();
    j["arm"] = gm->armClip();
    j["boatArrow"] = gm->boatArrow();
    if (const UIModel* ui = UIModel::Instance()) {
        // The object is const, so its operator[] cannot add a missing key and the library leaves
        // that case undefined. A key renamed in Describe must be renamed here as well.
        const nlohmann::json d = ui->Describe();
        j["hud"] = {{"holo", d["holo"]}, {"pickup", d["pickup"]}, {"open", d["btnMain"] == "open"},
                    {"hint", d["lastHint"]}, {"kills", d["kills"]}, {"drownBar", d["drownBar"]}};
    }
    // Keyed by resource id, so if two creators share an id the later one replaces the earlier. In
    // each entry, placed comes from the creator and left is the number of children it has now.
    nlohmann::json res = nlohmann::json::object();
    for (eng::GameObject* root : eng::World::Current().Roots())
        for (eng::Transform* c : root->transform().children())
            if (AssetsCreater* ac = c->gameObject().GetComponent<AssetsCreater>())
                res[std::to_string(ac->iid)] = {{"placed", ac->placed()}, {"left", c->children().size()}};
    j["resources"] = res;
    // Created as an array so that an island without beasts dumps an empty list and not null.
    nlohmann::json beasts = nlohmann::json::array();
    for (MCtrl* m : Beasts()) {
        const glm::vec3 p = m->transform().position();
        const glm::vec3 s = m->startPos();
        beasts.push_back({{"iid", m->iid()}, {"state", StateName(m->currentState())}, {"hp", m->hp()}, {"maxHP", m->MaxHP},
                          {"position", {p.x, p.y, p.z}}, {"start", {s.x, s.y, s.z}}});
    }
    j["beasts"] = beasts;
    if (eng::GameObject* p = gm->PlayerTrans.get()) {
        const glm::vec3 q = p->transform().position();
        j["player"] = {q.x, q.y, q.z};
    }
    return j;
}

} // namespace

// Each entry gives a name, a usage line, a help text, an argument pattern and a handler. In the
// pattern a question mark stands before an optional argument, as in s?f for goto, where KIND is
// required and DIST is not; usage and pattern must be changed together.
void IslandsConsole::Register() {
    eng::Console::Register("sail", "sail ISLAND", "explores island ISLAND (1-6) as the sea chart would (0: home)", "i",
                           [](const eng::ConsoleArgs& a) { return Sail(a.Int(0)); });
    eng::Console::Register("home", "home", "sails back to the raft as the sea chart's raft button would", "",
                           [](const eng::ConsoleArgs&) { return Sail(0); });
    eng::Console::Register("island", "island", "the island's resources and beasts", "", Info);
    eng::Console::Register("tick", "tick N", "runs N island ticks at once (the clock and the drains; stops at death)", "i",
                           [](const eng::ConsoleArgs& a) {
                               GameModel* gm = nullptr;
                               if (auto r = OnIsland(gm); !r.ok) return r;
                               if (a.Int(0) < 0) return ConsoleResult::Fail("N must be 0 or more");
                               // Death is checked before each tick, so a large N stops at the tick
                               // that kills. With N at 0 no tick runs and the reply is just the
                               // present time.
                               for (int i = 0; i < a.Int(0) && !gm->dead(); ++i) gm->Tick();
                               return ConsoleResult::Ok("time " + std::to_string(GameStore::PresentTime()));
                           });
    eng::Console::Register("goto", "goto KIND [DIST]",
                           "steps next to the nearest tree, rock, iron, coal, soil, carrot, beast or the boat, facing it",
                           "s?f", Goto);
    eng::Console::Register("use", "use IID", "takes the quick-bar tool IID into the hand on an island", "i",
                           [](const eng::ConsoleArgs& a) {
                               GameModel* gm = nullptr;
                               if (auto r = OnIsland(gm); !r.ok) return r;
                               const int slot = NewInvStore::GetNextItemIndex(0, a.Int(0));
                               // The search can also find a slot past the quick bar, which is
                               // refused here because the command offers only quick-bar tools.
                               if (slot < 0 || slot >= NewInvStore::QUICK_BAR)
                                   return ConsoleResult::Fail(std::to_string(a.Int(0)) + " is not in the quick bar");
                               UIModel* ui = UIModel::Instance();
                               if (!ui) return ConsoleResult::Fail("no island HUD");
                               ui->SelectSlot(slot);
                               // The id is read back from the model after the selection, so the
                               // reply shows what the hand really holds.
                               return ConsoleResult::Ok("in hand: " + std::to_string(gm->toolId()));
                           });
    eng::Console::Register("strike", "strike", "taps the island's main button", "", [](const eng::ConsoleArgs&) {
        GameModel* gm = nullptr;
        if (auto r = OnIsland(gm); !r.ok) return r;
        // The count is taken before the tap because OnMain's outcome is not used; only a higher
        // count afterwards shows that a stroke was made.
        const int before = gm->strokes();
        UIModel* ui = UIModel::Instance();
        if (!ui) return ConsoleResult::Fail("no island HUD");
        ui->OnMain();
        return ConsoleResult::Ok(gm->strokes() > before ? "stroke" : "no stroke");
    });
    eng::Console::Register("pickup", "pickup", "taps the island's pick-up button", "", [](const eng::ConsoleArgs&) {
        GameModel* gm = nullptr;
        if (auto r = OnIsland(gm); !r.ok) return r;
        UIModel* ui = UIModel::Instance();
        if (!ui) return ConsoleResult::Fail("no island HUD");
        ui->OnPickup();
        return ConsoleResult::Ok();
    });
    eng::Console::Register("part", "part IID", "makes sailing part IID at the shipway", "i", [](const eng::ConsoleArgs& a) {
        std::string why;
        if (!SailParts::Make(a.Int(0), why)) return ConsoleResult::Fail(why);
        return ConsoleResult::Ok("made " + std::to_string(a.Int(0)));
    });
    eng::Console::Register("craft-raft", "craft-raft", "crafts the sailing raft once every part is made", "",
                           [](const eng::ConsoleArgs&) {
                               std::string why;
                               if (!SailParts::Craft(why)) return ConsoleResult::Fail(why);
                               return ConsoleResult::Ok("raft level " + std::to_string(GameStore::RaftLevel()));
                           });
    eng::Console::Register("shipway", "shipway", "uses the shipway: the raft-building screen, the upgrade screen or the chart by raft level", "",
                           [](const eng::ConsoleArgs&) {
                               if (!DockCtrl::FindShipway()) return ConsoleResult::Fail("no shipway on the raft");
                               // Levels 1 and 2 lead to the upgrade screen, and 3 or more to the
                               // sea chart.
                               const int level = GameStore::RaftLevel();
                               if (level == 0 && UIHub::OpenSail) UIHub::OpenSail();
                               else if (level == 1 || level == 2) UIHub::Current().ToUIUpgrade();
                               else UIHub::Current().GotoSail();
                               return ConsoleResult::Ok(level == 0 ? "raft-building screen" : level < 3 ? "upgrade screen" : "sea chart");
                           });
    eng::Console::Register("chart", "chart [back]",
                           "opens the sea chart as the boat or the upgrade screen's button would (back: its back button)", "?s",
                           [](const eng::ConsoleArgs& a) {
                               if (a.size() > 0) {
                                   // Any other word is refused with the usage text instead of
                                   // opening the chart.
                                   if (a.Str(0) != "back") return ConsoleResult::Fail("chart [back]");
                                   UIExplore* c = UIExplore::Current();
                                   if (!c) return ConsoleResult::Fail("the sea chart is not open");
                                   c->OnBtnBackClick();
                                   return ConsoleResult::Ok("the sea chart is closed");
                               }
                               // Through the hub in charge, which hides its HUD under the chart.
                               if (UIModel* ui = UIModel::Instance()) ui->GotoSail();
                               else UIHub::Current().GotoSail();
                               // Success is judged by whether the screen's object now exists in
                               // the world, not by the call that should open it.
                               return eng::World::Current().Find("UIExplore") ? ConsoleResult::Ok("the sea chart is open")
                                                           : ConsoleResult::Fail("no sea chart screen");
                           });
    // Dump is wrapped in a lambda, so the state is read when a dump asks for it and not at
    // registration.
    eng::Application::AddDumpSection("island", [] { return Dump(); });
}
