// The creature commands and the "creatures" dump section.
#include "game/ocean/creatures/creature_console.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/core/flow/game_manager.h"
#include "game/core/player/player_move.h"
#include "game/core/state/game_store.h"
#include "game/ocean/creatures/attack_schedule.h"
#include "game/ocean/creatures/octopus_ctrl.h"
#include "game/ocean/creatures/shark_ctrl.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/ui_manager.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <string>

namespace {

// Gives a developer direct control of the shark and the octopus and reports their state as JSON.
// Register ties each command to its handler; the handlers that act on the running game first pass
// through Running, then reach the creatures, the castaway and the camera through GameManager.
// Attack borrows the schedule's choice of creature but not its delay. Dump only reads, and leaves
// out whatever is absent, so its readers must test for a key before using it.
nlohmann::json Vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Null means the caller must stop and report `why`, which is left untouched on success. An
// instance that exists but has not started counts as not running.
GameManager* Running(std::string& why) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->started()) why = "the raft game is not running (continue first)";
    return gm && gm->started() ? gm : nullptr;
}

eng::ConsoleResult Attack(const eng::ConsoleArgs& a) {
    std::string why;
    GameManager* gm = Running(why);
    if (!gm) return eng::ConsoleResult::Fail(why);
    std::string who = a.size() > 0 ? a.Str(0) : "";
    if (who.empty()) {
        // The schedule's choice of creature for today's stage, without its wait.
        const float w = std::uniform_real_distribution<float>(0.0f, 1.0f)(AttackSchedule::Random());
        // With v = 0 and night = false, From takes the branch that always marks the day, so only
        // stage and w decide the result. At stage 3, w = 0.9 gives the octopus and w = 0.5 the
        // shark; at stage 2 both give the shark. The delay it works out is dropped.
        const AttackSchedule::Plan plan = AttackSchedule::From(GameStore::PresentTime(), false, GameStore::Stage(), 0.0f, w, 0.0f);
        // Comes before the stage 1 answer so that the day is marked there too. Naming a creature
        // skips this block and leaves the day's mark as it was.
        GameStore::Attack();
        if (plan.who == AttackSchedule::kind::none) return eng::ConsoleResult::Ok("no attack in stage 1 (the day is marked)");
        who = plan.who == AttackSchedule::kind::octopus ? "octopus" : "shark";
    }
    if (who == "shark") {
        if (!gm->shark()) return eng::ConsoleResult::Fail("there is no shark");
        gm->SharkAttack();
    } else if (who == "octopus") {
        if (!gm->octopus()) return eng::ConsoleResult::Fail("there is no octopus");
        gm->OctopusAttack();
    } else {
        return eng::ConsoleResult::Fail("say attack, attack shark or attack octopus");
    }
    return eng::ConsoleResult::Ok("the " + who + " attacks");
}

// Sends the octopus whatever the stage, and does not mark the day.
eng::ConsoleResult Octopus(const eng::ConsoleArgs&) {
    std::string why;
    GameManager* gm = Running(why);
    if (!gm) return eng::ConsoleResult::Fail(why);
    if (!gm->octopus()) return eng::ConsoleResult::Fail("there is no octopus");
    gm->OctopusAttack();
    return eng::ConsoleResult::Ok("the octopus rises");
}

