// Build mode: the structure in hand, from its creation or pick-up to settling, dropping
// or removing it.
#include "game/raft/build/build_mode.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/const.h"
#include "game/core/ids/item_type.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/save/save_and_load.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/xp_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/build/build_rules.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/raft/wall_store.h"
#include "game/ui/hub/ui_hub.h"

#include <glm/gtc/quaternion.hpp>

namespace {
// Carries one structure at a time from creation or pick-up until it is registered in the grid, put
// back or destroyed. mStctGO holds the piece, and mMode tells a new one (0) from a moved one (1),
// which decides whether settling is paid for and whether cancelling destroys the piece or returns
// it. While held, the piece floats LIFT above its resting place, on the LAYER_UNDONE layer and
// with tinted copies of its materials. Dragging asks GridStore::CanSettle for the tint, and
// SettleStct asks it again before it touches the grid and then the save.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
} // namespace

// Takes off the LIFT that PlaceHand adds, so the grid is asked about the resting place, not the
// floating one. An empty hand gives the origin, which looks like any other position; HandFits
// therefore tests HasHand first.
glm::vec3 BuildMode::HandPos() const {
    eng::GameObject* hand = mStctGO.get();
    return hand ? hand->transform().position() - glm::vec3(0.0f, LIFT, 0.0f) : glm::vec3(0.0f);
}

glm::vec3 BuildMode::HandFacing() const {
    eng::GameObject* hand = mStctGO.get();
    if (!hand) return GridMath::Forward();
    // A rotation can leave forward slightly off its axis, so it is snapped and passed through the
    // face code to get exactly one of the four grid facings.
    return BuildRules::FacingOf(SaveAndLoad::FaceOf(BuildRules::Snap(hand->transform().forward())));
}

bool BuildMode::HandFits() const { return HasHand() && GridStore::CanSettle(mSid, HandPos(), HandFacing()); }

// Expects a resting position: passing one that is already lifted would raise the piece by LIFT
// twice.
void BuildMode::PlaceHand(const glm::vec3& stdPos) {
    if (eng::GameObject* hand = mStctGO.get()) hand->transform().SetPosition(stdPos + glm::vec3(0.0f, LIFT, 0.0f));
}

// Sets the yaw outright from the edge's direction, replacing any earlier turn. A half turn has to
// be applied afterwards, as PutHand does.
void BuildMode::FaceWall(const glm::vec3& stdPos) {
    if (eng::GameObject* hand = mStctGO.get())
        hand->transform().SetRotation(Yaw(WallStore::NeedRotate(stdPos.z) ? 90.0f : 0.0f));
}

void BuildMode::SetHandLayer(int layer) {
    if (eng::GameObject* hand = mStctGO.get()) hand->SetLayerRecursively(layer);
}

void BuildMode::Recolor() { ChangeColor(mSid, HandFits()); }

void BuildMode::PutHand(const glm::vec3& aim, int face) {
    eng::GameObject* hand = mStctGO.get();
    if (!hand) return;
    // Brings any face code into 0 to 3, negative ones too: -1 % 4 is -1, plus 4 is 3, so -1 means
    // face 3.
    face = ((face % 4) + 4) % 4;
    if (BuildRules::IsWallPiece(mSid)) {
        const glm::vec3 s = GridStore::ToStdPos(mSid, aim, GridMath::Forward());
        mStdPos = s;
        PlaceHand(s);
        FaceWall(s);
        // The edge already fixes a wall piece's axis, so the face only chooses the side: 0 and 1
        // keep the yaw from FaceWall, 2 and 3 add a half turn. On an edge with yaw 90, face 2 ends
        // at 270.
        if (face >= 2) hand->transform().SetRotation(Yaw(180.0f) * hand->transform().rotation());
    } else {
        // Turned before Recolor, which reads the facing back from the transform through HandFits.
        hand->transform().SetRotation(Yaw(90.0f * static_cast<float>(face)));
        const glm::vec3 s = GridStore::ToStdPos(mSid, aim, BuildRules::FacingOf(face));
        mStdPos = s;
        PlaceHand(s);
    }
    Recolor();
}

// Searches only the direct children of AssetsTrans. Objects already marked destroyed may still be
// listed there and are passed over; numbers below 1 match nothing.
eng::GameObject* BuildMode::FindStct(int no) const {
    eng::GameObject* root = AssetsTrans.get();
    if (!root || no < 1) return nullptr;
    for (eng::Transform* t : root->transform().children()) {
        eng::GameObject& g = t->gameObject();
        if (g.destroyed()) continue;
        if (const StctCtrl* c = g.GetComponent<StctCtrl>(); c && c->No() == no) return &g;
    }
    return nullptr;
}

void BuildMode::Build(int sid) {
    // Must come before mMode is reset: Cancel reads it, and with 0 it would destroy a structure
    // that is only being moved instead of putting it back.
    Cancel();
    mMode = 0;
    mSid = sid;
    Create();
}

