// Build mode on the raft as a whole: the border pieces, floor tiles lost to creatures,
// and the focus check and use of the structure in front of the castaway.
#include "game/raft/build/build_mode.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/physics/physics.h"
#include "game/core/state/global_define.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/const.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/core/ids/tag.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/raft/build/build_rules.h"
#include "game/raft/door_ctrl.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/inventory/chest.h"
#include "game/ui/hub/ui_hub.h"

#include <glm/gtc/quaternion.hpp>

namespace {
// Keeps the raft consistent when floor tiles go, and links what the castaway looks at to what can
// be used. DeleteFloor clears the edges and cells of a tile before the tile itself, and
// RemoveFromRaft takes each of those structures out of the grid, the save and the net or stairs
// list together. OpenStct leaves the structure in view in mHitTrans, and UseStct acts on it and
// remembers it in mUsed and mNO. When that structure is destroyed, OnStctDestroy uses the number
// to close its screen.
int SidOf(const eng::GameObject& obj) {
    const StctCtrl* c = obj.GetComponent<StctCtrl>();
    return c ? Sid::ToSid(c->Iid) : 0;
}

// Heights above a tile at which its edge pieces are looked for: through a wall, window or
// door frame's top, and low enough for a rail.
constexpr float kWallRayHeights[] = {2.2f, 0.6f};
constexpr float kWallRayLength = 1.5f;
constexpr float kCellRayHeight = 2.2f;
// Starting 2.2 above the cell, the ray ends 0.3 below the cell's position, so it also reaches low
// pieces.
constexpr float kCellRayLength = 2.5f;
} // namespace

// Reuses the pieces in mBorders in order and creates only what is lacking, so it can be called
// after every change of the floor. Without a template it leaves the present pieces alone.
void BuildMode::RefreshBorder() {
    if (pfbExtraStct.empty() || !eng::Templates::Exists(pfbExtraStct)) {
        if (!pfbExtraStct.empty()) eng::Log::Warning("BuildMode : no border piece template " + pfbExtraStct);
        return;
    }
    std::size_t k = 0;
    auto place = [&](const glm::vec3& p, float yaw) {
        // A slot may refer to a piece that is already gone; it is then refilled in place, so the
        // later slots keep their pieces.
        eng::GameObject* piece = k < mBorders.size() ? mBorders[k].get() : nullptr;
        if (!piece) {
            piece = AssetsTrans ? eng::GOTools::AddChild(AssetsTrans.get(), pfbExtraStct)
                                : eng::GOTools::Instantiate(pfbExtraStct, p);
            // Leaves only the lambda. k does not advance, so the next position tries the same slot
            // again.
            if (!piece) return;
            if (k < mBorders.size()) mBorders[k] = piece;
            else mBorders.emplace_back(piece);
        }
        piece->transform().SetPosition(p);
        piece->transform().SetLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        ++k;
    };
    for (const GridStore::Run& run : GridStore::GetLeft())
        for (const glm::vec3& p : run) place(p, -90.0f);
    for (const GridStore::Run& run : GridStore::GetRight())
        for (const glm::vec3& p : run) place(p, 90.0f);
    // k now counts the pieces in use. With 10 from before and 7 needed, slots 7 to 9 are destroyed
    // and the list shrinks to 7.
    for (std::size_t i = k; i < mBorders.size(); ++i)
        if (eng::GameObject* piece = mBorders[i].get()) eng::GOTools::Destroy(piece);
    mBorders.resize(k);
}

// Destroy comes last because the grid, the save and the lists all take the living object. The kind
// is read first for the same reason.
void BuildMode::RemoveFromRaft(eng::GameObject& obj) {
    const int sid = SidOf(obj);
    GridStore::RegistStct(sid, obj, false);
    SaveAndLoad::DeleteStct(&obj);
    if (sid == Sid::ITEM_NET) NetStore::Remove(obj);
    if (sid == Sid::STAIRS) StairsStore::Remove(obj);
    eng::GOTools::Destroy(&obj);
}