// Turns the castaway (yaw) and the camera (pitch) to look at the middle of a creature's
// body collider.
eng::ConsoleResult Aim(const eng::ConsoleArgs& a) {
    std::string why;
    GameManager* gm = Running(why);
    if (!gm) return eng::ConsoleResult::Fail(why);
    // An unknown name and a creature that was not made both end as null, so they share one answer.
    eng::GameObject* c = a.Str(0) == "shark" ? gm->shark() : a.Str(0) == "octopus" ? gm->octopus() : nullptr;
    if (!c) return eng::ConsoleResult::Fail("say aim shark or aim octopus");
    eng::GameObject* player = gm->PlayerTrans.get();
    eng::GameObject* cam = gm->MainCamTrans.get();
    if (!player || !cam) return eng::ConsoleResult::Fail("no castaway");
    // The object's own position is the fallback; the collider's centre replaces it when there is a
    // Body. That centre is in the creature's local space, so it has to go through TransformPoint
    // before it is compared with the camera.
    glm::vec3 at = c->transform().position();
    if (const SharkCtrl* s = c->GetComponent<SharkCtrl>(); s && s->Body)
        at = c->transform().TransformPoint(s->Body->center());
    if (const OctopusCtrl* o = c->GetComponent<OctopusCtrl>(); o && o->Body)
        at = c->transform().TransformPoint(o->Body->center());
    const glm::vec3 d = at - cam->transform().position();
    // The angle is measured from +z towards +x: d = (1, 0, 0) gives a quarter turn, d = (0, 0, 1)
    // gives none.
    const float yaw = std::atan2(d.x, d.z);
    // A positive turn about x tips +z downwards, hence the minus: a target one up and one ahead
    // gives -45 degrees, which looks up. The square root is the level distance, so the pitch does
    // not depend on the yaw.
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    // The turn is split: the castaway takes only the yaw and stays upright, the camera takes only
    // the pitch as its local rotation. Both replace the earlier rotation rather than add to it.
    player->transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    cam->transform().SetLocalRotation(glm::angleAxis(pitch, glm::vec3(1, 0, 0)));
    return eng::ConsoleResult::Ok("looking at the " + a.Str(0) + ", " + std::to_string(glm::length(d)) + " away");
}

// Teleport may refuse the place, which is reported as a failure. The success text repeats the
// arguments as typed, not the position read back.
eng::ConsoleResult Goto(const eng::ConsoleArgs& a) {
    std::string why;
    GameManager* gm = Running(why);
    if (!gm) return eng::ConsoleResult::Fail(why);
    eng::GameObject* player = gm->PlayerTrans.get();
    PlayerMove* pm = player ? player->GetComponent<PlayerMove>() : nullptr;
    if (!pm) return eng::ConsoleResult::Fail("no castaway");
    if (!pm->Teleport({a.Float(0), a.Float(1), a.Float(2)})) return eng::ConsoleResult::Fail("the castaway cannot stand there");
    return eng::ConsoleResult::Ok("the castaway is at (" + a.Str(0) + ", " + a.Str(1) + ", " + a.Str(2) + ")");
}

