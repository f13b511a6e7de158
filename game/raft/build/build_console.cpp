// Build console commands.
#include "game/raft/build/build_console.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "game/core/ids/sid.h"
#include "game/core/save/pref_text.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/mtrl_store.h"
#include "game/inventory/chest.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/build/build_rules.h"
#include "game/raft/door_ctrl.h"
#include "game/raft/grid_store.h"
#include "game/raft/stairs_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using eng::ConsoleResult;

std::string PosText(const glm::vec3& p) { return PrefText::PosText(p); }

// The item name is looked up by iid, not sid, and an iid that the item store does not know prints
// as "?", so a listing still shows the number of such a structure.
std::string KindText(int sid) {
    const int iid = Sid::ToIid(sid);
    return std::to_string(sid) + " " + (ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).name : std::string("?"));
}

// What the price of one more sid lacks, as "2 x 1001, 1 x 1010"; empty when it can be paid.
std::string Missing(int sid) {
    // GetItem is called below without a HasItem test, so the caller must have made sure that the
    // item exists, as Build does before it asks for the price.
    const int iid = Sid::ToIid(sid);
    // An item whose type is not 0 is its own price: one piece of it must be in the bag. Type 0 is
    // paid with the materials of its list, and those are counted by GetItemNum instead of the
    // bag-only GetBagItemNum.
    if (ItemStore::GetItem(iid).type != 0)
        return NewInvStore::GetBagItemNum(iid) >= 1 ? std::string() : "1 x " + std::to_string(iid) + " in the bag";
    std::string out;
    for (const Mtrl& m : MtrlStore::GetMtrlList(iid)) {
        // With 4 needed and 1 owned the lack is 3, which adds "3 x 1001" for material 1001. Owning
        // 6 gives -2, and the material is left out.
        const int lack = m.num - NewInvStore::GetItemNum(m.material);
        if (lack > 0) out += (out.empty() ? "" : ", ") + std::to_string(lack) + " x " + std::to_string(m.material);
    }
    return out;
}

// The arguments and the price are checked before build mode is touched, so a refusal up to there
// leaves the hand and the edited layer as they were. Then the piece takes the same path as a
// player's: BuildMode::Build puts it in hand, PutHand aims and turns it, and SettleStct fixes it
// to the raft. A failure with the piece in hand ends in Cancel, so that no unsettled piece stays
// behind.
ConsoleResult Build(const eng::ConsoleArgs& a) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm) return ConsoleResult::Fail("the raft scene is not running");
    const int sid = a.Int(0);
    const glm::vec3 aim0(a.Float(1), 0.0f, a.Float(2));
    const int face = a.size() > 3 ? a.Int(3) : 0;
    // Without LAYER the command builds on the layer the build view shows. Outside the view it
    // takes layer 0, whatever layer an earlier console build left in mLayer.
    const int layer = a.size() > 4 ? a.Int(4) : (bm->InBuildView() ? bm->Layer() : 0);
    if (!GridStore::IsKnownSid(sid) || !ItemStore::HasItem(Sid::ToIid(sid)))
        return ConsoleResult::Fail(std::to_string(sid) + " is not a structure that can be built");
    if (face < 0 || face > 3) return ConsoleResult::Fail("FACE must be 0 (+z), 1 (+x), 2 (-z) or 3 (-x)");
    // With MaxLayer at 1, layers 0 and 1 pass and 2 is refused. SetLayerForConsole tests the same
    // range but returns only false, so the test here is what lets the message name the limits.
    if (layer < 0 || layer > StairsStore::MaxLayer())
        return ConsoleResult::Fail("layer " + std::to_string(layer) + " is out of range 0.." +
                                   std::to_string(StairsStore::MaxLayer()) + " (stairs open the next layer)");
    if (const std::string lack = Missing(sid); !lack.empty())
        return ConsoleResult::Fail("缺少材料！ " + KindText(sid) + " needs " + lack + " more");
    // In the build view a real change of layer goes through MoveLayer, which also cancels the hand
    // and moves the camera. Outside it only the layer number is stored.
    if (!bm->SetLayerForConsole(layer)) return ConsoleResult::Fail("cannot edit layer " + std::to_string(layer));
    bm->Build(sid);
    if (!bm->HasHand()) return ConsoleResult::Fail("structure " + KindText(sid) + " has no template");
    // The layer becomes the height of the aim: layer 0 aims at y = 0, layer 2 at y = 5.
    const glm::vec3 aim = aim0 + glm::vec3(0.0f, 2.5f * static_cast<float>(layer), 0.0f);
    bm->PutHand(aim, face);
    eng::GameObject* hand = bm->Hand();
    const StctCtrl* ctrl = hand ? hand->GetComponent<StctCtrl>() : nullptr;
    // The number, place and direction are read before SettleStct, because settling can put the
    // next piece of a chain in hand. Read afterwards, they could describe that next piece instead
    // of the one just built.
    const int no = ctrl ? ctrl->No() : 0;
    const glm::vec3 at = bm->HandPos();
    const glm::vec3 dir = BuildRules::Snap(hand ? hand->transform().forward() : glm::vec3(0, 0, 1));
    // HandFits decides, and WhyNot only supplies the words for the refusal. The reason is fetched
    // while the piece is still in hand, before Cancel drops it.
    if (!bm->HandFits()) {
        const std::string why = BuildRules::WhyNot(sid, at, dir);
        bm->Cancel();
        return ConsoleResult::Fail("cannot build " + KindText(sid) + " at " + PosText(at) + ": " + why);
    }
    if (!bm->SettleStct()) {
        bm->Cancel();
        return ConsoleResult::Fail("structure " + KindText(sid) + " was not settled");
    }
    // The next piece of a chain stays in hand only where the player can see it.
    if (!bm->InBuildView()) bm->Cancel();
    return ConsoleResult::Ok("built No " + std::to_string(no) + ": " + KindText(sid) + " at " + PosText(at) + " face " +
                             std::to_string(SaveAndLoad::FaceOf(dir)));
}