void BuildMode::Create() {
    if (!CreateStct(mSid)) return;
    // A wall piece on an edge that runs along z faces +x.
    if (BuildRules::IsWallPiece(mSid) && WallStore::NeedRotate(mStctPos.z)) FaceWall(mStctPos);
}

bool BuildMode::CreateStct(int sid) {
    if (!GridStore::IsKnownSid(sid)) {
        eng::Log::Warning("BuildMode : " + std::to_string(sid) + " is not a structure that can be built");
        return false;
    }
    if (HasHand()) Cancel();
    eng::GameObject* obj = PfbStcts ? PfbStcts(Sid::ToIid(sid)) : nullptr;
    if (!obj) {
        eng::Log::Warning("BuildMode : structure " + std::to_string(sid) + " has no template ; nothing in hand");
        return false;
    }
    StctCtrl* ctrl = obj->GetComponent<StctCtrl>();
    // The template must map back to the kind asked for, since PickUp later takes the kind from
    // this same Iid. The instance exists by now, so a mismatch has to destroy it.
    if (!ctrl || Sid::ToSid(ctrl->Iid) != sid) {
        eng::Log::Warning("BuildMode : the template of structure " + std::to_string(sid) + " does not carry it");
        eng::GOTools::Destroy(obj);
        return false;
    }
    // Near the castaway for the first piece of a visit, then where the last one suggests.
    const glm::vec3 here = Player() ? Player()->transform().position() : glm::vec3(0.0f);
    // The castaway's x and z, but the height of the edited layer, so the search starts on that
    // layer even if the castaway stands on another.
    const glm::vec3 ref(here.x, Const::GRID_HT * static_cast<float>(mLayer), here.z);
    glm::vec3 p;
    if (mIsFirst) {
        p = GridStore::GetBuildPos(sid, ref);
        mIsFirst = false;
    } else {
        p = GridStore::NextPos(sid, mLayer);
        if (p == GridStore::NO_SUGGESTION) p = GridStore::GetBuildPos(sid, ref);
    }
    mStctPos = p;
    mStdPos = p;
    mStctGO = obj;
    mSid = sid;
    // An empty list makes the ChangeColor call below take fresh material copies from this piece.
    mTinted.clear();
    obj->transform().SetRotation(Yaw(0.0f));
    PlaceHand(p);
    SetHandLayer(Const::LAYER_UNDONE);
    // The number is used up even if this piece is never settled.
    ctrl->SetNo(SaveAndLoad::NextStctNo());
    ChangeColor(sid, GridStore::CanSettle(sid, p, GridMath::Forward()));
    return true;
}

// The first call for a piece swaps in the copies, later calls only recolour them. This relies on
// mTinted being emptied whenever another piece comes into hand.
void BuildMode::ChangeColor(int /*sid*/, bool canSettle) {
    eng::GameObject* hand = mStctGO.get();
    if (!hand) return;
    // The structure's own copies of its materials (a door's leaf too); the shared ones
    // are kept to be put back.
    if (mTinted.empty()) {
        for (eng::MeshRenderer* r : hand->GetComponentsInChildren<eng::MeshRenderer>(true)) {
            mTinted.push_back({r, r->material});
            auto copy = std::make_shared<eng::Material>(r->material ? *r->material : eng::Material{});
            copy->name += " (preview)";
            r->material = std::move(copy);
        }
    }
    for (const Tinted& t : mTinted)
        if (eng::MeshRenderer* r = t.renderer.get()) r->material->color = canSettle ? GREEN : RED;
}

// Needed before a piece is settled or put back, or it would keep its preview colour. Emptying the
// list lets a later ChangeColor make new copies.
void BuildMode::RevertMaterial() {
    for (const Tinted& t : mTinted)
        if (eng::MeshRenderer* r = t.renderer.get()) r->material = t.shared;
    mTinted.clear();
}