// RaycastAll goes on past other colliders, so something standing in front does not hide the wall
// piece. A piece met by both heights is removed once: the destroyed() test skips it the second
// time.
void BuildMode::DeleteWall(eng::GameObject& tile, const glm::vec3& dir, int maskLayer) {
    for (float h : kWallRayHeights) {
        eng::Ray ray{tile.transform().position() + glm::vec3(0.0f, h, 0.0f), dir};
        for (const eng::RaycastHit& hit :
             eng::Physics::RaycastAll(ray, kWallRayLength, eng::LayerBit(maskLayer), eng::TriggerQuery::ignore)) {
            eng::GameObject* obj = BuildRules::StructureOf(hit.gameObject());
            if (!obj || obj->destroyed() || !BuildRules::IsWallPiece(SidOf(*obj))) continue;
            RemoveFromRaft(*obj);
        }
    }
}

void BuildMode::DeleteStct(const CoOrds& co, int maskLayer) {
    const glm::vec3 from = GridStore::CoTo1x1Pos(co) + glm::vec3(0.0f, kCellRayHeight, 0.0f);
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(from, {0, -1, 0}, kCellRayLength, eng::LayerBit(maskLayer), hit, eng::TriggerQuery::ignore))
        return;
    eng::GameObject* obj = BuildRules::StructureOf(hit.gameObject());
    if (!obj || obj->destroyed()) return; // gone with an earlier cell of the same tile
    const int sid = SidOf(*obj);
    // Floor tiles, stairs and shipways are not cleared by way of a cell beneath them, and 0 means
    // the object carries no known structure.
    if (sid == Sid::BASE || sid == Sid::STAIRS || sid == Sid::SHIPWAY || sid == 0) return;
    RemoveFromRaft(*obj);
}

void BuildMode::DeleteFloor(eng::GameObject& tile) {
    const int sid = SidOf(tile);
    if ((sid != Sid::BASE && sid != Sid::ITEM_NET) || tile.destroyed()) {
        eng::Log::Warning("BuildMode : DeleteFloor : " + tile.name() + " is not a floor tile or net");
        return;
    }
    // If this tile is the piece in hand, build mode lets go of it before it is destroyed.
    if (mStctGO.get() == &tile) DropHand();
    const int mask = GridStore::GetLayer(tile) + Const::BASE_LAYER;
    for (const glm::vec3& dir : {GridMath::Forward(), GridMath::Back(), GridMath::Left(), GridMath::Right()})
        DeleteWall(tile, dir, mask);
    const CoOrds co = GridStore::ToStdCo2x2(tile.transform().position());
    // The four offsets in y and z cover the tile's 2x2 cells. A structure spanning two of them
    // goes with the first, and DeleteStct ignores it at the second.
    for (const CoOrds& d : {CoOrds(0, 0, 0), CoOrds(0, 1, 0), CoOrds(0, 0, 1), CoOrds(0, 1, 1)}) DeleteStct(co + d, mask);
    // Has to precede RefreshBorder, which reads the edge runs from the grid and would otherwise
    // still count this tile.
    GridStore::RegistStct(sid, tile, false);
    RefreshBorder();
    SaveAndLoad::DeleteStct(&tile);
    eng::GOTools::Destroy(&tile);
}

void BuildMode::OpenStct() {
    eng::GameObject* player = Player();
    eng::GameObject* cam = PlayerCam();
    UIHub& hub = UIHub::Current();
    eng::GameObject* found = nullptr;
    if (player && cam) {
        // Only the layer the castaway stands on is tested, so structures on other floors cannot be
        // picked through a gap.
        const std::uint32_t mask = eng::LayerBit(GridStore::GetLayer(*player) + Const::BASE_LAYER);
        eng::RaycastHit hit;
        if (eng::Physics::Raycast(cam->transform().position(), cam->transform().forward(), USE_REACH, mask, hit,
                                  eng::TriggerQuery::ignore))
            if (eng::GameObject* g = hit.gameObject(); g && g->CompareTag(Tag::STCT_OPEN))
                found = BuildRules::StructureOf(g);
    }
    eng::GameObject* halo = HaloGO.get();
    if (found) {
        if (!hub.CanOpen()) {
            hub.ShowHint("hint.tool_away");
            return;
        }
        mHitTrans = found;
        const int sid = SidOf(*found);
        if (halo && GlobalDefine::IsNewPhone()) {
            const float lift = sid == Sid::SHIPWAY ? 0.1f : 0.02f;
            const float scale = (sid == Sid::WATER_PURIFIER || sid == Sid::COOKING_STATION || sid == Sid::SIMPLE_CROPPLOT)
                                    ? 6.0f
                                    : sid == Sid::SHIPWAY ? 30.0f : 10.0f;
            halo->transform().SetPosition(found->transform().position() + glm::vec3(0.0f, lift, 0.0f));
            halo->transform().SetLocalScale(glm::vec3(scale));
            halo->SetActive(true);
        }
        hub.ToOpen();
        if (sid == Sid::WATER_PURIFIER && NoviceGuide::CanShowComGuide()) hub.ShowComGuide();
        return;
    }
    hub.UnOpen();
    if (halo) halo->SetActive(false);
    // With nothing in view, UseStct finds no target and does nothing.
    mHitTrans.reset();
}