ConsoleResult Unbuild(const eng::ConsoleArgs& a) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm) return ConsoleResult::Fail("the raft scene is not running");
    const int no = a.Int(0);
    eng::GameObject* obj = bm->FindStct(no);
    if (!obj) return ConsoleResult::Fail("there is no structure No " + std::to_string(no));
    // The description is made now because Destory takes the structure away, and the success
    // message still needs its kind.
    const std::string what = KindText(Sid::ToSid(obj->GetComponent<StctCtrl>()->Iid));
    // A structure that is already in hand needs no picking up and goes straight to Destory. Any
    // other one must first become the piece in hand, since Destory works on the hand alone.
    if (bm->Hand() != obj) {
        // The build view edits one layer at a time, so a structure on another layer is refused,
        // not fetched by switching the player's view. This comes before Cancel, so a refusal does
        // not cost the player the piece in hand.
        const int layer = GridStore::GetLayer(*obj);
        if (bm->InBuildView() && layer != bm->Layer())
            return ConsoleResult::Fail("No " + std::to_string(no) + " is on layer " + std::to_string(layer) +
                                       "; the build view shows layer " + std::to_string(bm->Layer()));
        bm->Cancel();
        // SetLayerForConsole refuses a layer above MaxLayer and would leave mLayer unchanged. The
        // clamp avoids that: with MaxLayer at 1, a structure on layer 2 selects layer 1.
        if (!bm->InBuildView()) bm->SetLayerForConsole(std::min(layer, StairsStore::MaxLayer()));
        if (const std::string why = bm->PickUp(*obj); !why.empty())
            return ConsoleResult::Fail("cannot remove No " + std::to_string(no) + ": " + why);
    }
    bm->Destory();
    return ConsoleResult::Ok("removed No " + std::to_string(no) + ": " + what);
}

// Collects the children of AssetsTrans that carry a StctCtrl, sorts them by number and prints one
// line for each, then a closing line with the totals. It only reads, so scripts can call it
// between other commands without changing the raft.
ConsoleResult Raft(const eng::ConsoleArgs&) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm || !bm->AssetsTrans) return ConsoleResult::Fail("the raft scene is not running");
    std::vector<std::pair<int, eng::GameObject*>> all;
    for (eng::Transform* t : bm->AssetsTrans->transform().children()) {
        eng::GameObject& g = t->gameObject();
        // A destroyed object can still be among the children, and listing it would show a
        // structure that is already gone.
        if (g.destroyed()) continue;
        if (const StctCtrl* c = g.GetComponent<StctCtrl>()) all.emplace_back(c->No(), &g);
    }
    // Children come in scene order, so they are sorted by number to make two listings comparable.
    std::sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::string out;
    int settled = 0;
    for (const auto& [no, g] : all) {
        const StctCtrl* c = g->GetComponent<StctCtrl>();
        const bool inHand = g == bm->Hand();
        // The piece in hand floats above its place, so HandPos gives the position without the
        // lift. The layer printed below is worked out from this same point.
        const glm::vec3 p = inHand ? bm->HandPos() : g->transform().position();
        out += std::to_string(no) + ": " + KindText(Sid::ToSid(c->Iid)) + " at " + PosText(p) + " face " +
               std::to_string(SaveAndLoad::FaceOf(BuildRules::Snap(g->transform().forward()))) + " layer " +
               std::to_string(GridStore::GetLayer(p)) + (inHand ? " (in hand)" : "");
        if (const DoorCtrl* door = g->GetComponent<DoorCtrl>()) {
            out += door->IsOpen() ? " open" : " shut";
            // Which way the leaf faces, and the way its free edge reaches from the hinge.
            if (const eng::GameObject* leaf = door->Door.get())
                out += ", leaf facing " + PosText(BuildRules::Snap(leaf->transform().forward())) + " reaching " +
                       PosText(BuildRules::Snap(leaf->transform().right()));
        }
        // Where it shows in the build view, for scripts that tap it.
        if (const auto at = bm->ScreenPoint(p))
            out += " screen " + PrefText::FloatText(at->x) + "," + PrefText::FloatText(at->y);
        out += "\n";
        // The piece in hand has its own line but is not counted: five lines with one marked "(in
        // hand)" give 4 structures.
        settled += inHand ? 0 : 1;
    }
    out += std::to_string(settled) + " structures on the raft, stairs open layers 0.." +
           std::to_string(StairsStore::MaxLayer());
    return ConsoleResult::Ok(out);
}

