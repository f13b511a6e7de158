// Build mode: the build camera over one building layer, the structure in hand with its
// green or red preview, dragging, turning, settling (grid, record, price), moving and
// removing structures, floor tiles lost to creatures, the border pieces along the
// raft's sides, and the focus check that offers "use" for a structure in front of the
// castaway. One per raft scene, on the raft controller's object.
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "engine/physics/ray.h"
#include "engine/render/material.h"
#include "game/raft/co_ords.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class MeshRenderer;
} // namespace eng

// Main thread only. Everything here goes through the grid stores, the save store and the
// bag; what the screens show goes through the UI hub. The structure in hand is on engine
// layer 8, lifted 0.1 above its place and absent from the grid; its record stays in the
// save at its last settled place until it is settled elsewhere or removed, so a run that
// ends with a structure in hand loses nothing.
class BuildMode : public eng::SSingleton<BuildMode> {
public:
    // Set by the scene set-up (the editor's fields).
    std::string PfbBuildCam;     // template of the build camera (carries BuildCamCtrl)
    std::string pfbExtraStct;    // template of a border piece
    // A copy of the structure template of an item id under AssetsTrans; none when there
    // is no such template.
    std::function<eng::GameObject*(int iid)> PfbStcts;
    eng::WeakRef<eng::GameObject> AssetsTrans; // root of every structure
    eng::WeakRef<eng::GameObject> HaloGO;      // highlight under a usable structure
    eng::WeakRef<eng::GameObject> PlayerTrans;  // the castaway
    eng::WeakRef<eng::GameObject> MainCamTrans; // the first-person camera
    // Grants the experience of a new structure (the raft controller's AddXP).
    std::function<void(float xp)> AwardXP;

