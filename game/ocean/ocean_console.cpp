// The `debris` command and the "ocean" dump section.
#include "game/ocean/ocean_console.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/tag.h"
#include "game/core/tables/item_store.h"
#include "game/ocean/debris/net.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/debris/res_pool.h"
#include "game/ocean/debris/res_spawn.h"
#include "game/ocean/fishing/float_fly.h"
#include "game/ocean/hook/hook_fly.h"
#include "game/raft/grid_store.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Gathers the state of the sea for a developer, as text for the console command and as JSON for
// the dump. Both go through Pieces(), which searches the world by tag and lets WhereOf name the
// place of a piece from its parent object. Nothing is cached between calls, and the raw object
// pointers in a Piece are meant for use within the same call. The command can also take a piece
// from the pool and hang it under the spawner.
struct Piece {
    eng::GameObject* obj;
    int iid;        // -1 for a special box
    const char* where;
};

// Reads the place from the parent alone. The parent is known to be non-null after the first test,
// so a null spawner or hook simply matches nothing, and a parent that is none of the known ones
// reads "held".
const char* WhereOf(const eng::GameObject& g, const eng::GameObject* spawner, const eng::GameObject* hook) {
    const eng::GameObject* parent = g.parent();
    if (!parent) return "still";
    if (parent == spawner) return "drifting";
    if (parent == hook) return "on the hook";
    if (parent->GetComponent<Net>()) return "in a net";
    return "held";
}

// Every piece of debris and special box out in the water, drifting, held or still.
std::vector<Piece> Pieces() {
    std::vector<Piece> out;
    // World::Current() is used below, so the check for a current world has to come first.
    if (!eng::World::HasCurrent()) return out;
    GameManager* gm = GameManager::Instance();
    const eng::GameObject* spawner = gm ? gm->SpawnerTrans.get() : nullptr;
    const eng::GameObject* hook = gm ? gm->hook() : nullptr;
    for (eng::GameObject* g : eng::World::Current().FindAllWithTag(Tag::RES)) {
        const ResCtrl* rc = g->GetComponent<ResCtrl>();
        // A tagged object without a ResCtrl is still listed, with item id 0; -1 stays reserved for
        // special boxes.
        out.push_back({g, rc ? rc->Iid : 0, WhereOf(*g, spawner, hook)});
    }
    for (eng::GameObject* g : eng::World::Current().FindAllWithTag(Tag::SPECIAL_BOX))
        out.push_back({g, -1, WhereOf(*g, spawner, hook)});
    return out;
}

// Two decimals, so 3.14159 reads "3.14". snprintf cuts a number too long for the buffer at 31
// characters instead of writing past it.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

eng::ConsoleResult Debris(const eng::ConsoleArgs& a) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return eng::ConsoleResult::Fail("no raft scene");
    if (a.size() > 0) {
        // The command takes either no arguments or exactly three; one, two or four are refused
        // here.
        if (a.size() != 3) return eng::ConsoleResult::Fail("say debris, or debris IID X Z");
        const int iid = a.Int(0);
        if (!ItemStore::HasItem(iid)) return eng::ConsoleResult::Fail("unknown item " + std::to_string(iid));
        eng::GameObject* spawner = gm->SpawnerTrans.get();
        if (!spawner) return eng::ConsoleResult::Fail("no debris spawner");
        // Taken from the pool after the item and the spawner are checked, so a command refused for
        // either reason uses up no piece.
        eng::GameObject* piece = ResPool::Reuse(iid);
        if (!piece) return eng::ConsoleResult::Fail("no debris model");
        piece->transform().SetParent(&spawner->transform(), false);
        piece->transform().SetLocalPosition(glm::vec3(a.Float(1), ResSpawn::SPAWN_Y, a.Float(2)) -
                                            spawner->transform().position());
        return eng::ConsoleResult::Ok("dropped " + std::to_string(iid) + " at (" + a.Str(1) + ", " + a.Str(2) + ")");
    }
    std::string out;
    for (const Piece& p : Pieces()) {
        const glm::vec3 pos = p.obj->transform().position();
        // The negative id of a special box must not reach the item table, hence the test before
        // GetItem.
        const std::string name = p.iid < 0 ? "special box" : ItemStore::GetItem(p.iid).name;
        out += (p.iid < 0 ? std::string("box") : std::to_string(p.iid)) + " " + name + " at (" + Num(pos.x) + ", " +
               Num(pos.y) + ", " + Num(pos.z) + ") " + p.where + "\n";
    }
    out += std::to_string(Pieces().size()) + " in the water, " + std::to_string(ResPool::ParkedCount()) + " parked, " +
           std::to_string(ResPool::MadeCount()) + " made";
    return eng::ConsoleResult::Ok(out);
}