// A move is a pick-up followed by a settle, so the structure keeps its number. If the new place is
// refused, Cancel undoes the pick-up.
ConsoleResult Move(const eng::ConsoleArgs& a) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm) return ConsoleResult::Fail("the raft scene is not running");
    const int no = a.Int(0);
    // -1 stands for "no FACE given" and keeps the present facing. The range test below lets it
    // through, so typing -1 has the same effect.
    const int face = a.size() > 3 ? a.Int(3) : -1;
    if (face < -1 || face > 3) return ConsoleResult::Fail("FACE must be 0 (+z), 1 (+x), 2 (-z) or 3 (-x)");
    eng::GameObject* obj = bm->FindStct(no);
    if (!obj) return ConsoleResult::Fail("there is no structure No " + std::to_string(no));
    const int sid = Sid::ToSid(obj->GetComponent<StctCtrl>()->Iid);
    const int layer = GridStore::GetLayer(*obj);
    // This test stands before Cancel, so a structure on a layer that is not shown is refused
    // without disturbing the hand.
    if (bm->InBuildView() && layer != bm->Layer())
        return ConsoleResult::Fail("No " + std::to_string(no) + " is on layer " + std::to_string(layer) +
                                   "; the build view shows layer " + std::to_string(bm->Layer()));
    bm->Cancel();
    if (!bm->InBuildView()) bm->SetLayerForConsole(std::min(layer, StairsStore::MaxLayer()));
    if (const std::string why = bm->PickUp(*obj); !why.empty())
        return ConsoleResult::Fail("cannot move No " + std::to_string(no) + ": " + why);
    // The facing is read before PutHand turns the structure. If it faces -x and no FACE is given,
    // keep is 3 and PutHand gets 3 again.
    const int keep = SaveAndLoad::FaceOf(BuildRules::Snap(obj->transform().forward()));
    bm->PutHand({a.Float(1), 2.5f * static_cast<float>(layer), a.Float(2)}, face < 0 ? keep : face);
    const glm::vec3 at = bm->HandPos();
    // By now PutHand has turned obj, so its forward direction is the new facing, and WhyNot judges
    // the place the move asked for, not the old one.
    const std::string why = bm->HandFits() ? std::string() : BuildRules::WhyNot(sid, at, BuildRules::Snap(obj->transform().forward()));
    // SettleStct runs only when no reason was found, because || stops at the first true side.
    if (!why.empty() || !bm->SettleStct()) {
        bm->Cancel(); // back where it was
        return ConsoleResult::Fail("cannot move No " + std::to_string(no) + " to " + PosText(at) + ": " + why);
    }
    return ConsoleResult::Ok("moved No " + std::to_string(no) + ": " + KindText(sid) + " to " + PosText(at));
}

// Moves the items into one empty slot of the chest and does not top up a stack already there.
// Every check, the free slot included, comes before the bag is touched, so a refusal loses
// nothing.
ConsoleResult ChestPut(const eng::ConsoleArgs& a) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm) return ConsoleResult::Fail("the raft scene is not running");
    const int no = a.Int(0), iid = a.Int(1), num = a.Int(2);
    eng::GameObject* obj = bm->FindStct(no);
    Chest* chest = obj ? obj->GetComponent<Chest>() : nullptr;
    if (!chest) return ConsoleResult::Fail("structure No " + std::to_string(no) + " is not a chest on the raft");
    // The items go into a single slot, so N may not exceed one stack: with a stack of 20, 20
    // passes and 21 is refused. HasItem stands before GetItem so that an unknown iid is never
    // looked up.
    if (num < 1 || !ItemStore::HasItem(iid) || num > ItemStore::GetItem(iid).num)
        return ConsoleResult::Fail("N must be 1 up to one stack of item " + std::to_string(iid));
    if (NewInvStore::GetBagItemNum(iid) < num)
        return ConsoleResult::Fail("the bag holds only " + std::to_string(NewInvStore::GetBagItemNum(iid)) + " of " +
                                   std::to_string(iid));
    const int slot = chest->Slots().GetNextEmptyIndex(0);
    if (slot < 0) return ConsoleResult::Fail("chest No " + std::to_string(no) + " is full");
    NewInvStore::ConsumeBagItem(iid, num);
    chest->Slots().SetItem(slot, {iid, num});
    return ConsoleResult::Ok("put " + std::to_string(num) + " x " + std::to_string(iid) + " into chest No " +
                             std::to_string(no) + " slot " + std::to_string(slot));
}