void BuildMode::UseStct() {
    eng::GameObject* s = mHitTrans.get();
    if (!s || s->destroyed()) return;
    StctCtrl* ctrl = s->GetComponent<StctCtrl>();
    if (!ctrl) return;
    // The screen a structure opens closes when the structure goes.
    if (StctCtrl* old = mUsed ? mUsed->GetComponent<StctCtrl>() : nullptr) old->OnStctDestory.Remove(mUsedToken);
    // The structure may outlive this build mode, so the handler holds a weak reference and checks
    // it when called. Only the structure used last stays subscribed.
    eng::WeakRef<BuildMode> self(this);
    mUsedToken = ctrl->OnStctDestory.Add([self](int iid, int no) {
        if (BuildMode* bm = self.get()) bm->OnStctDestroy(iid, no);
    });
    mUsed = s;
    mNO = ctrl->No();
    const int sid = Sid::ToSid(ctrl->Iid);
    switch (sid) {
    case Sid::DOOR:
        if (DoorCtrl* door = s->GetComponent<DoorCtrl>()) {
            eng::GameObject* player = Player();
            door->Open(player ? player->transform().forward() : GridMath::Forward());
        }
        break;
    case Sid::CHEST:
        if (Chest* chest = s->GetComponent<Chest>()) UIHub::Current().OpenChest(&chest->Slots());
        break;
    case Sid::SHIPWAY: {
        // Levels 1 and 2 open the upgrade screen and 3 or more the sailing screen. Any lower level
        // goes to the OpenSail hook, if one is set.
        const int level = GameStore::RaftLevel();
        if (level == 1 || level == 2) UIHub::Current().ToUIUpgrade();
        else if (level >= 3) UIHub::Current().GotoSail();
        else if (UIHub::OpenSail) UIHub::OpenSail();
        else eng::Log::Info("BuildMode : no raft-building screen to open");
        break;
    }
    default:
        // Kinds without a case of their own go to the hook. An unset hook, or one that returns
        // false, ends in the log line.
        if (const auto& use = UseHook(); use && use(*s, sid)) break;
        eng::Log::Info("BuildMode : the screen of " + s->name() + " is not part of the game yet");
        break;
    }
}

// Skips the view ray and picks the target by number. True means the structure was found, not that
// a screen opened.
bool BuildMode::UseStctNo(int no) {
    eng::GameObject* s = FindStct(no);
    if (!s) return false;
    mHitTrans = s;
    UseStct();
    return true;
}

// One hook shared by all BuildMode objects, empty until someone assigns through the returned
// reference.
std::function<bool(eng::GameObject&, int)>& BuildMode::UseHook() {
    static std::function<bool(eng::GameObject&, int)> hook;
    return hook;
}

// Ignores any structure but the one used last. Kinds with a queue close the crafting screen
// through ExitCom, chests and plots hide the inventory, and others, such as doors, have nothing to
// close.
void BuildMode::OnStctDestroy(int iid, int no) {
    if (no != mNO) return;
    const StctKind* kind = StctKinds::Find(Sid::ToSid(iid));
    if (!kind) return;
    if (kind->queue) UIHub::Current().ExitCom();
    else if (kind->chest || kind->plot) UIHub::Current().HideInventory();
}