// Returns an empty string on success, otherwise the reason for the refusal. All checks come before
// the first change, so a refused structure stays exactly as it was.
std::string BuildMode::PickUp(eng::GameObject& structure) {
    if (HasHand()) return "a structure is already in hand";
    const StctCtrl* ctrl = structure.GetComponent<StctCtrl>();
    const int sid = ctrl ? Sid::ToSid(ctrl->Iid) : 0;
    if (!ctrl || sid == 0 || !(structure.CompareTag(Tag::STCT) || structure.CompareTag(Tag::STCT_OPEN)))
        return structure.name() + " is not a structure";
    const glm::vec3 pos = structure.transform().position();
    if (sid == Sid::BASE && !GridStore::CanMoveFloor(pos))
        return "the floor tile carries a structure, or a wall piece that would lose its last floor";
    // Stairs standing more than 2 units under the edited layer's floor height are refused.
    if (sid == Sid::STAIRS && pos.y < Const::GRID_HT * static_cast<float>(mLayer) - 2.0f)
        return "these stairs belong to the layer below";
    mMode = 1;
    mSid = sid;
    mStctGO = &structure;
    mOriginPos = pos;
    mOriginDir = BuildRules::Snap(structure.transform().forward());
    mStdPos = pos;
    mTinted.clear();
    // Takes the piece out of the grid while it is held, so its old place counts as free when it is
    // put down again. SettleStct and Cancel register it once more.
    GridStore::RegistStct(sid, structure, false);
    // Its record stays where it was settled until it is settled again or removed, and
    // stairs and nets stay listed: a run that ends now loses nothing.
    PlaceHand(pos);
    SetHandLayer(Const::LAYER_UNDONE);
    ChangeColor(sid, true);
    UIHub::Current().SetBtnsBuildActive(true);
    return {};
}

// Casts through the pointer set beforehand, against the edited layer's colliders only. The
// collider hit may be a child such as a door's leaf, hence the climb to its structure.
bool BuildMode::ClickStct() {
    if (HasHand()) return false;
    if (!FireRay(mLayer + Const::BASE_LAYER)) {
        eng::Log::Info("BuildMode : nothing to pick up there");
        return false;
    }
    eng::GameObject* hit = BuildRules::StructureOf(mHit.gameObject());
    if (!hit) {
        eng::Log::Info("BuildMode : nothing to pick up there");
        return false;
    }
    const std::string why = PickUp(*hit);
    if (!why.empty()) {
        eng::Log::Info("BuildMode : cannot pick up " + hit->name() + " : " + why);
        return false;
    }
    return true;
}

void BuildMode::MoveStct() {
    if (!HasHand() || !FireRay(Const::LAYER_BUILD_MASK)) return;
    eng::GameObject* cam = mBuildCamGO.get();
    if (!cam) return;
    const glm::vec3 c = cam->transform().position();
    // The height is the divisor in the next step.
    if (std::abs(c.y) < 1e-4f) return;
    // Where the ray crosses the edited layer's floor.
    glm::vec3 a = c + (1.0f - Const::GRID_HT * static_cast<float>(mLayer) / c.y) * (mHit.point - c);
    if (BuildRules::SnapsFromCorner(mSid)) a += glm::vec3(-0.5f, 0.0f, -0.5f);
    const glm::vec3 dir = HandFacing();
    const glm::vec3 s = GridStore::ToStdPos(mSid, a, dir);
    mStdPos = s;
    ChangeColor(mSid, GridStore::CanSettle(mSid, s, dir));
    PlaceHand(s);
    // The drag may have moved the piece to an edge running the other way, so its yaw follows the
    // new edge.
    if (BuildRules::IsWallPiece(mSid)) FaceWall(s);
}

// Wall pieces turn by 180 degrees, which keeps them along their edge. Others step to the next
// face, 3 wrapping to 0, and only the longer footprints need a new position and a new tint.
void BuildMode::RotateStct() {
    eng::GameObject* hand = mStctGO.get();
    if (!hand) return;
    if (BuildRules::IsWallPiece(mSid)) {
        hand->transform().SetRotation(Yaw(180.0f) * hand->transform().rotation());
        return;
    }
    const int face = (SaveAndLoad::FaceOf(HandFacing()) + 1) % 4;
    hand->transform().SetRotation(Yaw(90.0f * static_cast<float>(face)));
    if (!BuildRules::MovesWhenTurned(mSid)) return;
    const glm::vec3 dir = BuildRules::FacingOf(face);
    const glm::vec3 p = GridStore::ToRotatePos(mSid, HandPos(), dir);
    mStdPos = p;
    PlaceHand(p);
    ChangeColor(mSid, GridStore::CanSettle(mSid, p, dir));
}

// An item of type PUT is paid with one of itself from the bag, anything else with materials. Pay
// follows the same split without checking, so this has to be asked first.
bool BuildMode::CanPay(int sid) const {
    const int iid = Sid::ToIid(sid);
    if (ItemStore::GetItem(iid).type == ItemType::PUT) return NewInvStore::GetBagItemNum(iid) >= 1;
    return NewInvStore::IsAfford(sid);
}

void BuildMode::Pay(int sid) {
    const int iid = Sid::ToIid(sid);
    if (ItemStore::GetItem(iid).type == ItemType::PUT) {
        NewInvStore::ConsumeBagItem(iid, 1);
        return;
    }
    UIHub::Current().ConsumeMtrl(iid);
    UIHub::Current().LoadRes(sid);
}