// Opens chest NO's screen beside the bag, as using the chest does.
ConsoleResult ChestOpen(const eng::ConsoleArgs& a) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm) return ConsoleResult::Fail("the raft scene is not running");
    const int no = a.Int(0);
    eng::GameObject* obj = bm->FindStct(no);
    Chest* chest = obj ? obj->GetComponent<Chest>() : nullptr;
    if (!chest) return ConsoleResult::Fail("structure No " + std::to_string(no) + " is not a chest on the raft");
    // The screen gets a pointer to the chest's own slots, so it works on the chest itself and not
    // on a copy made here.
    UIHub::Current().OpenChest(&chest->Slots());
    return ConsoleResult::Ok("opened chest No " + std::to_string(no));
}

// Uses structure NO as the castaway facing it would (a chest, a production structure, a
// crop plot, a door, the shipway).
ConsoleResult StctUse(const eng::ConsoleArgs& a) {
    BuildMode* bm = BuildMode::Instance();
    if (!bm) return ConsoleResult::Fail("the raft scene is not running");
    // UseStctNo returns false only for a missing number. Success therefore means that the
    // structure was found, not that using it opened something.
    if (!bm->UseStctNo(a.Int(0))) return ConsoleResult::Fail("no structure No " + std::to_string(a.Int(0)) + " on the raft");
    return ConsoleResult::Ok("used structure No " + std::to_string(a.Int(0)));
}

// Raises the level through UpgradeRaft one call after another instead of setting it, so each
// upgrade on the way takes place. Asking for the present level succeeds and does nothing, and a
// lower one is refused.
ConsoleResult RaftLevel(const eng::ConsoleArgs& a) {
    const int level = a.Int(0);
    if (level < GameStore::RaftLevel() || level > 3)
        return ConsoleResult::Fail("the raft level only grows, up to 3 (now " + std::to_string(GameStore::RaftLevel()) + ")");
    while (GameStore::RaftLevel() < level) GameStore::UpgradeRaft();
    return ConsoleResult::Ok("raft level " + std::to_string(GameStore::RaftLevel()));
}
} // namespace

// In the argument patterns i is a whole number, f a decimal one, and what follows ? may be left
// out. The handlers read their required arguments without testing the count, so pattern and
// handler must change together: "iff?ii" matches Build, which tests the size only for its fourth
// and fifth arguments.
void BuildConsole::Register() {
    eng::Console::Register("build", "build SID X Z [FACE] [LAYER]",
                           "places one structure as the player would, paid from the bag and chests (FACE 0 +z, 1 +x, 2 -z, "
                           "3 -x; LAYER from 0)",
                           "iff?ii", Build);
    eng::Console::Register("unbuild", "unbuild NO", "removes structure NO for good, as the build screen's remove button",
                           "i", Unbuild);
    eng::Console::Register("raft", "raft",
                           "prints the raft's structures by number (in the build view with where each shows on the screen)",
                           "", Raft);
    eng::Console::Register("move", "move NO X Z [FACE]",
                           "picks structure NO up and settles it at X Z (free of charge, as a move in build mode)", "iff?i",
                           Move);
    eng::Console::Register("chest-put", "chest-put NO IID N", "moves N of item IID from the bag into chest NO", "iii",
                           ChestPut);
    eng::Console::Register("chest-open", "chest-open NO", "opens chest NO beside the bag, as using it does", "i",
                           ChestOpen);
    eng::Console::Register("stct-use", "stct-use NO", "uses structure NO as the castaway facing it would", "i", StctUse);
    eng::Console::Register("raft-level", "raft-level N", "raises the raft level to N (up to 3), as upgrades would", "i",
                           RaftLevel);
    eng::Console::Register("upgrade-screen", "upgrade-screen", "opens the raft-upgrade screen, as the shipway does", "",
                           [](const eng::ConsoleArgs&) {
                               UIHub::Current().ToUIUpgrade();
                               return ConsoleResult::Ok();
                           });
}