    // Preview tints of a structure in hand.
    static constexpr glm::vec4 GREEN{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float LIFT = 0.1f;      // a structure in hand floats this high
    static constexpr float USE_REACH = 1.5f; // focus check ray length
    static constexpr float VIEW_HEIGHT = 10.0f; // build camera above the player camera
    static constexpr float VIEW_BACK = 4.0f;    // and this far behind it

    void OnDestroy() override;

    // The build state as after a raft-scene start: no camera, empty hand, layer 0.
    void InitBuild();

    // The build view. Entering switches the player camera off and flies the build camera
    // in; when it has arrived game time stops and the hub opens the build screen. Leaving
    // drops what is in hand, lays the border and starts time again.
    void EnterBuildView();
    void ExitBuildView();
    void OnBuildCamArrived(int layer); // BuildCamCtrl, once
    bool InBuildView() const { return static_cast<bool>(mBuildCamGO); }
    bool Arrived() const { return mArrived; }
    // Switches the edited layer by dif; refused (false, logged) outside 0..MaxLayer.
    bool MoveLayer(int dif);
    // Pans by a screen drag (pixels, x right, y up) and zooms along the view line.
    void MoveBuildCam(const glm::vec2& dir);
    void ScaleBuildView(bool isMagnify, float factor);

    // The structure in hand.
    void Build(int sid);      // empties the hand, then a new sid in hand
    void Create();            // a new mSid in hand near the player or at the next suggestion
    bool CreateStct(int sid); // false (logged) when the kind cannot be built here
    bool ClickStct();         // a tap with an empty hand picks up the structure under it
    void MoveStct();          // drags the structure in hand to the pointer
    void RotateStct();
    bool SettleStct();        // false when the preview is red or the price cannot be paid
    void Cancel();            // drops the hand: a new one goes, a moved one stays or goes back
    void Destory();           // removes the structure in hand for good, without refund
    bool IsMove() const { return mMode == 1 && HasHand(); }
    bool HasHand() const { return static_cast<bool>(mStctGO); }

    // Picks up a settled structure (mode 1) as a tap would; empty when done, otherwise
    // why it cannot be picked up (nothing changes then).
    std::string PickUp(eng::GameObject& structure);

    // The ray of the last pointer position through the build camera against one engine
    // layer; the hit is kept in mHit.
    bool FireRay(int layer);
    // The pointer the build view's rays go through, in window pixels (origin top-left).
    void SetPointer(const glm::vec2& windowPx) { mPointer = windowPx; }

    void ChangeColor(int sid, bool canSettle);
    void RevertMaterial();

    // Outside build mode, every 0.5 s: the usable structure 1.5 units ahead, if any.
    void OpenStct();
    // The use action on the structure the focus check found: the door and the shipway
    // here, other kinds through UseHook.
    void UseStct();
    // Uses structure `no` as if the castaway faced it (the console's `stct-use`); false
    // when there is no such structure.
    bool UseStctNo(int no);
    // Using a kind that build mode does not open itself (production structures, crop
    // plots): filled by the folders above at boot; true when it opened something.
    static std::function<bool(eng::GameObject& structure, int sid)>& UseHook();
    void OnStctDestroy(int iid, int no);

    // The border pieces along the raft's -z and +z sides.
    void RefreshBorder();
    // A floor tile destroyed by a creature, with the wall pieces on its edges and the
    // structures standing on its cells (not stairs or the shipway).
    void DeleteFloor(eng::GameObject& tile);
    void DeleteWall(eng::GameObject& tile, const glm::vec3& dir, int maskLayer);
    void DeleteStct(const CoOrds& co, int maskLayer);
    // One structure off the raft at once: unregistered, its records deleted, destroyed
    // (a creature smashing a wall or tearing a net away).
    void RemoveFromRaft(eng::GameObject& obj);

    // Read access for the screens, the console, tests and the state dump.
    int Layer() const { return mLayer; }
    int Sid() const { return mSid; }
    int Mode() const { return mMode; }
    eng::GameObject* Hand() const { return mStctGO.get(); }
    eng::GameObject* BuildCam() const { return mBuildCamGO.get(); }
    eng::GameObject* HitTrans() const { return mHitTrans.get(); }
    eng::GameObject* WaterPurifier() const { return mWaterPurifier.get(); }
    const std::vector<eng::WeakRef<eng::GameObject>>& Borders() const { return mBorders; }
    int VX() const { return mVx; }
    int VZ() const { return mVz; }
    glm::vec3 DesPos() const { return mDesPos; }
    // The standard position of the structure in hand (its place without the lift).
    glm::vec3 HandPos() const;
    // Whether the structure in hand may be settled where it is (its preview is green).
    bool HandFits() const;

    // Sets the edited layer without the build view (console builds); 0..MaxLayer only.
    bool SetLayerForConsole(int layer);
    // Puts the structure in hand where a drag aimed at `aim` would, facing `face` (0 +z,
    // 1 +x, 2 -z, 3 -x; a wall piece faces its edge, turned half-way round for 2 and 3),
    // and tints it (console builds).
    void PutHand(const glm::vec3& aim, int face);
    // The placed structure with save number `no` under AssetsTrans; none when there is none.
    eng::GameObject* FindStct(int no) const;
    // Where a world point shows in the build view, in reference units from the top-left;
    // none without the build view or behind its camera.
    std::optional<glm::vec2> ScreenPoint(const glm::vec3& world) const;

private:
    eng::GameObject* Player() const { return PlayerTrans.get(); }
    eng::GameObject* PlayerCam() const { return MainCamTrans.get(); }
    eng::Camera* BuildCamera() const;
    glm::vec3 HandFacing() const;
    void PlaceHand(const glm::vec3& stdPos);
    void FaceWall(const glm::vec3& stdPos);
    void Recolor();
    void SetHandLayer(int layer);
    bool CanPay(int sid) const;
    void Pay(int sid);
    void DropHand() { mStctGO.reset(); }

    eng::WeakRef<eng::GameObject> mBuildCamGO;
    eng::WeakRef<eng::GameObject> mStctGO;
    int mSid = 0;
    int mMode = 0;
    int mLayer = 0;
    int mDesLayer = 0;
    bool mIsFirst = true;
    bool mArrived = false;
    int mVx = 0, mVz = 0;
    glm::vec3 mDesPos{0.0f};
    glm::vec3 mStctPos{0.0f};
    glm::vec3 mStdPos{0.0f};
    glm::vec3 mOriginPos{0.0f};
    glm::vec3 mOriginDir{0.0f, 0.0f, 1.0f};
    glm::vec2 mPointer{0.0f};
    eng::RaycastHit mHit;
    eng::Ray mRay;
    eng::WeakRef<eng::GameObject> mHitTrans;
    int mNO = 0;
    int mUsedToken = 0;
    eng::WeakRef<eng::GameObject> mUsed;
    eng::WeakRef<eng::GameObject> mWaterPurifier;
    std::vector<eng::WeakRef<eng::GameObject>> mBorders;
    // The shared materials the renderers of the structure in hand had before the tint.
    struct Tinted {
        eng::WeakRef<eng::MeshRenderer> renderer;
        eng::MaterialPtr shared;
    };
    std::vector<Tinted> mTinted;
};