bool BuildMode::SettleStct() {
    eng::GameObject* obj = mStctGO.get();
    if (!obj) return false;
    const glm::vec3 pos = HandPos();
    const glm::vec3 dir = HandFacing();
    if (!GridStore::CanSettle(mSid, pos, dir)) {
        eng::Log::Info("BuildMode : structure " + std::to_string(mSid) + " cannot stand there");
        return false;
    }
    // A new piece is paid when it is settled: what cannot be paid stays in hand.
    if (mMode == 0 && !CanPay(mSid)) {
        UIHub::Current().ShowHint("hint.no_mtrl");
        return false;
    }
    // Taken from the piece's own height, not from mLayer.
    const int layer = GridStore::GetLayer(pos);
    RevertMaterial();
    SetHandLayer(layer + Const::BASE_LAYER);
    if (mSid == Sid::WATER_PURIFIER && !NoviceGuide::HasStep(NoviceGuide::BUILD)) {
        for (int step : {NoviceGuide::ROPE, NoviceGuide::CUP, NoviceGuide::COOK, NoviceGuide::BUILD})
            NoviceGuide::AddStep(step);
        mWaterPurifier = obj;
        UIHub::Current().ShowCupHint();
    }
    // Lowers the piece to its resting place before the grid and the save receive the object.
    obj->transform().SetPosition(pos);
    if (!GridStore::RegistStct(mSid, *obj, true)) {
        // The rule above said yes: the grid and the rule disagree. Keep it in hand.
        eng::Log::Error("BuildMode : the grid refused structure " + std::to_string(mSid) + " the rule accepted");
        PlaceHand(pos);
        SetHandLayer(Const::LAYER_UNDONE);
        // RevertMaterial emptied the tint list, so this makes new copies as well as colouring
        // them.
        Recolor();
        return false;
    }
    SaveAndLoad::AddStct(obj);
    const int sid = mSid;
    // A moved structure costs nothing and earns no XP, and nets and stairs are still listed from
    // before. Only the highest layer is worked out again, as the stairs may have changed place.
    if (mMode == 1) {
        if (sid == Sid::STAIRS) StairsStore::NewMaxLayer();
        DropHand();
        UIHub::Current().InitBuild();
        return true;
    }
    if (sid == Sid::ITEM_NET) NetStore::Add(*obj);
    if (sid == Sid::STAIRS) StairsStore::Add(*obj, layer);
    Pay(sid);
    if (AwardXP) AwardXP(static_cast<float>(XPStore::GetXP(XPEvent::MAKE)));
    DropHand();
    // Floors, walls, windows and rails chain: the next piece comes into hand at once.
    if (BuildRules::Chains(sid) && NewInvStore::IsAfford(sid))
        Create();
    else
        UIHub::Current().InitBuild();
    return true;
}

void BuildMode::Cancel() {
    eng::GameObject* obj = mStctGO.get();
    if (!obj) return;
    // A new piece is paid for only in SettleStct, so there is nothing to give back here.
    if (mMode != 1) {
        eng::GOTools::Destroy(obj);
        DropHand();
        mTinted.clear();
        return;
    }
    // A moved structure stays where it was dropped when it may stand there, else it goes
    // back where it was picked up; either way free of charge.
    RevertMaterial();
    // Read once, before the piece is lowered: calling HandPos after that would subtract LIFT a
    // second time.
    glm::vec3 pos = HandPos();
    obj->transform().SetPosition(pos);
    if (!GridStore::CanSettle(mSid, pos, HandFacing())) {
        pos = mOriginPos;
        obj->transform().SetPosition(mOriginPos);
        // The facing is restored along with the position, as the piece may have been turned in
        // hand. An origin facing of +x is face 1 and gives yaw 90.
        obj->transform().SetRotation(Yaw(90.0f * static_cast<float>(SaveAndLoad::FaceOf(mOriginDir))));
    }
    // Uses the final position, so a piece sent back to its origin gets the layer of that place.
    SetHandLayer(GridStore::GetLayer(pos) + Const::BASE_LAYER);
    if (!GridStore::RegistStct(mSid, *obj, true))
        eng::Log::Error("BuildMode : structure " + std::to_string(mSid) + " could not go back to its place");
    SaveAndLoad::AddStct(obj);
    if (mSid == Sid::STAIRS) StairsStore::NewMaxLayer();
    DropHand();
}

// Makes no grid call, unlike RemoveFromRaft: PickUp has already freed the cells of a moved piece,
// and a new one never had any. The lists and the save are given the object before it is destroyed.
void BuildMode::Destory() {
    eng::GameObject* obj = mStctGO.get();
    if (!obj) return;
    if (mSid == Sid::ITEM_NET) NetStore::Remove(*obj);
    if (mSid == Sid::STAIRS) StairsStore::Remove(*obj);
    // Its record and its chest, queue or plot record: nothing is refunded.
    SaveAndLoad::DeleteStct(obj);
    eng::GOTools::Destroy(obj);
    DropHand();
    mTinted.clear();
}