nlohmann::json Vec(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json Dump() {
    nlohmann::json j = nlohmann::json::object();
    GameManager* gm = GameManager::Instance();
    // Without a game manager the section is an empty object, so a reader has to expect missing
    // keys.
    if (!gm) return j;
    nlohmann::json pieces = nlohmann::json::array();
    for (const Piece& p : Pieces())
        pieces.push_back({{"iid", p.iid}, {"where", p.where}, {"position", Vec(p.obj->transform().position())}});
    j["pieces"] = std::move(pieces);
    j["parked"] = ResPool::ParkedCount();
    j["made"] = ResPool::MadeCount();
    j["rightBorder"] = GridStore::GetRightBorder();
    // The "spawner" key exists only while there is a spawner, and its stream values only when that
    // object carries a ResSpawn.
    if (eng::GameObject* s = gm->SpawnerTrans.get()) {
        j["spawner"] = {{"position", Vec(s->transform().position())}, {"scale", s->transform().localScale().x}};
        if (const ResSpawn* rs = s->GetComponent<ResSpawn>()) {
            j["spawner"]["left"] = rs->left();
            j["spawner"]["forward"] = rs->forward();
            j["spawner"]["back"] = rs->back();
            j["spawner"]["deck"] = rs->flow().TotalWeight;
        }
    }
    nlohmann::json nets = nlohmann::json::array();
    for (eng::GameObject* g : eng::World::Current().FindAllWithTag(Tag::STCT))
        if (const Net* n = g->GetComponent<Net>())
            nets.push_back({{"position", Vec(g->transform().position())}, {"held", n->held()}});
    j["nets"] = std::move(nets);
    nlohmann::json hook = nlohmann::json::object();
    hook["throws"] = gm->throws();
    hook["pulling"] = gm->isPull();
    hook["lastCatch"] = gm->lastCatch();
    // With no hook thrown, "out" is false and position, distance, stopped and held are left out,
    // while the throw counters above are still written.
    if (eng::GameObject* h = gm->hook()) {
        const HookFly* f = h->GetComponent<HookFly>();
        hook["out"] = true;
        hook["position"] = Vec(h->transform().position());
        hook["distance"] = f ? f->distance() : 0.0f;
        // A hook object without a HookFly reads as not stopped, with distance 0.
        hook["stopped"] = f && f->stopped();
        hook["held"] = h->transform().childCount();
    } else {
        hook["out"] = false;
    }
    j["hook"] = std::move(hook);
    nlohmann::json flt = nlohmann::json::object();
    if (eng::GameObject* f = gm->floatObj()) {
        const FloatFly* ff = f->GetComponent<FloatFly>();
        // Indexed by the numeric value of the float's mode, so the names must keep the order of
        // that enum, and a mode with value 5 or more would need a new entry here.
        static const char* modes[] = {"idle", "fly", "flotage", "fish", "collect"};
        flt["out"] = true;
        flt["position"] = Vec(f->transform().position());
        flt["mode"] = ff ? modes[static_cast<int>(ff->currentMode())] : "none";
        // One child is the float's normal state; a second one is reported as a fish.
        flt["fish"] = f->transform().childCount() > 1;
        flt["line"] = gm->fishLine() != nullptr;
    } else {
        flt["out"] = false;
    }
    j["float"] = std::move(flt);
    return j;
}

} // namespace

void OceanConsole::Register() {
    eng::Console::Register("debris", "debris [IID X Z]",
                           "lists the debris in the water with item ids and positions; with IID X Z drops a piece into the stream there",
                           "?iff", Debris);
    eng::Application::AddDumpSection("ocean", Dump);
}