nlohmann::json Dump() {
    nlohmann::json j = nlohmann::json::object();
    GameManager* gm = GameManager::Instance();
    if (!gm) return j;
    j["calm"] = AttackSchedule::IsCalm();
    // These names must match the ones MonsterAttack passes to Invoke, or a waiting attack would
    // read as not scheduled.
    j["sharkScheduled"] = gm->IsInvoking("SharkAttack");
    j["octopusScheduled"] = gm->IsInvoking("OctopusAttack");
    if (eng::GameObject* g = gm->shark())
        if (const SharkCtrl* s = g->GetComponent<SharkCtrl>()) {
            nlohmann::json o = {{"state", SharkCtrl::StateName(s->State())}, {"idle", s->IsIdle()},
                                {"attacking", s->IsAttacking()}, {"hp", s->HP()}, {"maxHP", s->MaxHP},
                                {"atkTime", s->ATKTime}, {"position", Vec(g->transform().position())},
                                {"destination", Vec(s->DesPos())}, {"body", s->Body && s->Body->enabled()}};
            // The target entry exists only while the shark has one; `no` is 0 when the target
            // carries no StctCtrl.
            if (const eng::GameObject* t = s->Target()) {
                const StctCtrl* c = t->GetComponent<StctCtrl>();
                o["target"] = {{"no", c ? c->No() : 0}, {"sid", s->Sid()}, {"position", Vec(t->transform().position())}};
            }
            j["shark"] = std::move(o);
        }
    if (eng::GameObject* g = gm->octopus())
        if (const OctopusCtrl* c = g->GetComponent<OctopusCtrl>())
            j["octopus"] = {{"state", OctopusCtrl::StateName(c->State())}, {"attacking", c->IsAttacking()},
                            {"hp", c->HP()}, {"maxHP", c->MaxHP}, {"atk", c->ATK}, {"duration", c->Duration()},
                            {"held", c->Held()}, {"strikes", c->Strikes()}, {"position", Vec(g->transform().position())},
                            {"forward", Vec(c->StartForward())}, {"body", c->Body && c->Body->enabled()}};
    // The warning and the arrow come from whichever hub is in use. A ScreenLog is read directly
    // and also gives the life bars; otherwise UIManager's own JSON is parsed, and there are no
    // life bars in the dump.
    if (const ScreenLog* log = dynamic_cast<const ScreenLog*>(&UIHub::Current())) {
        j["warning"] = log->warning();
        j["arrow"] = log->monster();
        nlohmann::json bars = nlohmann::json::array();
        for (const auto& b : log->lifeBars())
            bars.push_back({{"point", b->point}, {"hp", b->hp}, {"maxHP", b->maxHP}, {"shown", b->shown}});
        j["lifeBars"] = std::move(bars);
    } else if (const UIManager* ui = UIManager::Instance()) {
        // The raft scene's hub: what its HUD shows.
        const nlohmann::json hud = nlohmann::json::parse(ui->DescribeJson());
        j["warning"] = hud.value("topWarning", std::string());
        j["arrow"] = hud.value("monster", std::string());
    }
    return j;
}

} // namespace

// The argument formats and the handlers belong together: attack has an optional argument and tests
// a.size(), while the others read theirs without a test. Change both at once.
void CreatureConsole::Register() {
    eng::Console::Register("attack", "attack [shark|octopus]",
                           "starts today's creature attack now (the creature as the schedule would choose it for the "
                           "stage, or the one named)",
                           "?s", Attack);
    eng::Console::Register("octopus", "octopus", "makes the octopus surface next to the castaway", "", Octopus);
    eng::Console::Register("aim", "aim shark|octopus", "turns the castaway's view onto the creature's body", "s", Aim);
    eng::Console::Register("teleport", "teleport X Y Z", "puts the castaway at X Y Z (on the raft or in the water)", "fff", Goto);
    eng::Console::Register("creature-seed", "creature-seed N",
                           "repeats the creatures' draws from seed N (0: random again): where the next shark starts, "
                           "the next octopus' blows and nets, the attack schedule",
                           "i", [](const eng::ConsoleArgs& a) {
                               // A negative number wraps to a large unsigned one: -1 becomes
                               // 4294967295 with 32-bit integers, and the answer prints that
                               // value.
                               const unsigned seed = static_cast<unsigned>(a.Int(0));
                               SharkCtrl::SetSeed(seed);
                               OctopusCtrl::SetSeed(seed);
                               AttackSchedule::SetSeed(seed);
                               return eng::ConsoleResult::Ok("creature draws from seed " + std::to_string(seed));
                           });
    eng::Console::Register("creatures", "creatures calm|wild",
                           "calm: the daily schedule sends no creature (a developer's quiet sea); wild: as the game plays",
                           "s", [](const eng::ConsoleArgs& a) {
                               if (a.Str(0) != "calm" && a.Str(0) != "wild")
                                   return eng::ConsoleResult::Fail("say creatures calm or creatures wild");
                               // The flag is read when MonsterAttack draws, so calm does not
                               // cancel an attack that is already waiting, nor does it stop the
                               // attack and octopus commands.
                               AttackSchedule::SetCalm(a.Str(0) == "calm");
                               return eng::ConsoleResult::Ok("the sea is " + a.Str(0));
                           });
    eng::Application::AddDumpSection("creatures", Dump);
}
